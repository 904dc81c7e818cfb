// SPDX-License-Identifier: AGPL-3.0-or-later
#include "SqliteLibrary.h"

#include "ChartStore.h"
#include "RunTimeLibrary.h"

namespace tavorin {

std::optional<SqliteLibrary> OpenSqliteLibrary(const char* file, std::string& why) {
  RunTimeLibrary library(file);
  SqliteLibrary lib{};
  library.Find(lib.open_v2, "sqlite3_open_v2");
  library.Find(lib.close_v2, "sqlite3_close_v2");
  library.Find(lib.extended_result_codes, "sqlite3_extended_result_codes");
  library.Find(lib.busy_timeout, "sqlite3_busy_timeout");
  library.Find(lib.create_function_v2, "sqlite3_create_function_v2");
  library.Find(lib.exec, "sqlite3_exec");
  library.Find(lib.prepare_v2, "sqlite3_prepare_v2");
  library.Find(lib.finalize, "sqlite3_finalize");
  library.Find(lib.step, "sqlite3_step");
  library.Find(lib.bind_text, "sqlite3_bind_text");
  library.Find(lib.bind_int64, "sqlite3_bind_int64");
  library.Find(lib.column_text, "sqlite3_column_text");
  library.Find(lib.column_bytes, "sqlite3_column_bytes");
  library.Find(lib.column_int64, "sqlite3_column_int64");
  library.Find(lib.changes, "sqlite3_changes");
  library.Find(lib.last_insert_rowid, "sqlite3_last_insert_rowid");
  library.Find(lib.errcode, "sqlite3_errcode");
  library.Find(lib.errmsg, "sqlite3_errmsg");
  library.Find(lib.db_filename, "sqlite3_db_filename");
  library.Find(lib.value_text, "sqlite3_value_text");
  library.Find(lib.value_bytes, "sqlite3_value_bytes");
  library.Find(lib.result_text, "sqlite3_result_text");
  library.Find(lib.result_null, "sqlite3_result_null");
  return library.Found(lib, why);
}

const SqliteLibrary& Sqlite() {
  static std::string why;
  static const std::optional<SqliteLibrary> lib = OpenSqliteLibrary(SqliteLibraryFile, why);
  if (!lib) {
    FailureInfo info;
    info.kind = FailureKind::CollectionLibrary;
    info.cause = FailureCause::OpenCollection;
    info.detail = why;
    throw ChartStoreError(std::move(info));
  }
  return *lib;
}

}  // namespace tavorin
