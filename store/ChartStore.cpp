// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ChartStore.h"

#include <cstdlib>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "EntryChecks.h"
#include "SqliteLibrary.h"

namespace tavorin {

std::string DefaultChartStorePath() { return UserDataDir() + "/charts.sqlite"; }

namespace fs = std::filesystem;

namespace {

constexpr const char* SchemaSql =
    "CREATE TABLE charts ("
    "  id INTEGER PRIMARY KEY,"
    "  name TEXT NOT NULL,"
    "  date_text TEXT NOT NULL,"
    "  time_text TEXT NOT NULL,"
    "  zone_text TEXT NOT NULL,"
    "  lat_text TEXT NOT NULL,"
    "  long_text TEXT NOT NULL,"
    "  place TEXT NOT NULL,"
    "  node TEXT NOT NULL CHECK (node IN ('true', 'mean')),"
    "  stored_at TEXT NOT NULL,"
    "  zone_name TEXT NOT NULL DEFAULT '',"
    "  zone_abbrev TEXT NOT NULL DEFAULT '',"
    "  system TEXT NOT NULL DEFAULT 'lahiri' CHECK (system IN ('lahiri', 'suriyayatra'))"
    ")";

// Schema 1 to 2: the zone name and abbreviation of a chart.
constexpr const char* MigrateFrom1Sql =
    "ALTER TABLE charts ADD COLUMN zone_name TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE charts ADD COLUMN zone_abbrev TEXT NOT NULL DEFAULT '';"
    "PRAGMA user_version = 2;";

// Schema 2 to 3: the system of positions a chart is cast in; every chart
// stored before there was a choice was a Lahiri chart.
constexpr const char* MigrateFrom2Sql =
    "ALTER TABLE charts ADD COLUMN system TEXT NOT NULL DEFAULT 'lahiri'"
    " CHECK (system IN ('lahiri', 'suriyayatra'));"
    "PRAGMA user_version = 3;";

// The columns ReadRow reads, from a file of the given schema: the columns
// an older schema lacks read as their defaults, so that such a file is
// read without changing it.
std::string SelectColumns(std::int64_t schema) {
  return std::string("SELECT id, name, date_text, time_text, zone_text, lat_text, long_text, place, node, stored_at, ") +
         (schema >= 2 ? "zone_name, zone_abbrev, " : "'', '', ") + (schema >= 3 ? "system" : "'lahiri'") +
         " FROM charts";
}

// Lower-cases A-Z only, so that Thai and every other script is matched
// exactly as typed whatever the SQLite build's own lower() does.
void AsciiLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto* text = Sqlite().value_text(argv[0]);
  if (!text) {
    Sqlite().result_null(ctx);
    return;
  }
  std::string s(reinterpret_cast<const char*>(text), static_cast<std::size_t>(Sqlite().value_bytes(argv[0])));
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  Sqlite().result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

[[noreturn]] void ThrowChartMissing(std::int64_t id) {
  FailureInfo info;
  info.kind = FailureKind::CollectionChartMissing;
  info.count = id;
  throw ChartStoreError(std::move(info));
}

bool IsBusy(sqlite3* db) {
  const int code = db ? Sqlite().errcode(db) & 0xFF : SQLITE_OK;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

[[noreturn]] void ThrowBusy(const std::string& path) {
  FailureInfo info;
  info.kind = FailureKind::CollectionBusy;
  info.file = path;
  throw ChartStoreError(std::move(info));
}

[[noreturn]] void ThrowFailure(FailureKind kind, const std::string& path, int systemError = 0) {
  FailureInfo info;
  info.kind = kind;
  info.file = path;
  info.systemError = systemError;
  throw ChartStoreError(std::move(info));
}

// The library, loaded for the collection at `path`: when it cannot be, the
// failure names the collection.
void LoadSqliteFor(const std::string& path) {
  try {
    Sqlite();
  } catch (const ChartStoreError& e) {
    FailureInfo info = e.info();
    info.file = path;
    throw ChartStoreError(std::move(info));
  }
}

// SQLite refused the step: its own message, and the collection's path
// (the database's own unless given). A lock held by another program is not
// a fault of the file: it says so.
[[noreturn]] void Fail(sqlite3* db, FailureCause step, const std::string& path = {}) {
  const char* file = db ? Sqlite().db_filename(db, "main") : nullptr;
  const std::string collection = !path.empty() ? path : file ? file : "";
  if (IsBusy(db)) ThrowBusy(collection);
  FailureInfo info;
  info.kind = FailureKind::CollectionLibrary;
  info.cause = step;
  info.file = collection;
  info.detail = db ? Sqlite().errmsg(db) : "out of memory";
  if (step == FailureCause::MigrateCollection) info.count = ChartStore::SchemaVersion;
  throw ChartStoreError(std::move(info));
}

// The integrity check's report in one line: its first problem, cut to a
// readable length, and how many it found.
[[noreturn]] void ThrowDamaged(const std::string& path, FailureCause cause) {
  FailureInfo info;
  info.kind = FailureKind::CollectionDamaged;
  info.cause = cause;
  info.file = path;
  throw ChartStoreError(std::move(info));
}

FailureInfo DamagedInfo(const std::string& path, const std::vector<std::string>& report) {
  FailureInfo info;
  info.kind = FailureKind::CollectionDamaged;
  info.cause = FailureCause::IntegrityCheck;
  info.file = path;
  for (const std::string& row : report) {
    std::size_t start = 0;
    while (start <= row.size()) {
      const std::size_t end = std::min(row.find('\n', start), row.size());
      const std::string line = row.substr(start, end - start);
      start = end + 1;
      if (line.empty() || line.starts_with("*** in database")) continue;
      if (info.count++ == 0) info.detail = line.size() > 100 ? line.substr(0, 100) + "…" : line;
    }
  }
  std::string clean;
  for (char c : info.detail) clean += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  info.detail = clean;
  return info;
}

// A FIFO would block the first read, a device or a folder is no file of
// ours: refused before anything reads it. Symbolic links are followed.
void RefuseNonRegular(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    FailureInfo info;
    info.kind = FailureKind::FileNotRegular;
    info.file = path;
    throw ChartStoreError(std::move(info));
  }
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (Sqlite().prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, FailureCause::ReadCollection);
  }
  ~Statement() { Sqlite().finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    const char* data = text.empty() ? "" : text.data();
    if (Sqlite().bind_text(stmt_, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      Fail(db_, FailureCause::UseCollection);
    return *this;
  }
  Statement& Bind(int index, std::int64_t value) {
    if (Sqlite().bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, FailureCause::UseCollection);
    return *this;
  }
  // True while a row is there.
  bool Step(FailureCause failure = FailureCause::ReadCollection) {
    const int rc = Sqlite().step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, failure);
  }
  std::string Text(int column) const {
    const auto* p = Sqlite().column_text(stmt_, column);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(Sqlite().column_bytes(stmt_, column)))
             : std::string();
  }
  std::int64_t Int(int column) const { return Sqlite().column_int64(stmt_, column); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Execute(sqlite3* db, const char* sql, FailureCause failure, const std::string& path = {}) {
  if (Sqlite().exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, failure, path);
}

// BEGIN IMMEDIATE ... COMMIT, rolled back when left by an exception.
class Transaction {
 public:
  explicit Transaction(sqlite3* db) : db_(db) {
    Execute(db_, "BEGIN IMMEDIATE", FailureCause::ChangeCollection);
  }
  ~Transaction() {
    if (!done_) Sqlite().exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    Execute(db_, "COMMIT", FailureCause::SaveChange);
    done_ = true;
  }

 private:
  sqlite3* db_;
  bool done_ = false;
};

StoredChart ReadRow(const Statement& s) {
  StoredChart c;
  c.Id = s.Int(0);
  c.Entry.Name = s.Text(1);
  c.Entry.DateText = s.Text(2);
  c.Entry.TimeText = s.Text(3);
  c.Entry.ZoneText = s.Text(4);
  c.Entry.LatText = s.Text(5);
  c.Entry.LongText = s.Text(6);
  c.Entry.Place = s.Text(7);
  c.Node = NodeFromText(s.Text(8)).value_or(NodeChoice::True);
  c.StoredAt = s.Text(9);
  c.Entry.ZoneName = s.Text(10);
  c.Entry.ZoneAbbrev = s.Text(11);
  c.System = SystemFromKey(s.Text(12)).value_or(PositionSystem::Lahiri);
  // Checked on the texts as stored, before the entry's capacities cut them.
  c.Problem = EntryTextsFailure(s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5), s.Text(6), s.Text(7));
  return c;
}

// Binds the stored texts to parameters 1..9 and 11..13.
void BindChart(Statement& s, const TChartEntry& e, NodeChoice node, std::string_view storedAt,
               PositionSystem system) {
  s.Bind(1, e.Name.str()).Bind(2, e.DateText.str()).Bind(3, e.TimeText.str()).Bind(4, e.ZoneText.str());
  s.Bind(5, e.LatText.str()).Bind(6, e.LongText.str()).Bind(7, e.Place.str()).Bind(8, NodeText(node));
  s.Bind(9, storedAt);
  s.Bind(11, e.ZoneName.str()).Bind(12, e.ZoneAbbrev.str());
  s.Bind(13, SystemKey(system));
}

std::int64_t Insert(sqlite3* db, const TChartEntry& e, NodeChoice node, std::string_view storedAt,
                    PositionSystem system) {
  Statement s(db,
              "INSERT INTO charts (name, date_text, time_text, zone_text, lat_text, long_text, place, node, stored_at,"
              " zone_name, zone_abbrev, system) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?11, ?12, ?13)");
  BindChart(s, e, node, storedAt, system);
  s.Step(FailureCause::StoreChart);
  return Sqlite().last_insert_rowid(db);
}

std::int64_t SchemaOf(sqlite3* db) {
  Statement s(db, "PRAGMA user_version");
  return s.Step() ? s.Int(0) : 0;
}

// A collection of an older schema is brought to this one before its first
// change, in one transaction that keeps every chart as it was. The version
// is read again under the write lock: another program may have brought the
// file up meanwhile. Returns the schema the file now has.
std::int64_t MigrateToCurrentSchema(sqlite3* db, const std::string& path) {
  Transaction t(db);
  const std::int64_t version = SchemaOf(db);
  if (version < 1 || version >= ChartStore::SchemaVersion) return version;
  if (version == 1) Execute(db, MigrateFrom1Sql, FailureCause::MigrateCollection, path);
  Execute(db, MigrateFrom2Sql, FailureCause::MigrateCollection, path);
  t.Commit();
  return ChartStore::SchemaVersion;
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// Tells from the 100-byte database header alone (read as plain bytes, so
// that nothing can write to a file that is not ours) whether the file is a
// collection of this program in a schema version we read.
void CheckHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowFailure(FailureKind::CollectionOpen, path, errno);
  std::array<unsigned char, 100> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  FailureInfo info;
  info.file = path;
  info.kind = FailureKind::CollectionNotOurs;
  if (in.gcount() < static_cast<std::streamsize>(header.size()) ||
      std::memcmp(header.data(), "SQLite format 3", 16) != 0)
    throw ChartStoreError(std::move(info));
  if (static_cast<std::int32_t>(BigEndian32(&header[68])) != ChartStore::ApplicationId) {
    info.cause = FailureCause::OtherDatabase;
    throw ChartStoreError(std::move(info));
  }
  const auto version = static_cast<std::int32_t>(BigEndian32(&header[60]));
  if (version > ChartStore::SchemaVersion) {
    info.kind = FailureKind::CollectionNewer;
    info.value = std::to_string(version);
    info.count = ChartStore::SchemaVersion;
    throw ChartStoreError(std::move(info));
  }
  if (version < 1) ThrowDamaged(path, FailureCause::NoFormatVersion);
}

}  // namespace

std::optional<FailureInfo> StoredChartFailure(const StoredChart& chart) {
  if (!chart.Problem) return std::nullopt;
  FailureInfo info;
  info.kind = FailureKind::StoredChartBad;
  const std::string quoted = QuotedForMessage(chart.Entry.Name.str());
  info.value = quoted.substr(1, quoted.size() - 2);
  info.field = chart.Problem->field;
  info.cause = chart.Problem->cause;
  info.count = chart.Problem->count;
  info.date = chart.Problem->date;
  info.detail = chart.Problem->value;
  return info;
}

std::string_view NodeText(NodeChoice node) { return node == NodeChoice::Mean ? "mean" : "true"; }

std::optional<NodeChoice> NodeFromText(std::string_view text) {
  if (text == "true") return NodeChoice::True;
  if (text == "mean") return NodeChoice::Mean;
  return std::nullopt;
}

void ChartStore::Closer::operator()(sqlite3* db) const { Sqlite().close_v2(db); }

ChartStore::ChartStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (fs::exists(path_, ec)) OpenExisting();
  else if (ec)
    ThrowFailure(FailureKind::CollectionOpen, path_, ec.value());
}

ChartStore::~ChartStore() = default;
ChartStore::ChartStore(ChartStore&&) noexcept = default;
ChartStore& ChartStore::operator=(ChartStore&&) noexcept = default;

void ChartStore::OpenExisting() {
  RefuseNonRegular(path_);
  CheckHeader(path_);
  LoadSqliteFor(path_);
  sqlite3* raw = nullptr;
  const int rc = Sqlite().open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, Closer> db(raw);
  if (rc != SQLITE_OK) Fail(raw, FailureCause::OpenCollection, path_);
  Sqlite().extended_result_codes(raw, 1);
  Sqlite().busy_timeout(raw, BusyWaitMs);
  // The header said ours; the pages must agree. A lock held elsewhere stops
  // the check too: that is "busy", never "damaged".
  std::vector<std::string> report;
  try {
    Statement check(raw, "PRAGMA quick_check");
    while (check.Step()) report.push_back(check.Text(0));
  } catch (const ChartStoreError& e) {
    if (e.info().kind == FailureKind::CollectionBusy) ThrowBusy(path_);
    report.push_back(Sqlite().errmsg(raw));
  }
  if (report.size() != 1 || report.front() != "ok") throw ChartStoreError(DamagedInfo(path_, report));
  Statement table(raw, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'charts'");
  if (!table.Step() || table.Int(0) != 1) ThrowDamaged(path_, FailureCause::NoChartTable);
  if (Sqlite().create_function_v2(raw, "ascii_lower", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                 nullptr, AsciiLower, nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail(raw, FailureCause::UseCollection);
  // An older schema is read as it is (the file may be read-only) and
  // brought up only by the first change.
  schema_ = SchemaOf(raw);
  db_ = std::move(db);
}

void ChartStore::CreateFile() {
  const fs::path target(path_);
  std::error_code ec;
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) ThrowFailure(FailureKind::CollectionFolderMissing, target.parent_path().string(), ec.value());
  }
  // Build the empty collection under a temporary name, then give it its
  // name in one step; a hard link does not replace a file that appeared
  // there in the meantime.
  const std::string temp = path_ + ".new-" + std::to_string(::getpid());
  fs::remove(temp, ec);
  LoadSqliteFor(path_);
  {
    sqlite3* raw = nullptr;
    const int rc = Sqlite().open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    try {
      if (rc != SQLITE_OK) Fail(raw, FailureCause::CreateCollection, path_);
      const std::string sql = "PRAGMA application_id = " + std::to_string(ApplicationId) +
                              "; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; BEGIN; " + SchemaSql +
                              "; COMMIT;";
      Execute(raw, sql.c_str(), FailureCause::CreateCollection, path_);
    } catch (...) {
      db.reset();
      fs::remove(temp, ec);
      throw;
    }
  }
  if (::link(temp.c_str(), path_.c_str()) != 0) {
    const int err = errno;
    if (err == EEXIST) {
      fs::remove(temp, ec);
    } else if (fs::exists(path_, ec)) {
      fs::remove(temp, ec);
    } else {
      // A file system without hard links.
      fs::rename(temp, path_, ec);
      if (ec) {
        fs::remove(temp, ec);
        ThrowFailure(FailureKind::CollectionCreate, path_, err);
      }
    }
  }
  fs::remove(temp, ec);
  OpenExisting();
}

sqlite3* ChartStore::Writable() {
  if (!db_) CreateFile();
  if (schema_ < SchemaVersion) schema_ = MigrateToCurrentSchema(db_.get(), path_);
  return db_.get();
}

std::int64_t ChartStore::Save(const TChartEntry& entry, NodeChoice node, std::string_view storedAt,
                              PositionSystem system) {
  sqlite3* db = Writable();
  Transaction t(db);
  const std::int64_t id = Insert(db, entry, node, storedAt, system);
  t.Commit();
  return id;
}

std::vector<std::int64_t> ChartStore::SaveAll(const std::vector<StoredChart>& charts) {
  std::vector<std::int64_t> ids;
  if (charts.empty()) return ids;
  sqlite3* db = Writable();
  Transaction t(db);
  for (const StoredChart& c : charts) ids.push_back(Insert(db, c.Entry, c.Node, c.StoredAt, c.System));
  t.Commit();
  return ids;
}

std::vector<std::int64_t> ChartStore::SavePlanned(const Planner& plan) {
  std::vector<std::int64_t> ids;
  // Nothing to store into a missing collection: it is not made.
  if (!db_ && plan({}).empty()) return ids;
  sqlite3* db = Writable();
  Transaction t(db);
  const std::vector<StoredChart> stored = List();
  for (const StoredChart& c : plan(stored)) ids.push_back(Insert(db, c.Entry, c.Node, c.StoredAt, c.System));
  t.Commit();
  return ids;
}

void ChartStore::Update(const StoredChart& chart) {
  if (!db_) ThrowChartMissing(chart.Id);
  Writable();
  Transaction t(db_.get());
  Statement s(db_.get(),
              "UPDATE charts SET name = ?1, date_text = ?2, time_text = ?3, zone_text = ?4, lat_text = ?5,"
              " long_text = ?6, place = ?7, node = ?8, stored_at = ?9, zone_name = ?11, zone_abbrev = ?12, system = ?13"
              " WHERE id = ?10");
  BindChart(s, chart.Entry, chart.Node, chart.StoredAt, chart.System);
  s.Bind(10, chart.Id);
  s.Step(FailureCause::ChangeChart);
  if (Sqlite().changes(db_.get()) != 1) ThrowChartMissing(chart.Id);
  t.Commit();
}

void ChartStore::Delete(std::int64_t id) {
  if (!db_) ThrowChartMissing(id);
  Writable();
  Transaction t(db_.get());
  Statement s(db_.get(), "DELETE FROM charts WHERE id = ?1");
  s.Bind(1, id);
  s.Step(FailureCause::DeleteChart);
  if (Sqlite().changes(db_.get()) != 1) ThrowChartMissing(id);
  t.Commit();
}

std::optional<StoredChart> ChartStore::Get(std::int64_t id) const {
  if (!db_) return std::nullopt;
  Statement s(db_.get(), (SelectColumns(schema_) + " WHERE id = ?1").c_str());
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  return ReadRow(s);
}

std::vector<StoredChart> ChartStore::List() const { return Search(""); }

std::vector<StoredChart> ChartStore::Search(std::string_view typed) const {
  std::vector<StoredChart> out;
  if (!db_) return out;
  const auto first = typed.find_first_not_of(' ');
  typed = first == std::string_view::npos ? std::string_view() : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  // instr() takes the typed text literally: no LIKE wildcards to escape.
  Statement s(db_.get(), (SelectColumns(schema_) +
                          " WHERE ?1 = '' OR instr(ascii_lower(name), ascii_lower(?1)) > 0"
                          " OR instr(ascii_lower(place), ascii_lower(?1)) > 0 OR instr(date_text, ?1) > 0"
                          " ORDER BY name, id")
                             .c_str());
  s.Bind(1, typed);
  while (s.Step()) out.push_back(ReadRow(s));
  return out;
}

}  // namespace tavorin
