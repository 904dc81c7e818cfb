// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SqliteLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace tavorin {
namespace {

// The system's SQLite, opened by name, gives working functions: a database
// in memory opens, answers and closes through them.
TEST(SqliteLibrary, TheSystemsLibraryGivesEveryFunction) {
  std::string why;
  const auto lib = OpenSqliteLibrary(SqliteLibraryFile, why);
  ASSERT_TRUE(lib) << why;
  sqlite3* db = nullptr;
  ASSERT_EQ(lib->open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(lib->prepare_v2(db, "SELECT 'สวัสดี', 42", -1, &stmt, nullptr), SQLITE_OK) << lib->errmsg(db);
  ASSERT_EQ(lib->step(stmt), SQLITE_ROW);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(lib->column_text(stmt, 0)),
                        static_cast<std::size_t>(lib->column_bytes(stmt, 0))),
            "สวัสดี");
  EXPECT_EQ(lib->column_int64(stmt, 1), 42);
  EXPECT_EQ(lib->finalize(stmt), SQLITE_OK);
  EXPECT_EQ(lib->close_v2(db), SQLITE_OK);
}

// A library that is missing, or that is some other library, is refused
// with the reason the collection's failure then gives.
TEST(SqliteLibrary, AMissingOrWrongLibraryIsRefusedWithItsReason) {
  std::string why;
  EXPECT_FALSE(OpenSqliteLibrary("libtavorin-no-such-sqlite.so.0", why));
  EXPECT_NE(why.find("libtavorin-no-such-sqlite.so.0"), std::string::npos) << why;
  why.clear();
  EXPECT_FALSE(OpenSqliteLibrary("libm.so.6", why));
  EXPECT_EQ(why, "libm.so.6 has no function sqlite3_open_v2");
}

}  // namespace
}  // namespace tavorin
