// SPDX-License-Identifier: AGPL-3.0-or-later
// The system's SQLite, opened when the chart collection is first used rather
// than when the program starts: the first screen reads no collection.
#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace tavorin {

struct SqliteLibrary {
  decltype(&sqlite3_open_v2) open_v2;
  decltype(&sqlite3_close_v2) close_v2;
  decltype(&sqlite3_extended_result_codes) extended_result_codes;
  decltype(&sqlite3_busy_timeout) busy_timeout;
  decltype(&sqlite3_create_function_v2) create_function_v2;
  decltype(&sqlite3_exec) exec;
  decltype(&sqlite3_prepare_v2) prepare_v2;
  decltype(&sqlite3_finalize) finalize;
  decltype(&sqlite3_step) step;
  decltype(&sqlite3_bind_text) bind_text;
  decltype(&sqlite3_bind_int64) bind_int64;
  decltype(&sqlite3_column_text) column_text;
  decltype(&sqlite3_column_bytes) column_bytes;
  decltype(&sqlite3_column_int64) column_int64;
  decltype(&sqlite3_changes) changes;
  decltype(&sqlite3_last_insert_rowid) last_insert_rowid;
  decltype(&sqlite3_errcode) errcode;
  decltype(&sqlite3_errmsg) errmsg;
  decltype(&sqlite3_db_filename) db_filename;
  decltype(&sqlite3_value_text) value_text;
  decltype(&sqlite3_value_bytes) value_bytes;
  decltype(&sqlite3_result_text) result_text;
  decltype(&sqlite3_result_null) result_null;
};

// The file opened: the library's name with its ABI version.
inline constexpr const char* SqliteLibraryFile = "libsqlite3.so.0";

// Opens `file` and finds every function, or says why not in `why`.
std::optional<SqliteLibrary> OpenSqliteLibrary(const char* file, std::string& why);

// The library's functions, opened on the first call and kept to the end of
// the process. Throws ChartStoreError (CollectionLibrary, with the loader's
// words) when the library or one of its functions cannot be found.
const SqliteLibrary& Sqlite();

}  // namespace tavorin
