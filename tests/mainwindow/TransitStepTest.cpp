// SPDX-License-Identifier: AGPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "Almanac.h"
#include "MainWindowSupport.h"
#include "StepBar.h"
#include "Ualmanac.h"

namespace tavorin::test {
namespace {

std::size_t Index(StepUnit u) { return static_cast<std::size_t>(u); }

// A note in a colour of its own, drawn in the font of the bar around it
// like every other text there.
void ExpectNoteInFormsFont(const QLabel* note, const QColor& colour) {
  const QWidget* form = note->parentWidget();
  ASSERT_NE(form, nullptr);
  const std::string name = note->objectName().toStdString();
  EXPECT_EQ(note->font(), form->font()) << name << " is in " << note->font().toString().toStdString();
  EXPECT_EQ(QFontInfo(note->font()).family(), QFontInfo(form->font()).family()) << name;
  EXPECT_EQ(note->palette().color(QPalette::WindowText), colour) << name;
}

// A step is a cast of the stepped entry: the window shows exactly what a
// second window shows after casting that entry through the cast command.
TEST_F(MainWindowTest, EachStepRecastsTheTransitAndRefreshesAllItShows) {
  CastNatal();
  CastTransit();
  const struct {
    StepUnit unit;
    int count;
    const char* date;
    const char* time;
  } steps[] = {
      {StepUnit::Minute, 1, "07/01/2567", " 9.06.07"}, {StepUnit::Hour, -1, "07/01/2567", " 8.06.07"},
      {StepUnit::Day, 1, "08/01/2567", " 8.06.07"},    {StepUnit::Month, 1, "08/02/2567", " 8.06.07"},
      {StepUnit::Year, -1, "08/02/2566", " 8.06.07"},
  };
  for (const auto& s : steps) {
    const WindowSnapshot before = Snapshot(window);
    (s.count > 0 ? window.StepBar->Forward : window.StepBar->Back)[Index(s.unit)]->trigger();
    EXPECT_EQ(window.TransitChart().Entry.DateText.str(), s.date);
    EXPECT_EQ(window.TransitChart().Entry.TimeText.str(), s.time);
    const WindowSnapshot after = Snapshot(window);
    EXPECT_NE(after.grids, before.grids) << s.date;

    TMainForm twin(TestEphemeris());
    twin.GreetOnFirstActivation = false;
    twin.CastFromEntry(ChartKind::Natal, window.NatalChart().Entry);
    twin.CastFromEntry(ChartKind::Transit, window.TransitChart().Entry);
    EXPECT_TRUE(Snapshot(twin) == after) << s.date << s.time;
  }
  EXPECT_TRUE(recorded.errors.empty());
}

// Steps of a day and longer keep the clock reading across a change of the
// clocks, and a step onto a reading the clocks skipped says so. US rules
// (tzdata "northamerica"): 10 March 2024 2:00 PST became 3:00 PDT.
TEST_F(MainWindowTest, DayStepsKeepTheClockAndASkippedTimeIsTold) {
  TChartEntry la{"ดวงจร", "09/02/2567", " 2.30.00", "34.03N", "-8.00H", "118.15W", "ลอสแอนเจลิส"};
  la.ZoneName = "America/Los_Angeles";
  la.ZoneAbbrev = "PST";
  window.CastFromEntry(ChartKind::Transit, la);
  const struct {
    StepUnit unit;
    const char *date, *time, *zone;
    bool told;
  } steps[] = {
      {StepUnit::Day, "10/02/2567", " 2.30.00", "-8.00H", false},
      {StepUnit::Month, "10/03/2567", " 3.30.00", "-7.00H", true},  // 2.30 was skipped
      {StepUnit::Day, "11/03/2567", " 3.30.00", "-7.00H", false},
  };
  for (const auto& s : steps) {
    window.StepBar->Forward[Index(s.unit)]->trigger();
    const TChartEntry& e = window.TransitChart().Entry;
    EXPECT_EQ(e.DateText.str(), s.date);
    EXPECT_EQ(e.TimeText.str(), s.time) << s.date;
    EXPECT_EQ(e.ZoneText.str(), s.zone) << s.date;
    const QString note = window.StepBar->Note->text();
    EXPECT_EQ(!note.isEmpty(), s.told) << s.date << " " << note.toStdString();
    if (s.told) {
      EXPECT_TRUE(note.contains(QStringLiteral("2.30.00"))) << note.toStdString();
    }
  }
  EXPECT_TRUE(recorded.errors.empty());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ExpectNoteInFormsFont(window.StepBar->Note, QColor(0xa0, 0, 0));
}

TEST_F(MainWindowTest, ShortcutsStepAndAHeldButtonRepeats) {
  CastTransit();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);  // an hour on
  EXPECT_EQ(window.TransitChart().Entry.TimeText.str(), "10.05.07");
  QTest::keyClick(&window, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);  // a year back
  EXPECT_EQ(window.TransitChart().Entry.DateText.str(), "07/01/2566");

  // Held down, the minute button steps again and again, a minute at a time:
  // the test waits for the repeats themselves, however slowly the machine
  // delivers them, and lets go after the third.
  auto* button = window.StepBar->findChild<QToolButton*>("StepForward0Button");
  ASSERT_NE(button, nullptr);
  auto* action = window.StepBar->findChild<QAction*>("StepForward0");
  ASSERT_NE(action, nullptr);
  std::vector<std::string> times;  // after each step, the window's own handler having run
  const auto record = QObject::connect(action, &QAction::triggered, &window,
                                       [&] { times.push_back(window.TransitChart().Entry.TimeText.str()); });
  QTest::mousePress(button, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 3, DialogPatienceMs);
  QTest::mouseRelease(button, Qt::LeftButton);
  ASSERT_GE(times.size(), 3u);
  const std::vector<std::string> firstThree(times.begin(), times.begin() + 3);
  EXPECT_EQ(firstThree, (std::vector<std::string>{"10.06.07", "10.07.07", "10.08.07"}));
  // Let go, it stops: the release adds the last step, nothing comes after.
  const std::string released = window.TransitChart().Entry.TimeText.str();
  EXPECT_EQ(released, times.back());
  QTest::qWait(3 * button->autoRepeatInterval());
  EXPECT_EQ(window.TransitChart().Entry.TimeText.str(), released);
  QObject::disconnect(record);
  window.hide();
}

TEST_F(MainWindowTest, ANeverCastTransitStartsFromNowAtTheLastPlaceOrBangkok) {
  ChartEntry = TChartEntry{};
  window.Clock = [] { return QDateTime(QDate(2025, 1, 1), QTime(0, 30, 0), Qt::UTC); };
  window.StepBar->Forward[Index(StepUnit::Minute)]->trigger();
  const TChartEntry& e = window.TransitChart().Entry;
  EXPECT_TRUE(window.TransitChart().Computed);
  EXPECT_EQ(e.DateText.str(), "01/01/2568");
  EXPECT_EQ(e.TimeText.str(), " 7.31.00");  // 00:30 UT is 07:30 in Bangkok, and a minute on
  EXPECT_EQ(e.ZoneText.str(), "7.00H");
  EXPECT_EQ(e.Place.str(), "กรุงเทพฯ");
  EXPECT_EQ(window.trdate->text().contains("2568"), true);

  // Now, at the transit chart's own place and zone.
  window.Clock = [] { return QDateTime(QDate(2025, 6, 1), QTime(12, 0, 0), Qt::UTC); };
  window.StepBar->Now->trigger();
  EXPECT_EQ(window.TransitChart().Entry.DateText.str(), "01/06/2568");
  EXPECT_EQ(window.TransitChart().Entry.TimeText.str(), "19.00.00");
  EXPECT_TRUE(recorded.errors.empty());
}

TEST_F(MainWindowTest, TheNextTransitTakesThePlaceLastEntered) {
  CastNatal();  // the dialog's place: Bangkok in zone 105.00E
  TMainForm fresh(TestEphemeris());
  fresh.GreetOnFirstActivation = false;
  fresh.Clock = [] { return QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0), Qt::UTC); };
  fresh.StepBar->Now->trigger();
  EXPECT_EQ(fresh.TransitChart().Entry.ZoneText.str(), "105.00E");
  EXPECT_EQ(fresh.TransitChart().Entry.TimeText.str(), " 7.00.00");
}

// The almanac: the month of the transit chart, a double click casts the
// transit at the row's moment, the list saved as UTF-8 text.
TEST_F(MainWindowTest, TheAlmanacListsCastsAndSaves) {
  CastTransit();
  QTemporaryDir dir;
  const QString path = dir.filePath("almanac.txt");
  bool ran = false;
  window.RunAlmanacDialog = [&](QDialog& d) {
    ran = true;
    auto& dialog = static_cast<TAlmanacForm&>(d);
    EXPECT_EQ(dialog.EditFrom->text(), "01/01/2567");
    EXPECT_EQ(dialog.EditTo->text(), "31/01/2567");
    ASSERT_GT(dialog.Grid->rowCount(), 15);
    ASSERT_EQ(dialog.Grid->rowCount(), static_cast<int>(dialog.Events().size()));

    // The row of the Sun's entry into มกร (mid-January 2024).
    int row = -1;
    for (int r = 0; r < dialog.Grid->rowCount(); ++r)
      if (dialog.Grid->item(r, 2)->text() == QString::fromUtf8("อาทิตย์") &&
          dialog.Grid->item(r, 3)->text() == QString::fromUtf8("ย้ายราศี"))
        row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(dialog.Grid->item(row, 4)->text(), QString::fromUtf8("มกร"));
    emit dialog.Grid->cellDoubleClicked(row, 0);
    const TChartWin& t = window.TransitChart();
    EXPECT_EQ(Q(t.Entry.DateText.str()), dialog.Grid->item(row, 0)->text());
    EXPECT_EQ(Q(t.Entry.TimeText.str()), dialog.Grid->item(row, 1)->text());
    EXPECT_EQ(SignOf(t.Bodies[Sun].Sidereal), 9);  // มกร, already entered

    dialog.AskSavePath = [&] { return path; };
    dialog.BtnSave->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("ปฏิทินโหร 01/01/2567 - 31/01/2567\n")));
    EXPECT_EQ(text.count('\n'), 4 + dialog.Grid->rowCount());

    // A range that ends before it begins is refused in Thai; the list stays.
    const int rows = dialog.Grid->rowCount();
    dialog.EditTo->setText("01/12/2566");
    dialog.BtnList->click();
    ASSERT_EQ(recorded.errors.size(), 1u);
    EXPECT_TRUE(recorded.errors[0].contains(QString::fromUtf8("อยู่ก่อนวันเริ่มต้น"))) << recorded.errors[0].toStdString();
    EXPECT_EQ(dialog.Grid->rowCount(), rows);

    // Only the moons, with the lagna of each day added.
    dialog.EditTo->setText("03/01/2567");
    dialog.CheckIngress->setChecked(false);
    dialog.CheckStation->setChecked(false);
    dialog.CheckLagna->setChecked(true);
    dialog.BtnList->click();
    int lagna = 0;
    for (const auto& e : dialog.Events()) lagna += e.kind == EventKind::Lagna;
    EXPECT_GE(lagna, 36);  // three days of twelve or thirteen entries
    EXPECT_EQ(static_cast<int>(dialog.Events().size()), lagna);  // no moon on 1 to 3 January 2024
  };
  window.MnAlmanac->trigger();
  EXPECT_TRUE(ran);
}

// The dates of the range: a day or month of one digit is taken, a day
// that does not exist is told as such (February 2025, 2568, has 28 days).
TEST_F(MainWindowTest, TheAlmanacTakesShortDatesAndTellsADayThatDoesNotExist) {
  TChartEntry place{"จร", "15/02/2568", "12.00.00", "13.45N", "7.00H", "100.30E", "กรุงเทพฯ"};
  TAlmanacForm dialog(&window, TestEphemeris(), place, NodeChoice::True);
  dialog.EditFrom->setText("1/2/2568");
  dialog.EditTo->setText("3/2/2568");
  dialog.BtnList->click();
  EXPECT_TRUE(recorded.errors.empty()) << (recorded.errors.empty() ? "" : recorded.errors[0].toStdString());
  EXPECT_EQ(dialog.EditFrom->text(), "01/02/2568");
  EXPECT_EQ(dialog.EditTo->text(), "03/02/2568");

  dialog.EditFrom->setText("31/02/2568");
  dialog.BtnList->click();
  ASSERT_EQ(recorded.errors.size(), 1u);
  const QString error = recorded.errors[0];
  EXPECT_TRUE(error.contains(QString::fromUtf8("31/02/2568"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8("ไม่มีจริง"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::fromUtf8("28 วัน"))) << error.toStdString();
  EXPECT_FALSE(error.contains(QString::fromUtf8("ไม่อยู่ในรูปแบบ"))) << error.toStdString();
}

// Los Angeles, whose clocks went from PST (UTC−8) to PDT (UTC−7) at 02:00
// on Sunday 10 March 2024, 10:00 UT (the second Sunday of March: the
// Energy Policy Act of 2005, as tzdata's America/Los_Angeles has it). A
// chart kept with that zone name gets an almanac whose every row is in the
// clocks of its own instant, and a double click casts at that instant.
TEST_F(MainWindowTest, TheAlmanacShowsEachRowInTheClocksOfItsInstant) {
  TChartEntry place;
  place.Name = "จร";
  place.DateText = "15/03/2567";
  place.TimeText = "12.00.00";
  place.ZoneText = "-7.00H";
  place.ZoneName = "America/Los_Angeles";
  place.LatText = "34.03N";
  place.LongText = "118.15W";
  place.Place = "Los Angeles";
  TAlmanacForm dialog(&window, TestEphemeris(), place, NodeChoice::True);
  EXPECT_TRUE(dialog.PlaceLabel->text().contains("America/Los_Angeles"));
  const double change = 2460379.5 + 10.0 / 24.0;  // 10 March 2024, 10:00 UT
  int before = 0, after = 0;
  for (int r = 0; r < dialog.Grid->rowCount(); ++r) {
    const AlmanacEvent& e = dialog.Events()[static_cast<std::size_t>(r)];
    const bool summer = e.jdUt >= change;
    (summer ? after : before) += 1;
    const AlmanacClock t = LocalClock(e.jdUt, summer ? -7.0 : -8.0, RoundsUp(e));
    EXPECT_EQ(dialog.Grid->item(r, 0)->text(), Q(LocalDateText(t))) << r;
    EXPECT_EQ(dialog.Grid->item(r, 1)->text(), Q(LocalTimeText(t))) << r;
    const TChartEntry entry = dialog.EntryOfRow(r);
    EXPECT_EQ(entry.ZoneText.str(), summer ? "-7.00H" : "-8.00H") << r;
    // The heading gives the zone of the chart's date (-7.00H, PDT); a row
    // in other clocks shows its zone, the first after a change marked.
    const QString zoneCell = dialog.Grid->item(r, 5)->text();
    if (summer) {
      EXPECT_EQ(zoneCell, before > 0 && after == 1 ? QString::fromUtf8("เปลี่ยนเป็น -7.00H") : QString()) << r;
    } else {
      EXPECT_EQ(zoneCell, QStringLiteral("-8.00H")) << r;
    }
    EXPECT_EQ(entry.TimeText.str(), LocalTimeText(t)) << r;
  }
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
  SaveShot(dialog, "almanac-los-angeles");
  // The first day starts at its midnight of PST, 08:00 UT: nothing earlier.
  ASSERT_FALSE(dialog.Events().empty());
  EXPECT_GE(dialog.Events().front().jdUt, 2460370.5 + 8.0 / 24.0);
  EXPECT_LT(dialog.Events().back().jdUt, 2460401.5 + 7.0 / 24.0);  // 1 April 00:00 PDT
  EXPECT_TRUE(recorded.errors.empty());
}

}  // namespace
}  // namespace tavorin::test
