// SPDX-License-Identifier: AGPL-3.0-or-later
// Importing without duplicates: a chart already stored is passed over, a
// name taken by other data gets a number, and a second import of the same
// file stores nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace tavorin
