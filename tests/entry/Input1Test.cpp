// SPDX-License-Identifier: AGPL-3.0-or-later
// The chart data dialog driven through its widgets: typing, clicking and
// Enter/Escape, with ChartEntry compared byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendar>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>
#include <tuple>

#include "CHDATA.h"
#include "EntryTestSupport.h"
#include "Input1.h"

namespace tavorin {
namespace {

using test::JanuarySeventh;
using test::U;

class Input1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Something to tell an untouched record from a rewritten one.
    ChartEntry = TChartEntry{"ก่อน", "01/02/2500", "12.00.00", "1.00N", "7.00H", "2.00E", "เดิม"};
    saved_ = ChartEntry;
  }
  std::unique_ptr<TNew1> Open(const QDateTime& now = JanuarySeventh) {
    auto dlg = std::make_unique<TNew1>(nullptr, now);
    dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    return dlg;
  }
  static void Type(QSpinBox* spin, const QString& text) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
  }
  static void PressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  // A click on the round indicator at the button's left.
  static void Click(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
  TChartEntry saved_;
};

TEST_F(Input1Test, ConfirmingAtOnceWritesThisMomentAtTheDefaultPlace) {
  auto dlg = Open();
  PressEnter(dlg->Edit1);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ChartEntry.Name.str(), "ดวงจรขณะนี้");
  EXPECT_EQ(ChartEntry.DateText.str(), "07/01/2567");
  EXPECT_EQ(ChartEntry.TimeText.str(), " 9.05.07");
  EXPECT_EQ(ChartEntry.ZoneText.str(), "105.00E");
  EXPECT_EQ(ChartEntry.LatText.str(), "13.45N");
  EXPECT_EQ(ChartEntry.LongText.str(), "100.30E");
  EXPECT_EQ(ChartEntry.Place.str(), "กรุงเทพฯ");
}

TEST_F(Input1Test, OpensOnTheGivenMoment) {
  auto dlg = Open();
  EXPECT_EQ(dlg->windowTitle(), U("ข้อมูลดวงชะตา"));
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2024, 1, 7));
  EXPECT_EQ(dlg->BESpin->value(), 2567);
  EXPECT_EQ(dlg->TabSet1->currentIndex(), 0);
  EXPECT_EQ(dlg->Label8->text(), U("(ค.ศ. 2024)"));
  EXPECT_EQ(Input1::CEYearText, QStringLiteral("2024"));
  EXPECT_EQ(Input1::BESpinYear, 2567);
  EXPECT_EQ(dlg->HoSpin->value(), 9);
  EXPECT_EQ(dlg->MinSpin->value(), 5);
  EXPECT_EQ(dlg->SecSpin->value(), 7);
  EXPECT_TRUE(dlg->RadioButton1->isChecked() && dlg->RadioButton3->isChecked() && dlg->RadioButton5->isChecked());
  EXPECT_FALSE(dlg->CheckBox1->isChecked());
  EXPECT_EQ(dlg->Calendar1->firstDayOfWeek(), Qt::Sunday);
  EXPECT_TRUE(dlg->BitBtn1->isDefault());
  EXPECT_EQ(dlg->focusWidget(), dlg->Edit1);
  const QStringList months = {U("มกราคม"), U("กุมภาพันธ์"), U("มีนาคม"),  U("เมษายน"),  U("พฤษภาคม"),   U("มิถุนายน"),
                              U("กรกฎาคม"), U("สิงหาคม"),    U("กันยายน"), U("ตุลาคม"), U("พฤศจิกายน"), U("ธันวาคม")};
  ASSERT_EQ(dlg->TabSet1->count(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(dlg->TabSet1->tabText(i), months[i]);
  EXPECT_EQ(dlg->Edit1->toolTip(), U("ไม่เกิน 30 ตัวอักษร"));
  EXPECT_EQ(dlg->Calendar1->toolTip(), U("คลิกช่องวันที่ที่ต้องการ"));
  EXPECT_EQ(dlg->TabSet1->toolTip(), U("ปุ่มด้านขวาใช้เลื่อนหาชื่อเดือนได้ หมุนล้อเมาส์หรือกด Page Up/Page Down เพื่อเลื่อนเดือน"));
  // A whole month of tabs does not fit: the scroll buttons reach the rest.
  EXPECT_TRUE(dlg->TabSet1->usesScrollButtons());
  EXPECT_FALSE(dlg->TabSet1->findChildren<QToolButton*>().isEmpty());
}

TEST_F(Input1Test, Ranges) {
  auto dlg = Open();
  struct Case {
    const char* name;
    QSpinBox* spin;
    int min, max;
  } cases[] = {
      {"HoSpin", dlg->HoSpin, 0, 23},       {"MinSpin", dlg->MinSpin, 0, 59},       {"SecSpin", dlg->SecSpin, 0, 59},
      {"SpinEdit5", dlg->SpinEdit5, 0, 180}, {"SpinEdit6", dlg->SpinEdit6, 0, 59},   {"SpinEdit7", dlg->SpinEdit7, 0, 90},
      {"SpinEdit8", dlg->SpinEdit8, 0, 59},  {"SpinEdit9", dlg->SpinEdit9, 0, 180},  {"SpinEdit10", dlg->SpinEdit10, 0, 59},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.spin->minimum(), c.min) << c.name;
    EXPECT_EQ(c.spin->maximum(), c.max) << c.name;
  }
  EXPECT_LE(dlg->BESpin->minimum(), -99999);
  EXPECT_GE(dlg->BESpin->maximum(), 99999);
  EXPECT_EQ(dlg->Edit2->maxLength(), 30);
  // The arrows stop at the bound.
  dlg->SecSpin->setValue(59);
  dlg->SecSpin->stepUp();
  EXPECT_EQ(dlg->SecSpin->value(), 59);
}

TEST_F(Input1Test, MidnightIsWrittenWithALeadingBlank) {
  auto dlg = Open(QDateTime(QDate(2024, 1, 7), QTime(0, 0, 0)));
  PressEnter(dlg->Edit1);
  EXPECT_EQ(ChartEntry.TimeText.str(), " 0.00.00");
}

TEST_F(Input1Test, TypedValuesAreWritten) {
  auto dlg = Open();
  dlg->Edit1->setFocus();
  dlg->Edit1->selectAll();
  test::TypeText(dlg->Edit1, U("นายทดสอบ"));
  Type(dlg->HoSpin, "14");
  Type(dlg->MinSpin, "30");
  Type(dlg->SecSpin, "0");
  Type(dlg->SpinEdit7, "6");
  Type(dlg->SpinEdit8, "27");
  Click(dlg->RadioButton4);
  Type(dlg->SpinEdit9, "98");
  Type(dlg->SpinEdit10, "4");
  Click(dlg->RadioButton6);
  Click(dlg->RadioButton2);
  dlg->Edit2->setFocus();
  dlg->Edit2->selectAll();
  test::TypeText(dlg->Edit2, U("ภูเก็ต"));
  QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ChartEntry, (TChartEntry{"นายทดสอบ", "07/01/2567", "14.30.00", "6.27S", "105.00W", "98.04W", "ภูเก็ต"}));
}

TEST_F(Input1Test, EachRadioPairIsAGroupOfItsOwn) {
  auto dlg = Open();
  Click(dlg->RadioButton4);
  EXPECT_FALSE(dlg->RadioButton3->isChecked());
  EXPECT_TRUE(dlg->RadioButton1->isChecked());
  EXPECT_TRUE(dlg->RadioButton5->isChecked());
  Click(dlg->RadioButton6);
  EXPECT_FALSE(dlg->RadioButton5->isChecked());
  EXPECT_TRUE(dlg->RadioButton4->isChecked());
  EXPECT_TRUE(dlg->RadioButton1->isChecked());
}

TEST_F(Input1Test, HoursModeConvertsTheZoneBothWays) {
  auto dlg = Open();
  QTest::mouseClick(dlg->CheckBox1, Qt::LeftButton);
  // 105 degrees east at 15 degrees to the hour is 7 hours; the range is
  // hours east -12..14, the range of the entry checks and the city list.
  EXPECT_EQ(dlg->SpinEdit5->value(), 7);
  EXPECT_EQ(dlg->SpinEdit5->minimum(), -12);
  EXPECT_EQ(dlg->SpinEdit5->maximum(), 14);
  EXPECT_FALSE(dlg->RadioButton1->isEnabled());
  EXPECT_FALSE(dlg->RadioButton2->isEnabled());
  EXPECT_TRUE(dlg->RadioButton1->isChecked()) << "greyed, not cleared";
  EXPECT_EQ(dlg->SpinEdit6->maximum(), 59);
  PressEnter(dlg->Edit1);
  EXPECT_EQ(ChartEntry.ZoneText.str(), "7.00H");

  auto again = Open();
  QTest::mouseClick(again->CheckBox1, Qt::LeftButton);
  QTest::mouseClick(again->CheckBox1, Qt::LeftButton);
  EXPECT_EQ(again->SpinEdit5->value(), 105);
  EXPECT_EQ(again->SpinEdit5->minimum(), 0);
  EXPECT_EQ(again->SpinEdit5->maximum(), 180);
  EXPECT_TRUE(again->RadioButton1->isEnabled());
  EXPECT_TRUE(again->RadioButton2->isEnabled());
  PressEnter(again->Edit1);
  EXPECT_EQ(ChartEntry.ZoneText.str(), "105.00E");
}

TEST_F(Input1Test, AZoneThatMakesNoWholeMinuteStaysInDegrees) {
  test::ErrorRecorder errors;
  auto dlg = Open();
  Type(dlg->SpinEdit6, "31");  // 105.31E: 6331 minutes of arc, not a multiple of 15
  QTest::mouseClick(dlg->CheckBox1, Qt::LeftButton);
  EXPECT_FALSE(dlg->CheckBox1->isChecked());
  EXPECT_EQ(dlg->SpinEdit5->value(), 105);
  EXPECT_EQ(dlg->SpinEdit6->value(), 31);
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_TRUE(errors.messages[0].contains(QStringLiteral("105.31E"))) << errors.messages[0].toStdString();
}

TEST_F(Input1Test, NegativeHoursWithMinutes) {
  auto dlg = Open();
  QTest::mouseClick(dlg->CheckBox1, Qt::LeftButton);
  Type(dlg->SpinEdit5, "-5");
  Type(dlg->SpinEdit6, "30");
  PressEnter(dlg->SpinEdit6);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ChartEntry.ZoneText.str(), "-5.30H");
  // Leaving the hours mode: -5.30H is 82 degrees 30 west (5.5 x 15).
  auto again = Open();
  QTest::mouseClick(again->CheckBox1, Qt::LeftButton);
  Type(again->SpinEdit5, "-5");
  Type(again->SpinEdit6, "30");
  QTest::mouseClick(again->CheckBox1, Qt::LeftButton);
  EXPECT_EQ(again->SpinEdit5->value(), 82);
  EXPECT_EQ(again->SpinEdit6->value(), 30);
  EXPECT_TRUE(again->RadioButton2->isChecked());
}

// An entry the cast would refuse is told with the dialog still open: the
// bad field is marked and takes the focus, everything typed stays, and
// ChartEntry is not written; once mended, OK closes.
TEST_F(Input1Test, ABadEntryIsToldWhileTheDialogStaysOpen) {
  test::ErrorRecorder errors;
  auto dlg = Open();
  dlg->Edit1->setText(U("นายทดสอบ"));
  Type(dlg->SpinEdit7, "90");
  Type(dlg->SpinEdit8, "30");  // 90.30N: beyond the pole
  dlg->BitBtn1->click();
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_NE(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ChartEntry, saved_);
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_TRUE(errors.messages[0].contains(QStringLiteral("90.30N"))) << errors.messages[0].toStdString();
  EXPECT_TRUE(errors.messages[0].contains(U("เกิน 90 องศา"))) << errors.messages[0].toStdString();
  EXPECT_EQ(dlg->Edit1->text(), U("นายทดสอบ"));
  EXPECT_EQ(dlg->SpinEdit7->value(), 90);
  EXPECT_EQ(dlg->SpinEdit8->value(), 30);
  EXPECT_FALSE(dlg->SpinEdit7->styleSheet().isEmpty()) << "the latitude is marked";
  EXPECT_TRUE(dlg->SpinEdit9->styleSheet().isEmpty()) << "the longitude is not";
  EXPECT_EQ(dlg->focusWidget(), dlg->SpinEdit7);

  Type(dlg->SpinEdit8, "0");
  dlg->BitBtn1->click();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ChartEntry.LatText.str(), "90.00N");
  EXPECT_EQ(ChartEntry.Name.str(), "นายทดสอบ");
  EXPECT_TRUE(dlg->SpinEdit7->styleSheet().isEmpty());
}

// Page Up/Down in the calendar and the wheel over the tabs step the month
// and carry the year; before 2484 the Thai year began on 1 April, so March
// 2482 is followed by April 2483 (both 1940).
TEST_F(Input1Test, MonthStepsCarryTheYear) {
  auto dlg = Open();  // January 2567 (2024)
  auto* view = dlg->Calendar1->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view, Qt::Key_PageUp);
  EXPECT_EQ(dlg->BESpin->value(), 2566);
  EXPECT_EQ(dlg->TabSet1->currentIndex(), 11);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2023, 12, 7));
  EXPECT_EQ(dlg->Label8->text(), U("(ค.ศ. 2023)"));
  QWheelEvent down(QPointF(5, 5), dlg->TabSet1->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(dlg->TabSet1, &down);
  QApplication::sendEvent(dlg->TabSet1, &down);
  EXPECT_EQ(dlg->BESpin->value(), 2567);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2024, 2, 7));

  dlg->BESpin->setValue(2482);
  dlg->TabSet1->setCurrentIndex(2);
  ASSERT_EQ(dlg->Label8->text(), U("(ค.ศ. 1940)"));
  QTest::keyClick(view, Qt::Key_PageDown);
  EXPECT_EQ(dlg->BESpin->value(), 2483);
  EXPECT_EQ(dlg->TabSet1->currentIndex(), 3);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(1940, 4, 7));
}

TEST_F(Input1Test, EraRuleOnTheMonthTabs) {
  struct Case {
    const char* year;
    int tab;
    const char* caption;
  } cases[] = {
      // Before 2484 the Thai year began on 1 April.
      {"2483", 1, "(ค.ศ. 1941)"}, {"2483", 3, "(ค.ศ. 1940)"}, {"2484", 1, "(ค.ศ. 1941)"},
      {"2484", 3, "(ค.ศ. 1941)"}, {"2480", 3, "(ค.ศ. 1937)"}, {"2480", 1, "(ค.ศ. 1938)"},
  };
  for (const auto& c : cases) {
    auto dlg = Open();
    Type(dlg->BESpin, c.year);
    dlg->TabSet1->setCurrentIndex(c.tab);
    EXPECT_EQ(dlg->Label8->text(), U(c.caption)) << c.year << " tab " << c.tab;
    EXPECT_EQ(dlg->Calendar1->selectedDate().month(), c.tab + 1);
    EXPECT_EQ(QString::number(dlg->Calendar1->selectedDate().year()), Input1::CEYearText);
    PressEnter(dlg->Edit1);
    EXPECT_EQ(ChartEntry.DateText.str(), "07/" + std::string(c.tab == 1 ? "02" : "04") + "/" + c.year);
  }
}

TEST_F(Input1Test, AClickOnAMonthTab) {
  auto dlg = Open();
  Type(dlg->BESpin, "2480");
  EXPECT_EQ(dlg->Label8->text(), U("(ค.ศ. 1938)")) << "January of 2480";
  QTest::mouseClick(dlg->TabSet1, Qt::LeftButton, {}, dlg->TabSet1->tabRect(1).center());
  EXPECT_EQ(dlg->TabSet1->currentIndex(), 1);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(1938, 2, 7));
  // Changing the year keeps the month and applies the rule for it.
  Type(dlg->BESpin, "2483");
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(1941, 2, 7));
  dlg->BESpin->stepUp();
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(1941, 2, 7)) << "2484 began on 1 January 1941";
  dlg->BESpin->stepUp();
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(1942, 2, 7));
}

TEST_F(Input1Test, AFiveDigitYearIsWrittenWithItsFirstFourDigits) {
  auto dlg = Open();
  dlg->BESpin->setValue(12345);
  // The calendar cannot show 11802 and keeps its year.
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2024, 1, 7));
  EXPECT_EQ(dlg->Label8->text(), U("(ค.ศ. 2024)"));
  PressEnter(dlg->BESpin);
  EXPECT_EQ(ChartEntry.DateText.str(), "07/01/1234");

  // Typed, the year passes through 1, 12, 123 and 1234 on the way; the
  // calendar shows the last of them it can (1234 is 692 in January).
  auto typed = Open();
  Type(typed->BESpin, "12345");
  EXPECT_EQ(typed->BESpin->value(), 12345);
  // (692 is before the Gregorian reform: the calendar shows it as Julian.)
  const QCalendar::YearMonthDay shown = typed->Calendar1->calendar().partsFromDate(typed->Calendar1->selectedDate());
  EXPECT_EQ(std::tie(shown.year, shown.month, shown.day), std::make_tuple(692, 1, 7));
  EXPECT_EQ(typed->Label8->text(), U("(ค.ศ. 692 จูเลียน)"));
  PressEnter(typed->BESpin);
  EXPECT_EQ(ChartEntry.DateText.str(), "07/01/1234");
}

// Year 0 lies before the era: told with the dialog open, nothing written.
TEST_F(Input1Test, AnEmptyYearReadsAsZero) {
  test::ErrorRecorder errors;
  auto dlg = Open();
  dlg->BESpin->setFocus();
  dlg->BESpin->selectAll();
  QTest::keyClick(dlg->BESpin, Qt::Key_Delete);
  PressEnter(dlg->BESpin);
  EXPECT_NE(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(Input1::BESpinYear, 0);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2024, 1, 7)) << "the calendar keeps its year";
  EXPECT_EQ(ChartEntry, saved_);
  ASSERT_EQ(errors.messages.size(), 1);
  EXPECT_TRUE(errors.messages[0].contains(QStringLiteral("07/01/   0"))) << errors.messages[0].toStdString();
}

TEST_F(Input1Test, ADayTheNewMonthLacksBecomesItsLastDay) {
  auto dlg = Open(QDateTime(QDate(2024, 1, 31), QTime(12, 0)));
  dlg->TabSet1->setCurrentIndex(1);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2024, 2, 29));
  Type(dlg->BESpin, "2568");
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2025, 2, 28));
  EXPECT_EQ(dlg->Label8->text(), U("(ค.ศ. 2025)"));
  dlg->TabSet1->setCurrentIndex(3);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2025, 4, 28));
  PressEnter(dlg->Edit1);
  EXPECT_EQ(ChartEntry.DateText.str(), "28/04/2568");
}

// The calendar's view and the cell that shows `day` of the shown month.
QModelIndex DayCell(QCalendarWidget* cal, int day) {
  auto* view = cal->findChild<QTableView*>();
  auto* model = view->model();
  for (int r = 1; r < model->rowCount(); ++r)
    for (int c = 0; c < model->columnCount(); ++c) {
      const QModelIndex i = model->index(r, c);
      // Days of the neighbouring months stand in the first and last rows.
      const bool lead = r == 1 && model->data(i).toInt() > 7;
      const bool trail = r >= 5 && model->data(i).toInt() < 15;
      if (model->data(i).toInt() == day && !lead && !trail) return i;
    }
  return {};
}

TEST_F(Input1Test, AClickOnADayChangesOnlyTheDay) {
  auto dlg = Open();
  auto* view = dlg->Calendar1->findChild<QTableView*>();
  const QModelIndex cell = DayCell(dlg->Calendar1, 23);
  ASSERT_TRUE(cell.isValid());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2024, 1, 23));
  EXPECT_EQ(dlg->TabSet1->currentIndex(), 0);
  EXPECT_EQ(dlg->BESpin->value(), 2567);
  // Enter in the calendar is OK, as anywhere in the dialog.
  PressEnter(view);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ChartEntry.DateText.str(), "23/01/2567");
}

TEST_F(Input1Test, TheCalendarCannotLeaveTheMonthOfTheTabs) {
  auto dlg = Open(QDateTime(QDate(2024, 1, 31), QTime(12, 0)));
  auto* view = dlg->Calendar1->findChild<QTableView*>();
  view->setFocus();
  // The arrows and Home/End stay in the month (Page Up/Down step it with
  // the tabs: MonthStepsCarryTheYear).
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End}) QTest::keyClick(view, key);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(2024, 1, 31));
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Up}) QTest::keyClick(view, key);
  EXPECT_EQ(dlg->Calendar1->selectedDate().month(), 1);
  EXPECT_EQ(dlg->Calendar1->selectedDate().year(), 2024);
  // A greyed day of February is no way out either.
  const QModelIndex first = view->model()->index(view->model()->rowCount() - 1, 6);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
  EXPECT_EQ(dlg->Calendar1->selectedDate().month(), 1);
  EXPECT_EQ(dlg->TabSet1->currentIndex(), 0);
}

TEST_F(Input1Test, CancelEscapeAndTheCloseBoxLeaveTheRecordUnchanged) {
  const char* ways[] = {"Cancel", "Escape", "Escape in the calendar", "close box"};
  for (const char* way : ways) {
    auto dlg = Open();
    dlg->Edit1->setText(U("เปลี่ยนแล้ว"));
    Type(dlg->HoSpin, "3");
    if (way == ways[0]) QTest::mouseClick(dlg->BitBtn2, Qt::LeftButton);
    if (way == ways[1]) QTest::keyClick(dlg->HoSpin, Qt::Key_Escape);
    if (way == ways[2]) QTest::keyClick(dlg->Calendar1->findChild<QTableView*>(), Qt::Key_Escape);
    if (way == ways[3]) dlg->close();
    EXPECT_EQ(dlg->result(), QDialog::Rejected) << way;
    EXPECT_FALSE(dlg->isVisible()) << way;
    EXPECT_EQ(ChartEntry, saved_) << way;
  }
}

TEST_F(Input1Test, ThirtyFiveCharactersOfNameAreCutToThirty) {
  auto dlg = Open();
  dlg->Edit1->setFocus();
  dlg->Edit1->selectAll();
  test::TypeText(dlg->Edit1, U("ดวงกำเนิดของลูกพี่ลูกน้องคนโตสุดที่"));
  EXPECT_EQ(dlg->Edit1->text().size(), 35) << "the control itself has no limit";
  PressEnter(dlg->Edit1);
  EXPECT_EQ(ChartEntry.Name.str(), "ดวงกำเนิดของลูกพี่ลูกน้องคนโตส");
}

TEST_F(Input1Test, AnEmptyNameAndPlaceAreWrittenAsTheyAre) {
  auto dlg = Open();
  dlg->Edit1->clear();
  dlg->Edit2->clear();
  PressEnter(dlg->Edit2);
  EXPECT_EQ(ChartEntry.Name.str(), "");
  EXPECT_EQ(ChartEntry.Place.str(), "");
}

TEST_F(Input1Test, FocusOrder) {
  auto dlg = Open();
  const QList<QWidget*> expected = {
      dlg->Edit1,        dlg->Calendar1,    dlg->BESpin,       dlg->HoSpin,       dlg->MinSpin,      dlg->SecSpin,
      dlg->SpinEdit5,    dlg->SpinEdit6,    dlg->SpinEdit7,    dlg->SpinEdit8,    dlg->SpinEdit9,    dlg->SpinEdit10,
      dlg->RadioButton1, dlg->RadioButton2, dlg->RadioButton3, dlg->RadioButton4, dlg->RadioButton5, dlg->RadioButton6,
      dlg->BitBtn1,      dlg->BitBtn2,      dlg->Button1,      dlg->Edit2,        dlg->CheckBox1};
  QList<QWidget*> chain;
  for (QWidget* w = dlg->Edit1; chain.size() < expected.size();) {
    chain.push_back(w);
    do {
      w = w->nextInFocusChain();
    } while (!expected.contains(w));
  }
  EXPECT_EQ(chain, expected);
  EXPECT_EQ(dlg->TabSet1->focusPolicy(), Qt::NoFocus);
}

TEST_F(Input1Test, ShowChartDataGivesBackTheEntry) {
  const TChartEntry entries[] = {
      {"ทดสอบ", "29/02/2567", "14.30.15", "6.27S", "-5.30H", "75.00W", "ที่ไหนสักแห่ง"},
      {"", "15/02/2483", " 0.00.00", "90.00N", "75.15W", "180.00E", ""},
      {"ดวงจรขณะนี้", "07/01/2567", " 9.05.07", "13.45N", "105.00E", "100.30E", "กรุงเทพฯ"},
  };
  for (const auto& entry : entries) {
    auto dlg = Open();
    dlg->ShowChartData(entry);
    PressEnter(dlg->Edit1);
    EXPECT_EQ(ChartEntry, entry) << entry.DateText.str();
  }
  auto dlg = Open();
  dlg->ShowChartData(entries[1]);
  EXPECT_EQ(dlg->Calendar1->selectedDate(), QDate(1941, 2, 15));
  EXPECT_EQ(dlg->TabSet1->currentIndex(), 1);
  EXPECT_EQ(dlg->Label8->text(), U("(ค.ศ. 1941)"));
  EXPECT_FALSE(dlg->CheckBox1->isChecked());
  EXPECT_TRUE(dlg->RadioButton2->isChecked());
}

}  // namespace
}  // namespace tavorin

namespace tavorin {
namespace {

class Input1CalendarTest : public Input1Test {};

// Months before October 1582 show in the Julian calendar, which the chart
// reads them in: 1500 has a 29 February there (the Gregorian rule would
// skip it), the caption says so, and OK writes the day chosen. October
// 1582 and later are Gregorian: 1700 has no 29 February.
TEST_F(Input1CalendarTest, MonthsBeforeTheReformShowInTheJulianCalendar) {
  struct Case {
    const char* yearBE;  // January to March up to 2483: the Christian year + 542
    int tab;
    bool julian;
    int lastDayOfFebruary;
    const char* caption;
  } cases[] = {
      {"2042", 1, true, 29, "(ค.ศ. 1500 จูเลียน)"},
      {"2242", 1, false, 28, "(ค.ศ. 1700)"},
  };
  for (const auto& c : cases) {
    auto dlg = Open();
    Type(dlg->BESpin, c.yearBE);
    dlg->TabSet1->setCurrentIndex(c.tab);
    EXPECT_EQ(dlg->Calendar1->calendar().isGregorian(), !c.julian) << c.yearBE;
    EXPECT_EQ(dlg->Label8->text(), U(c.caption));
    const QCalendar::YearMonthDay last = dlg->Calendar1->calendar().partsFromDate(dlg->Calendar1->maximumDate());
    EXPECT_EQ(last.day, c.lastDayOfFebruary) << c.yearBE;
    dlg->Calendar1->setSelectedDate(dlg->Calendar1->maximumDate());
    PressEnter(dlg->Edit1);
    EXPECT_EQ(ChartEntry.DateText.str(), std::to_string(c.lastDayOfFebruary) + "/02/" + c.yearBE);
  }
  // 4 October 1582 (Julian) and the next day, 15 October (Gregorian).
  auto dlg = Open();
  Type(dlg->BESpin, "2125");
  dlg->TabSet1->setCurrentIndex(8);
  EXPECT_FALSE(dlg->Calendar1->calendar().isGregorian()) << "September 1582";
  dlg->TabSet1->setCurrentIndex(9);
  EXPECT_TRUE(dlg->Calendar1->calendar().isGregorian()) << "October 1582";
  EXPECT_EQ(dlg->Label8->text(), U("(ค.ศ. 1582)"));
  EXPECT_FALSE(dlg->Label8->toolTip().isEmpty());
}

// The month tabs show whole captions only: a tab that scrolling leaves
// partly outside the room beside the scroll buttons is not drawn, so its
// visible piece is bare bar. Every month is tried as the current one,
// which scrolls the bar both ways.
TEST_F(Input1CalendarTest, TheMonthTabsShowWholeCaptionsOnly) {
  auto dlg = Open();
  TMonthTabs* tabs = dlg->TabSet1;
  const QRect room = tabs->TabRoom();
  ASSERT_LT(room.width(), tabs->width()) << "the scroll buttons take their place";
  const auto check = [&](const std::string& when) -> int {
    QApplication::processEvents();
    const QImage bar = tabs->grab().toImage();
    const QRgb bare = bar.pixel(room.left(), 0);
    int cut = 0;
    for (int i = 0; i < tabs->count(); ++i) {
      QRect tab = tabs->tabRect(i) & room;
      if (tab.isEmpty()) continue;
      if (tabs->IsTabShown(i)) {
        EXPECT_TRUE(room.contains(tabs->tabRect(i))) << when << " tab " << i;
        continue;
      }
      ++cut;
      // The selected tab's frame may reach a few pixels over its neighbours.
      tab.adjust(4, 0, -4, 0);
      int drawn = 0;
      for (int y = tab.top(); y <= tab.bottom(); ++y)
        for (int x = tab.left(); x <= tab.right(); ++x) drawn += bar.pixel(x, y) != bare;
      EXPECT_EQ(drawn, 0) << when << ": pixels of the cut tab " << i << " drawn";
    }
    EXPECT_TRUE(tabs->IsTabShown(tabs->currentIndex())) << when;
    return cut;
  };
  int cutSeen = 0;
  for (int m = 0; m < 12; ++m) {
    tabs->setCurrentIndex(m);
    cutSeen += check("month " + std::to_string(m + 1));
  }
  EXPECT_GT(cutSeen, 0) << "no month left a tab cut: the test shows nothing";
  // A click on the bare piece of a cut tab chooses nothing.
  for (int i = 0; i < tabs->count(); ++i) {
    const QRect piece = tabs->tabRect(i) & room;
    if (piece.isEmpty() || tabs->IsTabShown(i)) continue;
    const int before = tabs->currentIndex();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, piece.center());
    EXPECT_EQ(tabs->currentIndex(), before);
  }
}

}  // namespace
}  // namespace tavorin
