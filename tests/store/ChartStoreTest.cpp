// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "ChartStore.h"
#include "TempFolderTest.h"

namespace tavorin {
namespace {
namespace fs = std::filesystem;

TChartEntry Entry(const char* name, const char* place, const char* date = "05/02/2543",
                  const char* time = "14.05.07") {
  TChartEntry e;
  e.Name = name;
  e.DateText = date;
  e.TimeText = time;
  e.LatText = "13.45N";
  e.ZoneText = "7.00H";
  e.LongText = "100.30E";
  e.Place = place;
  return e;
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

class ChartStoreTest : public TempFolderTest {
 protected:
  std::set<std::string> FilesInDir() const {
    std::set<std::string> names;
    for (const auto& f : fs::directory_iterator(dir_)) names.insert(f.path().filename().string());
    return names;
  }
  static std::set<std::string> FilesInDirOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& f : fs::directory_iterator(folder)) names.insert(f.path().filename().string());
    return names;
  }
  // Runs SQL on the file through a connection of its own.
  static void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    const std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }
};

TEST_F(ChartStoreTest, SaveGetUpdateDeleteAndReopen) {
  const std::string path = PathOf("sub/charts.db");
  {
    ChartStore store(path);
    // Opening a missing collection neither creates it nor fails.
    EXPECT_TRUE(store.List().empty());
    EXPECT_FALSE(store.Get(1).has_value());
    EXPECT_FALSE(fs::exists(path));

    const auto a = store.Save(Entry("สมชาย ใจดี", "กรุงเทพฯ"), NodeChoice::True, "2024-01-07T02:05:07Z");
    const auto b = store.Save(Entry("Anna", "เชียงใหม่", "31/12/2482", " 9.05.07"), NodeChoice::Mean,
                              "2024-01-08T10:00:00Z");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_NE(a, b);

    const auto got = store.Get(b);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, (StoredChart{b, Entry("Anna", "เชียงใหม่", "31/12/2482", " 9.05.07"), NodeChoice::Mean,
                                 "2024-01-08T10:00:00Z"}));

    StoredChart edited = *got;
    edited.Entry.Place = "ภูเก็ต";
    edited.Entry.LatText = "7.53N";
    edited.Node = NodeChoice::True;
    edited.StoredAt = "2024-02-01T00:00:00Z";
    store.Update(edited);
    EXPECT_EQ(store.Get(b), edited);
    EXPECT_EQ(store.Get(a)->Entry.Name.str(), "สมชาย ใจดี");  // the other chart is untouched

    store.Delete(a);
    EXPECT_FALSE(store.Get(a).has_value());
    // A stale id is an error, not a silent no-op.
    try {
      store.Delete(a);
      ADD_FAILURE() << "deleted twice";
    } catch (const ChartStoreError& e) {
      EXPECT_EQ(e.info().kind, FailureKind::CollectionChartMissing);
      EXPECT_EQ(e.info().count, a);
    }
    StoredChart gone = edited;
    gone.Id = a;
    EXPECT_THROW(store.Update(gone), ChartStoreError);
  }
  ChartStore reopened(path);
  const auto all = reopened.List();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Entry.Place.str(), "ภูเก็ต");
  EXPECT_EQ(all[0].Node, NodeChoice::True);
  // Only the collection itself is left in its folder: no journal, no
  // temporary file of the first save.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "sub"), fs::directory_iterator()), 1);
}

TEST_F(ChartStoreTest, ListIsOrderedByNameThenId) {
  ChartStore store(PathOf("charts.db"));
  const auto b1 = store.Save(Entry("B", "x"), NodeChoice::True, "2024-01-01T00:00:00Z");
  store.Save(Entry("A", "x"), NodeChoice::True, "2024-01-01T00:00:00Z");
  const auto b2 = store.Save(Entry("B", "x"), NodeChoice::True, "2024-01-01T00:00:00Z");
  const auto all = store.List();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].Entry.Name.str(), "A");
  EXPECT_EQ(all[1].Id, b1);
  EXPECT_EQ(all[2].Id, b2);
}

TEST_F(ChartStoreTest, SearchMatchesNamePlaceAndDateAsTyped) {
  ChartStore store(PathOf("charts.db"));
  store.Save(Entry("สมชาย ใจดี", "กรุงเทพฯ", "05/02/2543"), NodeChoice::True, "2024-01-01T00:00:00Z");
  store.Save(Entry("Somchai Jaidee", "Chiang Mai", "14/11/2520"), NodeChoice::True, "2024-01-01T00:00:00Z");
  store.Save(Entry("100% นิด_หน่อย", "เชียงใหม่", "01/01/2567"), NodeChoice::True, "2024-01-01T00:00:00Z");
  store.Save(Entry("Café", "Paris", "01/01/2567"), NodeChoice::True, "2024-01-01T00:00:00Z");

  const std::set<std::string> all = {"สมชาย ใจดี", "Somchai Jaidee", "100% นิด_หน่อย", "Café"};
  struct Case {
    const char* typed;
    std::set<std::string> names;
  } cases[] = {
      {"ใจดี", {"สมชาย ใจดี"}},                         // Thai, inside the name
      {"  ใจดี ", {"สมชาย ใจดี"}},                      // blanks around are ignored
      {"ใจด", {"สมชาย ใจดี"}},                          // typed so far: the vowel not yet
      {"เชียง", {"100% นิด_หน่อย"}},                    // Thai place
      {"SOMCHAI", {"Somchai Jaidee"}},                  // Latin in either case
      {"chiang mai", {"Somchai Jaidee"}},               // place, Latin
      {"2543", {"สมชาย ใจดี"}},                         // date
      {"01/01", {"100% นิด_หน่อย", "Café"}},            // date with its slash
      {"%", {"100% นิด_หน่อย"}},                        // LIKE wildcards are plain characters
      {"_", {"100% นิด_หน่อย"}},
      {"CAFé", {"Café"}},                               // A-Z fold, é as typed
      {"CAFÉ", {}},                                     // no fold outside A-Z
      {"ใจดีมาก", {}},
      {"", all},
      {"   ", all},
  };
  for (const auto& c : cases) {
    std::set<std::string> found;
    for (const auto& chart : store.Search(c.typed)) found.insert(chart.Entry.Name.str());
    EXPECT_EQ(found, c.names) << "typed: \"" << c.typed << "\"";
  }
}

TEST_F(ChartStoreTest, RefusesFilesThatAreNotOursAndLeavesThemUntouched) {
  // A real collection with two charts, for the damaged and newer cases.
  const std::string ours = PathOf("ours.db");
  {
    ChartStore store(ours);
    for (int i = 0; i < 40; ++i)
      store.Save(Entry(("chart " + std::to_string(i)).c_str(), std::string(30, 'x').c_str()), NodeChoice::True,
                 "2024-01-01T00:00:00Z");
  }
  const std::string good = ReadBytes(ours);
  ASSERT_GT(good.size(), 4096u);  // more than one page

  // Newer schema: user_version (header offset 60, big-endian) set one past
  // this program's.
  std::string newer = good;
  newer[63] = static_cast<char>(ChartStore::SchemaVersion + 1);
  // Damaged: the second page overwritten.
  std::string damaged = good;
  std::fill(damaged.begin() + 4096, damaged.begin() + 4096 + 512, '\x5A');
  // Truncated to its header page.
  const std::string truncated = good.substr(0, 4096);

  const std::string foreign = PathOf("foreign.db");
  RunSql(foreign, "CREATE TABLE charts (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO charts VALUES (1, 'x');");

  using K = FailureKind;
  using C = FailureCause;
  struct Case {
    const char* label;
    std::string bytes;
    const char* message;  // in the command line's English
    FailureKind kind;
    FailureCause cause;
  } cases[] = {
      {"text file", "name,date\nสมชาย,05/02/2543\n", "not a Tavorin chart collection", K::CollectionNotOurs, C::None},
      {"empty file", "", "not a Tavorin chart collection", K::CollectionNotOurs, C::None},
      {"foreign SQLite database", ReadBytes(foreign), "database of another program", K::CollectionNotOurs,
       C::OtherDatabase},
      {"newer schema", newer, "newer version", K::CollectionNewer, C::None},
      {"damaged pages", damaged, "damaged", K::CollectionDamaged, C::IntegrityCheck},
      {"truncated", truncated, "damaged", K::CollectionDamaged, C::IntegrityCheck},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path p = dir_ / "victim.db";
    WriteBytes(p, c.bytes);
    const auto before = FilesInDir();
    try {
      ChartStore store(p.string());
      ADD_FAILURE() << "opened";
    } catch (const ChartStoreError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(e.info().kind, c.kind) << e.what();
      EXPECT_EQ(e.info().cause, c.cause) << e.what();
      EXPECT_EQ(e.info().file, p.string());
      if (c.kind == K::CollectionNewer) {
        EXPECT_EQ(e.info().value, std::to_string(ChartStore::SchemaVersion + 1));
        EXPECT_EQ(e.info().count, ChartStore::SchemaVersion);
      }
    }
    EXPECT_EQ(ReadBytes(p), c.bytes);
    EXPECT_EQ(FilesInDir(), before);
  }
}

// A lock held by another program is "in use; try again", never "damaged":
// a user told "damaged" may delete a healthy file.
TEST_F(ChartStoreTest, ALockHeldElsewhereIsBusyNotDamaged) {
  const std::string path = PathOf("busy.db");
  {
    ChartStore store(path);
    store.Save(Entry("สมชาย", "กรุงเทพฯ"), NodeChoice::True, "2024-01-01T00:00:00Z");
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // RESERVED (BEGIN IMMEDIATE) lets readers in but no writer; EXCLUSIVE
  // shuts out readers too.
  struct Case {
    const char* lock;
    bool opens;  // the collection can still be opened and read
  } cases[] = {{"BEGIN IMMEDIATE", true}, {"BEGIN EXCLUSIVE", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    ASSERT_EQ(sqlite3_exec(other, c.lock, nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE charts SET place = place", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
      ChartStore store(path);
      EXPECT_TRUE(c.opens) << "opened under an exclusive lock";
      EXPECT_EQ(store.List().size(), 1u);
      store.Save(Entry("สมหญิง", "กรุงเทพฯ"), NodeChoice::True, "2024-01-01T00:00:00Z");
      ADD_FAILURE() << "saved under another program's lock";
    } catch (const ChartStoreError& e) {
      EXPECT_EQ(e.info().kind, FailureKind::CollectionBusy) << e.what();
      EXPECT_NE(std::string(e.what()).find("in use by another program; try again"), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(other);
  ChartStore free(path);  // once the lock is gone, all is well
  EXPECT_EQ(free.List().size(), 1u);
}

// Damage reported in one line: the first problem, and how many there are,
// never the integrity check's whole report.
TEST_F(ChartStoreTest, DamageIsSummedUpInOneLine) {
  const std::string path = PathOf("damaged.db");
  {
    ChartStore store(path);
    for (int i = 0; i < 200; ++i)
      store.Save(Entry(("chart " + std::to_string(i)).c_str(), std::string(30, 'x').c_str()), NodeChoice::True,
                 "2024-01-01T00:00:00Z");
  }
  std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 4 * 4096u);
  for (std::size_t page = 1; page * 4096 < bytes.size(); page += 2)
    std::fill(bytes.begin() + static_cast<long>(page * 4096) + 8, bytes.begin() + static_cast<long>(page * 4096) + 200,
              '\x5A');
  WriteBytes(path, bytes);
  try {
    ChartStore store(path);
    ADD_FAILURE() << "opened";
  } catch (const ChartStoreError& e) {
    const std::string message = e.what();
    EXPECT_EQ(e.info().kind, FailureKind::CollectionDamaged) << message;
    EXPECT_NE(message.find("is damaged"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_LT(message.size(), 300u) << message;
  }
}

// A FIFO once hung the program at the first read; a folder or a device is
// no collection either. Refused before any read, and left as they are.
TEST_F(ChartStoreTest, NonRegularFilesAreRefusedUnreadAndLinksFollowed) {
  ASSERT_EQ(::mkfifo(PathOf("fifo.db").c_str(), 0600), 0);
  fs::create_directories(PathOf("folder.db"));
  for (const std::string& path : {PathOf("fifo.db"), PathOf("folder.db"), std::string("/dev/zero")}) {
    try {
      ChartStore store(path);
      ADD_FAILURE() << path << " opened";
    } catch (const ChartStoreError& e) {
      EXPECT_EQ(e.info().kind, FailureKind::FileNotRegular) << path << ": " << e.what();
    }
  }
  EXPECT_TRUE(fs::is_fifo(PathOf("fifo.db")));
  // A symbolic link to a collection is the collection.
  {
    ChartStore store(PathOf("real.db"));
    store.Save(Entry("สมชาย", "กรุงเทพฯ"), NodeChoice::True, "2024-01-01T00:00:00Z");
  }
  fs::create_symlink(PathOf("real.db"), PathOf("link.db"));
  ChartStore linked(PathOf("link.db"));
  EXPECT_EQ(linked.List().size(), 1u);
}

// Rows edited outside the program are checked as they are read: each bad
// row carries its problem, the good ones none, and the list stays whole.
TEST_F(ChartStoreTest, BadRowsAreMarkedAndTheRestStayUsable) {
  const std::string path = PathOf("rows.db");
  using C = FailureCause;
  struct Case {
    const char* column;
    const char* value;
    const char* field;
    FailureCause cause;
  } cases[] = {
      {"date_text", "01/01/2147483648", "date", C::DateForm}, {"date_text", "hello/world/zz", "date", C::DateForm},
      {"date_text", "31/02/2567", "date", C::DateNoSuchDay},  {"date_text", "15/00/2567", "date", C::DateNoSuchMonth},
      {"date_text", "", "date", C::DateForm},                 {"date_text", "01/01/0000", "date", C::DateBeforeEra},
      {"lat_text", "99999N", "lat", C::LatitudeForm},         {"zone_text", "999999H", "zone", C::ZoneForm},
      {"time_text", "99.99.99", "time", C::TimeForm},         {"long_text", "-1.00E", "long", C::LongitudeForm},
      {"name", "\x1b[2J", "name", C::TextControlCharacter},  {"place", "ก\xe2\x80\xaeข", "place", C::TextReversesDirection},
      // Longer than the entry holds: checked before the cut could hide it.
      {"time_text", "14.05.07junk", "time", C::TimeForm},
  };
  {
    ChartStore store(path);
    store.Save(Entry("ดี", "กรุงเทพฯ"), NodeChoice::True, "2024-01-01T00:00:00Z");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const auto id = store.Save(Entry(("row" + std::to_string(i)).c_str(), "x"), NodeChoice::True,
                                 "2024-01-01T00:00:00Z");
      RunSql(path, std::string("UPDATE charts SET ") + cases[i].column + " = '" + cases[i].value +
                       "' WHERE id = " + std::to_string(id));
    }
  }
  const ChartStore store(path);
  const auto list = store.List();
  ASSERT_EQ(list.size(), std::size(cases) + 1);
  for (const StoredChart& c : list) {
    if (c.Entry.Name.str() == "ดี") {
      EXPECT_FALSE(c.Problem);
      continue;
    }
    const std::size_t i = c.Id - 2;
    ASSERT_LT(i, std::size(cases));
    ASSERT_TRUE(c.Problem) << cases[i].value;
    EXPECT_EQ(c.Problem->kind, FailureKind::EntryTextBad);
    EXPECT_EQ(c.Problem->field, cases[i].field) << cases[i].value;
    EXPECT_EQ(c.Problem->cause, cases[i].cause) << cases[i].value;
    const auto again = store.Get(c.Id);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Problem, c.Problem);
  }
}

// A collection of schema 1 (before the zone name) as the program wrote it:
// read as it is, and brought up to this schema by its first change.
TEST_F(ChartStoreTest, SchemaOneIsBroughtUpByTheFirstChangeKeepingEveryChart) {
  const std::string path = PathOf("old.db");
  RunSql(path,
         "PRAGMA application_id = " + std::to_string(ChartStore::ApplicationId) +
             "; PRAGMA user_version = 1; CREATE TABLE charts (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
             " date_text TEXT NOT NULL, time_text TEXT NOT NULL, zone_text TEXT NOT NULL, lat_text TEXT NOT NULL,"
             " long_text TEXT NOT NULL, place TEXT NOT NULL, node TEXT NOT NULL CHECK (node IN ('true', 'mean')),"
             " stored_at TEXT NOT NULL);"
             " INSERT INTO charts VALUES (7, 'สมชาย', '05/02/2543', '14.05.07', '7.00H', '13.45N', '100.30E',"
             " 'กรุงเทพฯ', 'mean', '2024-01-07T02:05:07Z');");
  {
    ChartStore store(path);
    const auto charts = store.List();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].Id, 7);
    EXPECT_EQ(charts[0].Entry, Entry("สมชาย", "กรุงเทพฯ"));
    EXPECT_EQ(charts[0].Node, NodeChoice::Mean);
    EXPECT_EQ(charts[0].StoredAt, "2024-01-07T02:05:07Z");
    EXPECT_EQ(charts[0].System, PositionSystem::Lahiri);
  }
  EXPECT_EQ(ReadBytes(path)[63], 1);  // user_version, big-endian at 60: still 1

  // The zone name and abbreviation are kept, saved and updated.
  TChartEntry e = Entry("เชียงใหม่ 2458", "เชียงใหม่", "01/06/2458", "10.00.00");
  e.ZoneText = "6.42H";
  e.ZoneName = "Asia/Bangkok";
  e.ZoneAbbrev = "BMT";
  std::int64_t id = 0;
  {
    ChartStore store(path);
    id = store.Save(e, NodeChoice::True, "2024-01-08T00:00:00Z");
  }
  EXPECT_EQ(ReadBytes(path)[63], ChartStore::SchemaVersion);
  ChartStore reopened(path);
  ASSERT_TRUE(reopened.Get(id).has_value());
  EXPECT_EQ(reopened.Get(id)->Entry, e);
  StoredChart changed = *reopened.Get(id);
  changed.Entry.ZoneAbbrev = "+07";
  reopened.Update(changed);
  EXPECT_EQ(reopened.Get(id)->Entry.ZoneAbbrev.str(), "+07");
  EXPECT_EQ(reopened.Get(7)->Entry.ZoneName.str(), "");
}

// A collection of an older schema is listed, searched and read without a
// byte of it changing, and so also when the file or its folder may not be
// written (a copy on a read-only disc, another user's file); the first
// change brings it up. Each older schema as the program wrote it.
TEST_F(ChartStoreTest, OlderSchemasAreReadWithoutChangingTheFile) {
  const std::string columns1 =
      "id INTEGER PRIMARY KEY, name TEXT NOT NULL, date_text TEXT NOT NULL, time_text TEXT NOT NULL,"
      " zone_text TEXT NOT NULL, lat_text TEXT NOT NULL, long_text TEXT NOT NULL, place TEXT NOT NULL,"
      " node TEXT NOT NULL CHECK (node IN ('true', 'mean')), stored_at TEXT NOT NULL";
  const std::string row1 = "5, 'สมชาย', '05/02/2543', '14.05.07', '7.00H', '13.45N', '100.30E', 'กรุงเทพฯ', 'mean',"
                           " '2024-01-07T02:05:07Z'";
  struct Case {
    int schema;
    std::string sql;
    const char* zoneName;
  } cases[] = {
      {1, "CREATE TABLE charts (" + columns1 + "); INSERT INTO charts VALUES (" + row1 + ");", ""},
      {2,
       "CREATE TABLE charts (" + columns1 +
           ", zone_name TEXT NOT NULL DEFAULT '', zone_abbrev TEXT NOT NULL DEFAULT '');"
           " INSERT INTO charts VALUES (" + row1 + ", 'Asia/Bangkok', 'ICT');",
       "Asia/Bangkok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.schema);
    const fs::path folder = dir_ / ("schema" + std::to_string(c.schema));
    fs::create_directories(folder);
    const std::string path = (folder / "charts.db").string();
    RunSql(path, "PRAGMA application_id = " + std::to_string(ChartStore::ApplicationId) +
                     "; PRAGMA user_version = " + std::to_string(c.schema) + "; " + c.sql);
    const std::string before = ReadBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    {
      const ChartStore store(path);
      const auto charts = store.List();
      ASSERT_EQ(charts.size(), 1u);
      EXPECT_EQ(charts[0].Entry.Name.str(), "สมชาย");
      EXPECT_EQ(charts[0].Entry.ZoneName.str(), c.zoneName);
      EXPECT_EQ(charts[0].Node, NodeChoice::Mean);
      EXPECT_EQ(charts[0].System, PositionSystem::Lahiri);
      EXPECT_FALSE(charts[0].Problem);
      EXPECT_EQ(store.Search("สม").size(), 1u);
      ASSERT_TRUE(store.Get(5));
      EXPECT_EQ(store.Get(5)->Entry, charts[0].Entry);
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FilesInDirOf(folder), std::set<std::string>{"charts.db"});

    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ChartStore store(path);
    store.Delete(5);
    EXPECT_EQ(ReadBytes(path)[63], ChartStore::SchemaVersion);
    EXPECT_TRUE(store.List().empty());
  }
}

// A collection of schema 2 (zone names, before the choice of system): its
// charts were all cast in the Lahiri positions, and stay so; a chart saved
// afterwards keeps its own system, through saving, updating and reopening.
TEST_F(ChartStoreTest, SchemaTwoIsBroughtToThreeOnOpeningItsChartsLahiri) {
  const std::string path = PathOf("two.db");
  RunSql(path,
         "PRAGMA application_id = " + std::to_string(ChartStore::ApplicationId) +
             "; PRAGMA user_version = 2; CREATE TABLE charts (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
             " date_text TEXT NOT NULL, time_text TEXT NOT NULL, zone_text TEXT NOT NULL, lat_text TEXT NOT NULL,"
             " long_text TEXT NOT NULL, place TEXT NOT NULL, node TEXT NOT NULL CHECK (node IN ('true', 'mean')),"
             " stored_at TEXT NOT NULL, zone_name TEXT NOT NULL DEFAULT '', zone_abbrev TEXT NOT NULL DEFAULT '');"
             " INSERT INTO charts VALUES (3, 'สมชาย', '05/02/2543', '14.05.07', '7.00H', '13.45N', '100.30E',"
             " 'กรุงเทพฯ', 'true', '2024-01-07T02:05:07Z', 'Asia/Bangkok', '+07');");
  std::int64_t id = 0;
  {
    ChartStore store(path);
    const auto charts = store.List();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].Id, 3);
    EXPECT_EQ(charts[0].Entry.ZoneName.str(), "Asia/Bangkok");
    EXPECT_EQ(charts[0].System, PositionSystem::Lahiri);
    id = store.Save(Entry("สุริยา", "กรุงเทพฯ"), NodeChoice::True, "2024-01-08T00:00:00Z",
                    PositionSystem::Suriyayatra);
  }
  EXPECT_EQ(ReadBytes(path)[63], 3);  // user_version, big-endian at 60
  ChartStore reopened(path);
  EXPECT_EQ(reopened.Get(id)->System, PositionSystem::Suriyayatra);
  StoredChart old = *reopened.Get(3);
  old.System = PositionSystem::Suriyayatra;
  reopened.Update(old);
  EXPECT_EQ(reopened.Get(3)->System, PositionSystem::Suriyayatra);
  EXPECT_EQ(reopened.Get(3)->Entry, old.Entry);
}

TEST_F(ChartStoreTest, SaveAllStoresAllOrNothing) {
  const std::string path = PathOf("charts.db");
  ChartStore store(path);
  store.Save(Entry("kept", "x"), NodeChoice::True, "2024-01-01T00:00:00Z");
  // A trigger that refuses one name makes the batch fail part-way.
  RunSql(path,
         "CREATE TRIGGER refuse BEFORE INSERT ON charts WHEN NEW.name = 'bad'"
         " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  const std::vector<StoredChart> batch = {
      {0, Entry("first", "x"), NodeChoice::True, "2024-01-01T00:00:00Z"},
      {0, Entry("bad", "x"), NodeChoice::True, "2024-01-01T00:00:00Z"},
  };
  EXPECT_THROW(store.SaveAll(batch), ChartStoreError);
  const auto all = store.List();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Entry.Name.str(), "kept");

  const auto ids = store.SaveAll({batch[0], batch[0]});
  EXPECT_EQ(ids.size(), 2u);
  EXPECT_EQ(store.List().size(), 3u);
}

TEST(NodeText, RoundTrips) {
  EXPECT_EQ(NodeText(NodeChoice::True), "true");
  EXPECT_EQ(NodeText(NodeChoice::Mean), "mean");
  EXPECT_EQ(NodeFromText("mean"), NodeChoice::Mean);
  EXPECT_EQ(NodeFromText("true"), NodeChoice::True);
  EXPECT_FALSE(NodeFromText("True").has_value());
}

}  // namespace
}  // namespace tavorin
