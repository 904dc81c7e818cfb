// SPDX-License-Identifier: AGPL-3.0-or-later
// Importing without duplicates: a chart already stored is passed over, a
// name taken by other data gets a number, and a second import of the same
// file stores nothing.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "ChartImport.h"
#include "Utf8Text.h"
#include "TempFolderTest.h"

namespace tavorin {
namespace {
namespace fs = std::filesystem;

StoredChart Chart(const char* name, const char* date, NodeChoice node = NodeChoice::True,
                  const char* storedAt = "2024-01-07T02:05:07Z") {
  StoredChart c;
  c.Entry.Name = name;
  c.Entry.DateText = date;
  c.Entry.TimeText = "14.05.07";
  c.Entry.ZoneText = "7.00H";
  c.Entry.LatText = "13.45N";
  c.Entry.LongText = "100.30E";
  c.Entry.Place = "กรุงเทพฯ";
  c.Node = node;
  c.StoredAt = storedAt;
  return c;
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::vector<std::string> Names(const std::vector<StoredChart>& charts) {
  std::vector<std::string> names;
  for (const auto& c : charts) names.push_back(c.Entry.Name);
  return names;
}

TEST(PlanImport, PassesOverStoredChartsAndNumbersTakenNames) {
  const std::vector<StoredChart> stored = {Chart("สมชาย", "05/02/2543"), Chart("สมหญิง", "01/01/2500")};
  const std::vector<StoredChart> incoming = {
      Chart("สมชาย", "05/02/2543", NodeChoice::True, "2026-12-17T04:00:00Z"),  // stored, only saved later
      Chart("สมชาย", "06/02/2543"),                                           // other data: (2)
      Chart("สมหญิง", "01/01/2500", NodeChoice::Mean),                         // the node differs: (2)
      Chart("สมชาย", "06/02/2543"),  // the same as the (2) just planned
      Chart("สมชาย", "07/02/2543"),  // other data again: (3)
      Chart("มานี", "01/01/2500"),    // a new name
  };
  const ImportPlan plan = PlanImport(stored, incoming);
  EXPECT_EQ(Names(plan.ToStore), (std::vector<std::string>{"สมชาย (2)", "สมหญิง (2)", "สมชาย (3)", "มานี"}));
  EXPECT_EQ(plan.Skipped, (std::vector<std::string>{"สมชาย", "สมชาย"}));
  ASSERT_EQ(plan.Renamed.size(), 3u);
  EXPECT_EQ(plan.Renamed[0].From, "สมชาย");
  EXPECT_EQ(plan.Renamed[0].To, "สมชาย (2)");
  EXPECT_EQ(plan.Renamed[1].To, "สมหญิง (2)");
  EXPECT_EQ(plan.Renamed[2].To, "สมชาย (3)");
  // Only the name changes.
  EXPECT_EQ(plan.ToStore[1].Entry.DateText.str(), "01/01/2500");
  EXPECT_EQ(plan.ToStore[1].Node, NodeChoice::Mean);

  // Planned again against what the first plan stored: nothing is new.
  std::vector<StoredChart> after = stored;
  after.insert(after.end(), plan.ToStore.begin(), plan.ToStore.end());
  const ImportPlan again = PlanImport(after, incoming);
  EXPECT_TRUE(again.ToStore.empty());
  EXPECT_EQ(again.Skipped.size(), incoming.size());
}

TEST(PlanImport, AnyOfSeveralChartsUnderOneNameCanMatch) {
  // A collection that an older import filled twice, then changed.
  const std::vector<StoredChart> stored = {Chart("สมชาย", "05/02/2543"), Chart("สมชาย", "06/02/2543")};
  const ImportPlan plan = PlanImport(stored, {Chart("สมชาย", "06/02/2543")});
  EXPECT_TRUE(plan.ToStore.empty());
  EXPECT_EQ(plan.Skipped.size(), 1u);
}

// Every stored field but the name and the moment of storing tells two
// charts apart: a สุริยยาตร์ chart is never passed over for a Lahiri one
// with the same texts, nor a chart of another zone name.
TEST(PlanImport, EveryStoredFieldTellsChartsApart) {
  const StoredChart stored = Chart("สมชาย", "05/02/2543");
  struct Case {
    const char* label;
    void (*change)(StoredChart&);
    bool same;
  } cases[] = {
      {"nothing", [](StoredChart&) {}, true},
      {"the moment of storing", [](StoredChart& c) { c.StoredAt = "2026-12-17T04:00:00Z"; }, true},
      {"date", [](StoredChart& c) { c.Entry.DateText = "06/02/2543"; }, false},
      {"time", [](StoredChart& c) { c.Entry.TimeText = "14.05.08"; }, false},
      {"zone", [](StoredChart& c) { c.Entry.ZoneText = "6.42H"; }, false},
      {"latitude", [](StoredChart& c) { c.Entry.LatText = "13.46N"; }, false},
      {"longitude", [](StoredChart& c) { c.Entry.LongText = "100.31E"; }, false},
      {"place", [](StoredChart& c) { c.Entry.Place = "ธนบุรี"; }, false},
      {"zone name", [](StoredChart& c) { c.Entry.ZoneName = "Asia/Bangkok"; }, false},
      {"zone abbreviation", [](StoredChart& c) { c.Entry.ZoneAbbrev = "ICT"; }, false},
      {"node", [](StoredChart& c) { c.Node = NodeChoice::Mean; }, false},
      {"system", [](StoredChart& c) { c.System = PositionSystem::Suriyayatra; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    StoredChart incoming = stored;
    c.change(incoming);
    EXPECT_EQ(SameChartData(stored, incoming), c.same);
    const ImportPlan plan = PlanImport({stored}, {incoming});
    if (c.same) {
      EXPECT_TRUE(plan.ToStore.empty());
      EXPECT_EQ(plan.Skipped, std::vector<std::string>{"สมชาย"});
    } else {
      EXPECT_EQ(Names(plan.ToStore), std::vector<std::string>{"สมชาย (2)"});
      EXPECT_TRUE(plan.Skipped.empty());
    }
  }
}

// Many charts under one name, as a file of one family or one clinic gives:
// each goes under the first free number, a chart stored already under any
// of the numbers is passed over, and numbers held by charts of the file
// and of the collection interleave as the one-by-one rule says.
TEST(PlanImport, ManyChartsOfOneNameTakeTheFreeNumbersInTurn) {
  std::vector<StoredChart> stored = {Chart("สมชาย", "01/01/2500"), Chart("สมชาย (3)", "03/01/2500"),
                                     Chart("สมชาย (5)", "05/01/2500")};
  std::vector<StoredChart> incoming;
  for (int day = 1; day <= 28; ++day)
    for (int month = 1; month <= 12; ++month) {
      char date[32];
      std::snprintf(date, sizeof date, "%02d/%02d/2510", day, month);
      incoming.push_back(Chart("สมชาย", date));
    }
  const std::size_t fresh = incoming.size();  // 336 charts of other data
  incoming.push_back(Chart("สมชาย", "05/01/2500"));  // the data of "สมชาย (5)"
  incoming.push_back(incoming.front());             // the same as the file's first
  const ImportPlan plan = PlanImport(stored, incoming);
  ASSERT_EQ(plan.ToStore.size(), fresh);
  // Free numbers: 2, 4, then 6 on; "สมชาย (5)" and the first are skipped.
  std::vector<std::string> expected = {"สมชาย (2)", "สมชาย (4)"};
  for (std::size_t n = 6; expected.size() < fresh; ++n) expected.push_back("สมชาย (" + std::to_string(n) + ")");
  EXPECT_EQ(Names(plan.ToStore), expected);
  EXPECT_EQ(plan.Skipped, (std::vector<std::string>{"สมชาย", "สมชาย"}));
  EXPECT_EQ(plan.Renamed.size(), fresh);
  // Planned again on top of what was stored: nothing is new.
  stored.insert(stored.end(), plan.ToStore.begin(), plan.ToStore.end());
  EXPECT_TRUE(PlanImport(stored, incoming).ToStore.empty());
}

TEST(NumberedName, FitsTheThirtyCharactersWithoutPartingThaiMarksFromTheirLetter) {
  struct Case {
    std::string name;
    int number;
    std::string expected;
  } cases[] = {
      {"สมชาย", 2, "สมชาย (2)"},
      {"", 2, " (2)"},
      {std::string(30, 'a'), 12, std::string(25, 'a') + " (12)"},
      // 26 characters fit before " (2)"; the 27th, ิ (U+0E34), sits on the
      // 26th, ร: both go, so no bare letter stands without its vowel.
      {std::string(25, 'a') + "ริ" + "bbb", 2, std::string(25, 'a') + " (2)"},
      // Letter, vowel and tone mark (ที่) end at the 26th: kept whole.
      {std::string(23, 'a') + "ที่" + "xyz", 2, std::string(23, 'a') + "ที่" + " (2)"},
      // SARA AM (ำ, U+0E33) stays with its letter, a SpacingMark in the
      // grapheme cluster rules (Unicode UAX #29, Grapheme_Cluster_Break).
      {std::string(25, 'a') + "กำ" + "bbb", 2, std::string(25, 'a') + " (2)"},
      // A combining accent (U+0301, Extend in UAX #29) stays with its letter.
      {std::string(25, 'a') + "e\u0301" + "xyz", 2, std::string(25, 'a') + " (2)"},
      // Letters joined by a zero width joiner (UAX #29 GB9, GB11) stay whole.
      {std::string(24, 'a') + "\U0001F469\u200D\U0001F467" + "x", 2, std::string(24, 'a') + " (2)"},
      // One letter under 29 stacked marks: the first cluster alone is longer
      // than the room, so the letter stays with the 25 marks that fit
      // rather than the name coming out empty.
      {"ก" + Repeat("\u0E48", 29), 2, "ก" + Repeat("\u0E48", 25) + " (2)"},
  };
  for (const auto& c : cases) {
    const std::string got = NumberedName(c.name, c.number);
    EXPECT_EQ(got, c.expected) << c.name;
    EXPECT_LE(CharCount(got), 30u);
  }
}

class ImportNewChartsTest : public TempFolderTest {
 protected:
};

TEST_F(ImportNewChartsTest, ImportingAFileTwiceStoresItsChartsOnce) {
  ChartStore source(PathOf("source.sqlite"));
  source.SaveAll({Chart("สมชาย", "05/02/2543"), Chart("สมหญิง", "01/01/2500", NodeChoice::Mean)});
  ExportCollection(source, PathOf("charts.json"));

  ChartStore store(PathOf("store.sqlite"));
  store.Save(Chart("สมชาย", "09/09/2509").Entry, NodeChoice::True, "2024-01-07T02:05:07Z");
  const ImportOutcome first = ImportNewCharts(store, PathOf("charts.json"));
  EXPECT_EQ(first.ImportedIds.size(), 2u);
  EXPECT_TRUE(first.Skipped.empty());
  ASSERT_EQ(first.Renamed.size(), 1u);
  EXPECT_EQ(first.Renamed[0].To, "สมชาย (2)");
  const std::vector<StoredChart> afterFirst = store.List();
  EXPECT_EQ(Names(afterFirst), (std::vector<std::string>{"สมชาย", "สมชาย (2)", "สมหญิง"}));

  const ImportOutcome second = ImportNewCharts(store, PathOf("charts.json"));
  EXPECT_TRUE(second.ImportedIds.empty());
  EXPECT_EQ(second.Skipped, (std::vector<std::string>{"สมชาย", "สมหญิง"}));
  EXPECT_TRUE(second.Renamed.empty());
  EXPECT_EQ(store.List(), afterFirst);
}

// Two imports of one file into one collection at the same moment (two
// windows, two scripts) store each chart once. A third program holds the
// write lock while both start, so that both have read the file and are
// ready to plan before either can store: planned outside the write
// transaction, both would find nothing stored and store everything.
TEST_F(ImportNewChartsTest, TwoImportsAtOnceStoreEachChartOnce) {
  std::vector<StoredChart> charts;
  for (const char* date : {"01/01/2500", "02/01/2500", "03/01/2500"}) charts.push_back(Chart("สมชาย", date));
  charts.push_back(Chart("มานี", "04/01/2500"));
  {
    ChartStore source(PathOf("source.sqlite"));
    source.SaveAll(charts);
    ExportCollection(source, PathOf("charts.json"));
  }
  const std::string path = PathOf("store.sqlite");
  ChartStore(path).Save(Chart("ปิติ", "05/01/2500").Entry, NodeChoice::True, "2024-01-07T02:05:07Z");

  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  auto import = [&] {
    ChartStore store(path);
    return ImportNewCharts(store, PathOf("charts.json"));
  };
  auto first = std::async(std::launch::async, import);
  auto second = std::async(std::launch::async, import);
  // Well within the collection's wait for a lock (ChartStore::BusyWaitMs).
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(holder);
  ASSERT_EQ(first.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  ASSERT_EQ(second.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  const ImportOutcome a = first.get(), b = second.get();

  // One stored the file's charts, the other passed over every one.
  EXPECT_EQ(a.ImportedIds.size() + b.ImportedIds.size(), charts.size());
  EXPECT_EQ(a.Skipped.size() + b.Skipped.size(), charts.size());
  EXPECT_EQ(Names(ChartStore(path).List()),
            (std::vector<std::string>{"ปิติ", "มานี", "สมชาย", "สมชาย (2)", "สมชาย (3)"}));
}

}  // namespace
}  // namespace tavorin
