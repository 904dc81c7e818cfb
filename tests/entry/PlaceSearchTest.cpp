// SPDX-License-Identifier: AGPL-3.0-or-later
// The chart data dialog's place search, driven as a user would: typing a
// name, choosing a place, changing the date across a change of the clocks,
// setting the zone by hand. Offsets are those of the IANA tz database
// ("asia", "northamerica"). With TAVORIN_SHOTS_DIR set, each step is also
// saved as a picture there.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "CHDATA.h"
#include "EntryTestSupport.h"
#include "Input1.h"

namespace tavorin {
namespace {

using test::JanuarySeventh;
using test::U;

const std::vector<std::string> TwoProvinces = {"กรุงเทพฯ,ไทย,7.00H,13.45N,100.30E", "เชียงใหม่,ไทย,7.00H,18.47N,98.59E"};

class PlaceSearchTest : public ::testing::Test {
 protected:
  std::unique_ptr<TNew1> Open(const QDateTime& now) {
    auto dlg = std::make_unique<TNew1>(nullptr, now);
    dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    return dlg;
  }
  static void Search(TNew1& dlg, const char* text) {
    dlg.PlaceSearch->setFocus();
    dlg.PlaceSearch->clear();
    test::TypeText(dlg.PlaceSearch, U(text));
  }
  static void Choose(TNew1& dlg, int row) {
    QListWidgetItem* item = dlg.PlaceList->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(dlg.PlaceList->viewport(), Qt::LeftButton, {}, dlg.PlaceList->visualItemRect(item).center());
  }
  static void Shot(TNew1& dlg, const char* name) {
    const char* dir = std::getenv("TAVORIN_SHOTS_DIR");
    if (dir == nullptr) return;
    QDir().mkpath(QString::fromUtf8(dir));
    dlg.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
  }
  static std::string Zone(TNew1& dlg) {
    dlg.accept();
    return ChartEntry.ZoneText.str();
  }
  test::CityListFile file_{&TwoProvinces};
};

TEST_F(PlaceSearchTest, ChiangMaiIn1915KeepsBangkokMeanTime) {
  auto dlg = Open(QDateTime(QDate(1915, 6, 1), QTime(10, 0, 0)));
  Search(*dlg, "เชียงใหม่");
  ASSERT_GE(dlg->PlaceList->count(), 1);
  EXPECT_TRUE(dlg->PlaceList->item(0)->text().startsWith(U("เชียงใหม่")));
  Shot(*dlg, "1-search-thai");
  Choose(*dlg, 0);
  EXPECT_EQ(dlg->ZoneFollow().ZoneName, "Asia/Bangkok");
  ASSERT_TRUE(dlg->ZoneShown().has_value());
  EXPECT_EQ(dlg->ZoneShown()->Chosen.Abbrev, "BMT");
  EXPECT_TRUE(dlg->ZoneCaption->text().contains(U("ตัด 4 วินาที"))) << dlg->ZoneCaption->text().toStdString();
  Shot(*dlg, "2-chosen-chiang-mai-1915");
  dlg->accept();
  EXPECT_EQ(ChartEntry.ZoneText.str(), "6.42H");
  EXPECT_EQ(ChartEntry.ZoneName.str(), "Asia/Bangkok");
  EXPECT_EQ(ChartEntry.ZoneAbbrev.str(), "BMT");
  EXPECT_EQ(ChartEntry.LatText.str(), "18.47N");
  EXPECT_EQ(ChartEntry.LongText.str(), "98.59E");
  EXPECT_EQ(ChartEntry.Place.str(), "เชียงใหม่");
}

// A picked atlas place keeps its whole name, longer than a typed one
// (GeoNames, cities15000: "San Fernando del Valle de Catamarca", 35 letters).
TEST_F(PlaceSearchTest, ALongAtlasNameIsKeptWhole) {
  auto dlg = Open(JanuarySeventh);
  Search(*dlg, "San Fernando del Valle");
  ASSERT_GE(dlg->PlaceList->count(), 1);
  Choose(*dlg, 0);
  EXPECT_EQ(dlg->Edit2->text().toStdString(), "San Fernando del Valle de Catamarca");
  dlg->accept();
  EXPECT_EQ(ChartEntry.Place.str(), "San Fernando del Valle de Catamarca");
  EXPECT_EQ(ChartEntry.ZoneName.str(), "America/Argentina/Catamarca");
}

// Enter in the search line or the list picks the highlighted place and
// leaves the dialog open; the arrows move the highlight.
TEST_F(PlaceSearchTest, EnterInTheSearchPicksThePlaceOnly) {
  ChartEntry = TChartEntry{"ก่อน", "01/02/2500", "12.00.00", "1.00N", "7.00H", "2.00E", "เดิม"};
  const TChartEntry before = ChartEntry;
  auto dlg = Open(QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0)));
  Search(*dlg, "los angeles");
  ASSERT_GE(dlg->PlaceList->count(), 1);
  QTest::keyClick(dlg->PlaceSearch, Qt::Key_Return);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_NE(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ChartEntry, before);
  EXPECT_EQ(dlg->ZoneFollow().ZoneName, "America/Los_Angeles");
  EXPECT_EQ(dlg->SpinEdit5->value(), -8);
  EXPECT_TRUE(dlg->RadioButton6->isChecked());

  Search(*dlg, "เชียง");
  ASSERT_GE(dlg->PlaceList->count(), 2);
  QTest::keyClick(dlg->PlaceSearch, Qt::Key_Down);
  QTest::keyClick(dlg->PlaceSearch, Qt::Key_Down);
  EXPECT_EQ(dlg->PlaceList->currentRow(), 1);
  QTest::keyClick(dlg->PlaceList, Qt::Key_Enter);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_EQ(ChartEntry, before);
  EXPECT_EQ(dlg->Edit2->text().toStdString(), dlg->PlaceList->item(1)->text().section('\n', 0, 0).section("  ", 0, 0).toStdString());
}

// The default place, Bangkok, follows Thailand's zone history: mean time
// +6:42:04 (6.42H) until 1 April 1920, +7.00 after (tzdata "asia",
// Asia/Bangkok). While the controls already give the offset in force
// they keep their form (105.00E).
TEST_F(PlaceSearchTest, TheDefaultPlaceFollowsThailandsZoneHistory) {
  auto dlg = Open(JanuarySeventh);
  dlg->BESpin->setValue(2458);  // January 1916: the year 2458 began in April 1915
  ASSERT_EQ(dlg->Label8->text(), U("(ค.ศ. 1916)"));
  dlg->accept();
  EXPECT_EQ(ChartEntry.ZoneText.str(), "6.42H");
  EXPECT_EQ(ChartEntry.ZoneName.str(), "Asia/Bangkok");
  EXPECT_EQ(ChartEntry.ZoneAbbrev.str(), "BMT");

  auto modern = Open(JanuarySeventh);
  modern->accept();
  EXPECT_EQ(ChartEntry.ZoneText.str(), "105.00E");
  EXPECT_EQ(ChartEntry.ZoneName.str(), "");

  // A zone typed by hand wins over the history.
  auto typed = Open(JanuarySeventh);
  typed->SpinEdit5->setValue(100);
  typed->BESpin->setValue(2458);
  typed->accept();
  EXPECT_EQ(ChartEntry.ZoneText.str(), "100.00E");
}

TEST_F(PlaceSearchTest, LatinLettersFindTheAtlasPlaceWithItsThaiName) {
  auto dlg = Open(QDateTime(QDate(2024, 1, 7), QTime(9, 5, 7)));
  Search(*dlg, "Chiang Mai");
  ASSERT_GE(dlg->PlaceList->count(), 1);
  Shot(*dlg, "3-search-latin");
  Choose(*dlg, 0);
  dlg->accept();
  EXPECT_EQ(ChartEntry.Place.str(), "เชียงใหม่");
  EXPECT_EQ(ChartEntry.ZoneText.str(), "7.00H");
}

// US rules: 2024 Mar 10 2:00 PST became 3:00 PDT; Nov 3 2:00 PDT became
// 1:00 PST.
TEST_F(PlaceSearchTest, ZoneFollowsTheDateAndTimeUntilSetByHand) {
  auto dlg = Open(QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0)));
  Search(*dlg, "los angeles");
  ASSERT_GE(dlg->PlaceList->count(), 1);
  EXPECT_TRUE(dlg->PlaceList->item(0)->text().contains(U("California")));
  Shot(*dlg, "4-search-los-angeles");
  Choose(*dlg, 0);
  EXPECT_EQ(dlg->ZoneShown()->Chosen.Abbrev, "PST");
  EXPECT_EQ(dlg->SpinEdit5->value(), -8);
  EXPECT_TRUE(dlg->CheckBox1->isChecked());
  EXPECT_EQ(dlg->LongFrame->findChildren<QRadioButton*>().size(), 2);
  EXPECT_TRUE(dlg->RadioButton6->isChecked());  // west

  // To July across the spring change: daylight time.
  dlg->TabSet1->setCurrentIndex(6);
  EXPECT_EQ(dlg->SpinEdit5->value(), -7);
  EXPECT_EQ(dlg->ZoneShown()->Chosen.Abbrev, "PDT");
  EXPECT_TRUE(dlg->TimeNote->text().isEmpty());
  Shot(*dlg, "5-july-daylight-time");

  // The morning of the spring change: 2:30 never happened.
  dlg->TabSet1->setCurrentIndex(2);
  dlg->Calendar1->setSelectedDate(QDate(2024, 3, 10));
  dlg->HoSpin->setValue(2);
  dlg->MinSpin->setValue(30);
  EXPECT_EQ(dlg->ZoneShown()->Kind, LocalTimeKind::Missing);
  EXPECT_EQ(dlg->SpinEdit5->value(), -7);
  EXPECT_TRUE(dlg->TimeNote->text().contains(U("ไม่มีจริง"))) << dlg->TimeNote->text().toStdString();
  EXPECT_TRUE(dlg->TimeNote->text().contains(U("-8.00H")));
  Shot(*dlg, "6-missing-hour");

  // The autumn change: 1:30 happened twice; the earlier is taken.
  dlg->TabSet1->setCurrentIndex(10);
  dlg->Calendar1->setSelectedDate(QDate(2024, 11, 3));
  dlg->HoSpin->setValue(1);
  EXPECT_EQ(dlg->ZoneShown()->Kind, LocalTimeKind::Ambiguous);
  EXPECT_EQ(dlg->SpinEdit5->value(), -7);
  EXPECT_TRUE(dlg->TimeNote->text().contains(U("สองครั้ง")));
  Shot(*dlg, "7-doubled-hour");

  // The user wants the later one and sets -8 by hand: it wins from now on.
  dlg->SpinEdit5->setValue(-8);
  EXPECT_TRUE(dlg->ZoneFollow().ByHand);
  EXPECT_FALSE(dlg->ZoneShown().has_value());
  EXPECT_TRUE(dlg->TimeNote->text().isEmpty());
  dlg->TabSet1->setCurrentIndex(6);
  EXPECT_EQ(dlg->SpinEdit5->value(), -8);
  Shot(*dlg, "8-zone-by-hand");
  EXPECT_EQ(Zone(*dlg), "-8.00H");
  EXPECT_EQ(ChartEntry.ZoneName.str(), "");  // a zone set by hand carries no name
}

// A stored chart shown again follows its zone name while it still gives
// its zone text, and keeps its zone as set by hand when it does not.
TEST_F(PlaceSearchTest, ShownEntryWithAZoneNameFollowsItAgain) {
  auto dlg = Open(QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0)));
  TChartEntry e{"ก", "15/07/2567", "12.00.00", "34.03N", "-7.00H", "118.15W", "ลอสแอนเจลิส"};
  e.ZoneName = "America/Los_Angeles";
  e.ZoneAbbrev = "PDT";
  dlg->ShowChartData(e);
  EXPECT_TRUE(dlg->ZoneFollow().Following());
  dlg->TabSet1->setCurrentIndex(0);  // January: standard time
  EXPECT_EQ(Zone(*dlg), "-8.00H");
  EXPECT_EQ(ChartEntry.ZoneAbbrev.str(), "PST");

  e.ZoneText = "-6.00H";  // not what the zone gives on that date
  auto other = Open(QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0)));
  other->ShowChartData(e);
  EXPECT_TRUE(other->ZoneFollow().ByHand);
  EXPECT_EQ(Zone(*other), "-6.00H");
}

TEST_F(PlaceSearchTest, ProvincePickerAndShownEntriesFollowNoZone) {
  auto dlg = Open(QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0)));
  Search(*dlg, "los angeles");
  Choose(*dlg, 0);
  ASSERT_TRUE(dlg->ZoneFollow().Following());
  dlg->ShowChartData(TChartEntry{"ก", "01/07/2567", "12.00.00", "1.00N", "7.00H", "2.00E", "เดิม"});
  EXPECT_FALSE(dlg->ZoneFollow().Following());
  EXPECT_TRUE(dlg->ZoneCaption->text().isEmpty());
  EXPECT_EQ(Zone(*dlg), "7.00H");
}

TEST_F(PlaceSearchTest, AnAtlasThatCannotBeOpenedLeavesTheProvincesAndSaysSo) {
  Input1::PlaceAtlas = std::make_shared<LazyAtlas>([]() -> std::vector<Place> {
    FailureInfo info;
    info.kind = FailureKind::AtlasUnavailable;
    info.detail = "libgeonames";
    throw Failure(info);
  });
  auto dlg = Open(QDateTime(QDate(2024, 1, 15), QTime(12, 0, 0)));
  Search(*dlg, "เชียง");
  EXPECT_EQ(dlg->PlaceList->count(), 1);
  EXPECT_TRUE(dlg->AtlasNote->text().contains(U("เปิดแผนที่โลกไม่ได้")));
  Shot(*dlg, "9-atlas-unavailable");
  Choose(*dlg, 0);
  EXPECT_EQ(Zone(*dlg), "7.00H");
  Input1::PlaceAtlas.reset();
}

}  // namespace
}  // namespace tavorin
