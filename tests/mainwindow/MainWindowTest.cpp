// SPDX-License-Identifier: AGPL-3.0-or-later
// The main window on the offscreen platform: start, casts, menu state and
// the node option (its options and dialogs: MainWindowOptionsTest.cpp).
#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <map>

#include "Aboutu.h"
#include "AppIdentity.h"
#include "CalendarPage.h"
#include "ChartTexts.h"
#include "MainWindowSupport.h"
#include "PeriodsPage.h"
#include "QtTestMain.h"
#include "StandardTable.h"
#include "UaskEnd.h"
#include "WheelView.h"

namespace tavorin::test {
namespace {

QStringList LabelTexts(const TMainForm& w, bool transit) {
  QStringList texts;
  const QLabel* natal[] = {w.LName, w.LDate, w.LTime, w.LTimeZone, w.LLatitude, w.LLongitude};
  const QLabel* tr[] = {w.trname, w.trdate, w.trtime, w.trtimezone, w.trlatitude, w.trlongitude};
  for (const QLabel* l : transit ? tr : natal) texts << l->text();
  return texts;
}

QStringList StartTexts(bool transit) {
  QStringList texts;
  for (const std::string& t : HeaderStartTexts(transit)) texts << Q(t);
  return texts;
}

QStringList Column(const TStringGrid* grid, int col) {
  QStringList cells;
  for (int r = 1; r < grid->RowCount(); ++r) cells << grid->Cell(col, r);
  return cells;
}

QStringList PositionColumn(const TChartWin& chart) {
  QStringList cells;
  for (int b = Ascendant; b <= Pluto; ++b) cells << Q(PositionText(chart, b));
  return cells;
}

const QStringList Empty13(13, QString());

// Enabled state of the items the menu-state rules govern.
struct MenuState {
  bool saveNatal, saveTransit, reloc1, reloc2, sompusFile, printSompus;
  bool operator==(const MenuState&) const = default;
};
MenuState MenuStateOf(const TMainForm& w) {
  return {w.SaveNatal->isEnabled(), w.SaveTransit->isEnabled(),  w.MnReloc1->isEnabled(),
          w.MnReloc2->isEnabled(),  w.MnSompusFile->isEnabled(), w.MnPrintSompus->isEnabled()};
}

// ----------------------------------------------------------------- start

TEST_F(MainWindowTest, StartsWithItsFormCaptionSizeAndPage) {
  EXPECT_EQ(window.windowTitle(), "Tavorin - โหราศาสตร์ไทยมาตรฐาน");
  // The form's 692 x 504 and one line of the Thai calendar under the header.
  EXPECT_EQ(window.centralWidget()->size(), QSize(692, 524));
  EXPECT_EQ(window.centralWidget()->minimumSize(), window.centralWidget()->maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_EQ(window.PageControl1->currentWidget(), window.TabSheet1);
  const QStringList pages = {"จักรราศีและสมผุส", "ตรียางค์, นวางค์, ฤกษ์", "การทำมุม"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(window.PageControl1->tabText(i), pages[i]);
}

TEST_F(MainWindowTest, StartsWithStartLabelsEmptyTablesAndNoChart) {
  EXPECT_EQ(LabelTexts(window, false), StartTexts(false));
  EXPECT_EQ(LabelTexts(window, true), StartTexts(true));

  const QStringList names = {"ลัคนา", "อาทิตย์", "จันทร์", "อังคาร", "พุธ",    "พฤหัส", "ศุกร์",
                             "เสาร์", "ราหู",   "เกตุ",  "มฤตยู",  "เนปจูน", "พลูโต"};
  EXPECT_EQ(window.StringGrid1->RowCount(), 14);
  EXPECT_EQ(window.StringGrid1->Cell(0, 0), "ดาว");
  EXPECT_EQ(window.StringGrid1->Cell(1, 0), "พื้นดวง");
  EXPECT_EQ(window.StringGrid1->Cell(2, 0), "ดวงจร");
  EXPECT_EQ(Column(window.StringGrid1, 0), names);
  EXPECT_EQ(Column(window.StringGrid1, 1), Empty13);
  EXPECT_EQ(Column(window.StringGrid1, 2), Empty13);

  // The other pages are made as they are first shown.
  for (const TLazyPage* page : std::initializer_list<const TLazyPage*>{
           window.TabSheet2, window.TabSheet3, window.TabSheet4, window.PeriodsPage, window.CalendarPage})
    EXPECT_FALSE(page->Built()) << page->objectName().toStdString();
  EXPECT_EQ(window.StringGrid2, nullptr);
  window.PageControl1->setCurrentWidget(window.TabSheet2);
  window.PageControl1->setCurrentWidget(window.TabSheet3);
  EXPECT_TRUE(window.TabSheet2->Built());
  EXPECT_FALSE(window.TabSheet4->Built());

  const QStringList standardHeader = {"ดาว", "สมผุส", "มาตรฐาน", "ตรียางค์", "ลูกพิษ", "นวางค์", "ฤกษ์", "หมวดฤกษ์"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(window.StringGrid2->Cell(c, 0), standardHeader[c]);
  EXPECT_EQ(Column(window.StringGrid2, 0), names);
  for (int c = 1; c < 8; ++c) EXPECT_EQ(Column(window.StringGrid2, c), Empty13) << "column " << c;

  for (const TStringGrid* grid : {window.StringGrid3, window.StringGrid4, window.StringGrid5}) {
    EXPECT_EQ(grid->RowCount(), 11) << grid->objectName().toStdString();
    const QStringList header = {"ดาว", "ทำมุม", "ดาว", "วังกะ"};
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(grid->Cell(c, 0), header[c]);
      EXPECT_EQ(Column(grid, c), QStringList(10, QString()));
    }
  }
  for (const QSpinBox* spin : {window.SpinEdit1, window.SpinEdit2, window.SpinEdit3}) {
    EXPECT_EQ(spin->value(), 3);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 3);
  }
  ASSERT_EQ(window.ComboBox1->count(), 2);
  EXPECT_EQ(window.ComboBox1->itemText(0), "ดวงกำเนิด - ดวงจร");
  EXPECT_EQ(window.ComboBox1->itemText(1), "ดวงจร - ดวงกำเนิด");
  EXPECT_EQ(window.ComboBox1->currentIndex(), 0);

  for (const TChartWin* chart : {&window.NatalChart(), &window.TransitChart()}) {
    EXPECT_FALSE(chart->Computed);
    EXPECT_FALSE(chart->Shown);
    EXPECT_EQ(chart->SignLayout, EmptyLayout());
  }
}

TEST_F(MainWindowTest, MenusCarryTheirItemsCaptionsAndStartStates) {
  struct Item {
    const char* menu;
    const char* name;
    const char* caption;
    bool enabled;
    int checked;  // -1: not a check item
  };
  const Item items[] = {
      {"Chart", "NewNatal", "ผูกดวงใหม่", true, -1},
      {"Chart", "OldNatal", "หาดวงจากไฟล์", true, -1},  // the collection: always
      {"Chart", "N9", "", true, -1},
      {"Chart", "MnReloc1", "เปลี่ยนสถานที่", false, -1},
      {"Chart", "SaveNatal", "บันทึกลงไฟล์", false, -1},
      {"Chart", "N3", "", true, -1},
      {"Chart", "Exit1", "E&xit", true, -1},
      {"Transit", "NewTransit", "ผูกดวงจรใหม่", true, -1},
      {"Transit", "OldTransit", "หาดวงจรจากไฟล์", true, -1},
      {"Transit", "N2", "", true, -1},
      {"Transit", "MnReloc2", "เปลี่ยนสถานที่", false, -1},
      {"Transit", "SaveTransit", "บันทึกลงไฟล์", false, -1},
      {"Transit", "NAlmanac", "", true, -1},
      {"Transit", "MnAlmanac", "ปฏิทินโหร...", true, -1},
      {"MnExport", "MnClipboard2", "คัดลอกภาพโปรแกรมไป Clipboard", true, -1},
      {"MnExport", "MnClipboard1", "คัดลอกภาพดวงไป Clipboard", true, -1},
      {"MnExport", "MnSaveBmp", "บันทึกภาพดวงลงไฟล์", true, -1},
      {"MnExport", "MnPrintChart", "พิมพ์ภาพดวง", true, -1},  // printing: always
      {"MnExport", "N4", "", true, -1},
      {"MnExport", "MnSompusFile", "บันทึกสมผุสลง Text File", false, -1},  // no chart yet
      {"MnExport", "MnPrintSompus", "พิมพ์สมผุสดวง", false, -1},
      {"MnExport", "MnPrintPeriods", "พิมพ์ดาวเสวยอายุ", true, -1},  // does nothing without a natal chart
      {"MnExport", "N15", "", true, -1},
      {"MnExport", "MnPrintSetup", "ปรับเครื่องพิมพ์", true, -1},
      {"Manage", "Correct", "แก้ไข/ลบข้อมูลดวงชะตา", true, -1},
      {"Manage", "MnCorrectCity", "แก้ไขข้อมูลจังหวัด/เมือง", true, -1},
      {"Manage", "N13", "", true, -1},
      {"Manage", "MnTrueNode", "ใช้ราหูจริงแทนราหูเฉลี่ย", true, 1},
      {"Manage", "MnSystem", "ระบบสมผุส", true, -1},
      {"MnSystem", "MnSystemLahiri", "นิรายนะ (ลาหิรี)", true, 1},
      {"MnSystem", "MnSystemSuriya", "สุริยยาตร์", true, 0},
      {"Manage", "MnHint", "แสดงคำแนะนำ", true, 1},
      {"Manage", "MnDateTime", "ตั้งวัน/เวลา", true, -1},
      {"Manage", "MnDayStart", "วันเริ่มทางโหราศาสตร์", true, -1},
      {"Manage", "MnHouseNames", "แสดงชื่อภพในจักรราศี", true, 0},
      {"MnDayStart", "MnDayStart6", "เริ่มวันเวลา ๖ นาฬิกา", true, 1},
      {"MnDayStart", "MnDayStartSunrise", "เริ่มวันเมื่อดวงอาทิตย์ขึ้น", true, 0},
      {"MnDayStart", "MnDayStartMidnight", "เริ่มวันเวลาเที่ยงคืน", true, 0},
      {"Manage", "N16", "", true, -1},
      {"Manage", "AboutM", "About", true, -1},
      {"PopupMenu1", "Pop1Clip", "คัดลอกภาพไป Clipboard", true, -1},
      {"PopupMenu1", "Pop1SaveBmp", "บันทึกภาพลงไฟล์", true, -1},
      {"PopupMenu1", "Pop1Print", "พิมพ์ภาพ", true, -1},
      {"PopupMenu2", "Pop2NewNatal", "ผูกดวงกำเนิดใหม่", true, -1},
      {"PopupMenu2", "Pop2OldNatal", "หาดวงกำเนิดจากไฟล์", true, -1},
      {"PopupMenu2", "N11", "", true, -1},
      {"PopupMenu2", "Pop2NewTransit", "ผูกดวงจรใหม่", true, -1},
      {"PopupMenu2", "Pop2OldTransit", "หาดวงจรจากไฟล์", true, -1},
      {"PopupMenu2", "N14", "", true, -1},
      {"PopupMenu2", "Pop2Text", "บันทึกสมผุสลงไฟล์", true, -1},
      {"PopupMenu2", "Pop2Print", "พิมพ์สมผุส", false, -1},
  };
  std::map<std::string, QStringList> order;
  for (const Item& it : items) {
    SCOPED_TRACE(it.name);
    auto* menu = window.findChild<QMenu*>(it.menu);
    ASSERT_NE(menu, nullptr);
    auto* action = window.findChild<QAction*>(it.name);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(menu->actions().contains(action));
    EXPECT_EQ(action->isSeparator(), std::string_view(it.caption).empty());
    if (!action->isSeparator()) {
      EXPECT_EQ(action->text(), it.caption);
    }
    EXPECT_EQ(action->isEnabled(), it.enabled);
    EXPECT_EQ(action->isCheckable(), it.checked >= 0);
    if (it.checked >= 0) {
      EXPECT_EQ(action->isChecked(), it.checked == 1);
    }
    order[it.menu] << it.name;
  }
  // The items stand in the order of the table, and there are no others.
  for (const auto& [menuName, names] : order) {
    QStringList actual;
    for (const QAction* a : window.findChild<QMenu*>(menuName.c_str())->actions()) actual << a->objectName();
    EXPECT_EQ(actual, names) << menuName;
  }
  const QStringList titles = {"ดวงกำเนิด", "ดวงจร", "พิมพ์/ส่งข้อมูล", "จัดการไฟล์/อื่น ๆ"};
  QStringList bar;
  for (const QAction* a : window.MainMenu1->actions()) bar << a->text();
  EXPECT_EQ(bar, titles);
  EXPECT_EQ(window.MnTrueNode->toolTip(), "คลิกเพื่อเปลี่ยนเป็นราหูเฉลี่ย");
}

// ------------------------------------------------------------------ casts

TEST_F(MainWindowTest, ANatalCastThroughTheDialogFillsTheNatalSide) {
  CastNatal("นายทดสอบ");
  const TChartEntry expected = DialogEntry(NatalMoment(), "นายทดสอบ");
  ASSERT_EQ(ChartEntry, expected);
  EXPECT_EQ(window.NatalChart().Entry, expected);
  EXPECT_TRUE(window.NatalChart().Computed);
  EXPECT_TRUE(window.NatalChart().Shown);
  EXPECT_TRUE(recorded.errors.empty());

  // 10 August 2000 is 10 สิงหาคม 2543, at noon in Bangkok.
  EXPECT_EQ(LabelTexts(window, false),
            QStringList({"ดวงกำเนิด นายทดสอบ", "วันที่ 10 สิงหาคม 2543(2000)", "เวลา 12.00.00", "เขตเวลา 105.00E",
                         "แลตติจูด 13.45N", "ลองกิจูด 100.30E"}));
  EXPECT_EQ(LabelTexts(window, true), StartTexts(true));
  const TChartWin reference = CastChart(expected, NodeChoice::True, TestEphemeris());
  EXPECT_EQ(Column(window.StringGrid1, 1), PositionColumn(reference));
  EXPECT_EQ(Column(window.StringGrid1, 2), Empty13);
  // The ascendant, the Sun, the Moon and Ketu never move backwards.
  for (int row : {1, 2, 3, 10}) EXPECT_TRUE(window.StringGrid1->Cell(1, row).endsWith("  ")) << row;
  EXPECT_EQ(MenuStateOf(window), (MenuState{true, false, true, false, true, true}));
  // The periods and the calendar are reckoned when their pages first show.
  EXPECT_FALSE(window.PeriodsPage->Built());
  EXPECT_FALSE(window.CalendarPage->Built());
}

TEST_F(MainWindowTest, ATransitCastAloneFillsOnlyTheTransitSide) {
  CastTransit("ดวงจรขณะนี้");
  EXPECT_EQ(LabelTexts(window, true),
            QStringList({"ดวงจร ดวงจรขณะนี้", "วันที่ 07 มกราคม 2567(2024)", "เวลา  9.05.07", "เขตเวลา 105.00E",
                         "แลตติจูด 13.45N", "ลองกิจูด 100.30E"}));
  EXPECT_EQ(LabelTexts(window, false), StartTexts(false));
  const TChartWin reference =
      CastChart(DialogEntry(TransitMoment(), "ดวงจรขณะนี้"), NodeChoice::True, TestEphemeris());
  EXPECT_EQ(Column(window.StringGrid1, 2), PositionColumn(reference));
  EXPECT_EQ(Column(window.StringGrid1, 1), Empty13);
  window.PageControl1->setCurrentWidget(window.TabSheet2);
  for (int c = 1; c < 8; ++c) EXPECT_EQ(Column(window.StringGrid2, c), Empty13);
  EXPECT_FALSE(window.NatalChart().Computed);
  EXPECT_EQ(MenuStateOf(window), (MenuState{false, true, false, true, true, true}));
}

TEST_F(MainWindowTest, CastingTheNatalChartAgainReplacesItAndLeavesTheTransitSide) {
  CastNatal("ครั้งแรก");
  CastTransit();
  const WindowSnapshot afterTransit = Snapshot(window);
  CastNatal("ครั้งที่สอง", QDateTime(QDate(1990, 3, 21), QTime(6, 30, 0)));
  EXPECT_EQ(window.LName->text(), "ดวงกำเนิด ครั้งที่สอง");
  EXPECT_EQ(window.LDate->text(), "วันที่ 21 มีนาคม 2533(1990)");
  const TChartWin reference =
      CastChart(DialogEntry(QDateTime(QDate(1990, 3, 21), QTime(6, 30, 0)), "ครั้งที่สอง"), NodeChoice::True,
                TestEphemeris());
  EXPECT_EQ(Column(window.StringGrid1, 1), PositionColumn(reference));
  const WindowSnapshot now = Snapshot(window);
  EXPECT_TRUE(std::equal(now.labels.begin() + 6, now.labels.end(), afterTransit.labels.begin() + 6));
  for (int r = 0; r < 14; ++r) EXPECT_EQ(now.grids[0][r][2], afterTransit.grids[0][r][2]) << "row " << r;
  EXPECT_EQ(now.grids[3], afterTransit.grids[3]);  // the transit aspects
  EXPECT_EQ(now.transitEntry, afterTransit.transitEntry);
}

// The dialog opens on the instant as Bangkok's clocks show it, the place
// it names, whatever zone the computer's clock is given in: 05:59 UTC is
// 12:59 in Bangkok (+7.00, tzdata Asia/Bangkok), 20:59 the evening before
// in Los Angeles (-8.00) is the same instant.
TEST_F(MainWindowTest, TheDialogOpensOnThisInstantAtItsPlace) {
  const QDateTime sameInstant[] = {
      QDateTime(QDate(2024, 1, 7), QTime(5, 59, 0), QTimeZone::utc()),
      QDateTime(QDate(2024, 1, 6), QTime(21, 59, 0), QTimeZone(-8 * 3600)),
  };
  for (const QDateTime& now : sameInstant) {
    SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
    window.Clock = [now] { return now; };
    QDate date;
    int hour = -1, minute = -1;
    WhenModal<TNew1>([&](TNew1* d) {
      date = d->Calendar1->selectedDate();
      hour = d->HoSpin->value();
      minute = d->MinSpin->value();
      d->BitBtn2->click();
    });
    window.NewNatal->trigger();
    EXPECT_EQ(date, QDate(2024, 1, 7));
    EXPECT_EQ(hour, 12);
    EXPECT_EQ(minute, 59);
  }
}

TEST_F(MainWindowTest, CancellingTheDialogChangesNothing) {
  CastNatal();
  const TChartEntry entryBefore = ChartEntry;
  const WindowSnapshot before = Snapshot(window);
  struct Way {
    const char* name;
    std::function<void(TNew1*)> close;
  } ways[] = {
      {"Cancel button", [](TNew1* d) { d->BitBtn2->click(); }},
      {"Escape", [](TNew1* d) { QTest::keyClick(d, Qt::Key_Escape); }},
      {"close box", [](TNew1* d) { d->close(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    window.Clock = [] { return TransitMoment(); };
    WhenModal<TNew1>([&way](TNew1* d) {
      d->Edit1->setText("ไม่ใช้");
      way.close(d);
    });
    window.NewNatal->trigger();
    EXPECT_EQ(Snapshot(window), before);
    EXPECT_EQ(ChartEntry, entryBefore);
  }
  EXPECT_TRUE(recorded.errors.empty());
}

TEST_F(MainWindowTest, AFailedCastReportsItsErrorAndChangesNothing) {
  const auto year9000 = [](TNew1* d) { d->BESpin->setValue(9543); };  // beyond the ephemeris files
  // As the first cast: still no chart.
  const WindowSnapshot atStart = Snapshot(window);
  CastThroughDialog(ChartKind::Transit, TransitMoment(), "ไกลเกิน", year9000);
  ASSERT_EQ(recorded.errors.size(), 1u);
  EXPECT_EQ(Snapshot(window), atStart);
  EXPECT_EQ(MenuStateOf(window), (MenuState{false, false, false, false, false, false}));

  // After a cast: that chart stays as it was.
  CastNatal();
  const WindowSnapshot before = Snapshot(window);
  CastThroughDialog(ChartKind::Natal, NatalMoment(), "ไกลเกิน", year9000);
  ASSERT_EQ(recorded.errors.size(), 2u);
  EXPECT_EQ(Snapshot(window), before);
  // The box words the failure in Thai, naming the date as entered (a full
  // stop added where the text ends in a letter).
  EXPECT_EQ(recorded.errors[1], QStringLiteral("วันที่ 10/08/9543 อยู่นอกช่วงของแฟ้มข้อมูลตำแหน่งดาว."));
  EXPECT_EQ(recorded.errors[0], QStringLiteral("วันที่ 07/01/9543 อยู่นอกช่วงของแฟ้มข้อมูลตำแหน่งดาว."));
  // The program goes on: the next cast works.
  CastTransit();
  EXPECT_TRUE(window.TransitChart().Computed);
}

// ------------------------------------------------------------- menu state

TEST_F(MainWindowTest, TheChartMenuOffersTextExportOnlyWithAChart) {
  const auto popupState = [this] {
    window.PopupMenu2->popup(QPoint(0, 0));
    const std::pair<bool, bool> state(window.Pop2Text->isEnabled(), window.Pop2Print->isEnabled());
    window.PopupMenu2->hide();
    return state;
  };
  EXPECT_EQ(popupState(), std::make_pair(false, false));
  CastTransit();
  EXPECT_EQ(popupState(), std::make_pair(true, true));
  EXPECT_EQ(MenuStateOf(window), (MenuState{false, true, false, true, true, true}));
  CastNatal();
  EXPECT_EQ(MenuStateOf(window), (MenuState{true, true, true, true, true, true}));
  // Never-governed items keep their state.
  for (const QAction* a : {window.OldNatal, window.OldTransit, window.Correct, window.MnCorrectCity,
                           window.Pop2OldNatal, window.Pop2OldTransit, window.MnPrintChart, window.MnPrintSetup,
                           window.Pop1Print})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(MainWindowTest, ContextMenusOpenOnTheTablesAndTheWheel) {
  window.PageControl1->setCurrentWidget(window.TabSheet2);
  for (TStringGrid* grid : {window.StringGrid1, window.StringGrid2}) {
    emit grid->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(window.PopupMenu2->isVisible()) << grid->objectName().toStdString();
    window.PopupMenu2->hide();
  }
  emit window.Image1->customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(window.PopupMenu1->isVisible());
  window.PopupMenu1->hide();
}

TEST_F(MainWindowTest, ThePopupCastItemsCastLikeTheMenu) {
  window.Clock = [] { return NatalMoment(); };
  WhenModal<TNew1>([](TNew1* d) { d->BitBtn1->click(); });
  window.Pop2NewNatal->trigger();
  EXPECT_TRUE(window.NatalChart().Computed);
  window.Clock = [] { return TransitMoment(); };
  WhenModal<TNew1>([](TNew1* d) { d->BitBtn1->click(); });
  window.Pop2NewTransit->trigger();
  EXPECT_TRUE(window.TransitChart().Computed);
}

// ------------------------------------------------------------ node option

TEST_F(MainWindowTest, SwitchingTheNodeWithNoChartChangesOnlyTheItem) {
  const WindowSnapshot before = Snapshot(window);
  window.MnTrueNode->trigger();
  EXPECT_FALSE(window.MnTrueNode->isChecked());
  EXPECT_EQ(window.MnTrueNode->toolTip(), "คลิกเพื่อเปลี่ยนเป็นราหูจริง");
  EXPECT_EQ(Snapshot(window), before);
  window.MnTrueNode->trigger();
  EXPECT_TRUE(window.MnTrueNode->isChecked());
  EXPECT_EQ(window.MnTrueNode->toolTip(), "คลิกเพื่อเปลี่ยนเป็นราหูเฉลี่ย");
}

// The node in use shows everywhere Rahu shows: position table, wheel,
// standard table and aspect tables. The header labels do not show it.
TEST_F(MainWindowTest, SwitchingTheNodeRewritesRahuEverywhere) {
  CastNatal();
  CastTransit();
  const TChartEntry natalEntry = DialogEntry(NatalMoment(), "นายทดสอบ");
  const TChartEntry transitEntry = DialogEntry(TransitMoment(), "ดวงจรขณะนี้");
  const QStringList natalLabels = LabelTexts(window, false), transitLabels = LabelTexts(window, true);

  for (NodeChoice node : {NodeChoice::Mean, NodeChoice::True}) {
    SCOPED_TRACE(node == NodeChoice::Mean ? "mean node" : "true node");
    window.MnTrueNode->trigger();
    ASSERT_EQ(window.MnTrueNode->isChecked(), node == NodeChoice::True);
    const TChartWin natal = CastChart(natalEntry, node, TestEphemeris());
    const TChartWin transit = CastChart(transitEntry, node, TestEphemeris());
    EXPECT_EQ(Column(window.StringGrid1, 1), PositionColumn(natal));
    EXPECT_EQ(Column(window.StringGrid1, 2), PositionColumn(transit));
    EXPECT_EQ(window.NatalChart().SignLayout, natal.SignLayout);
    EXPECT_EQ(window.TransitChart().SignLayout, transit.SignLayout);
    const auto rahuRow = StandardRow(natal, Rahu);
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(window.StringGrid2->Cell(c, 9), Q(rahuRow[c - 1]));
    const auto aspects = ChartAspects(natal, window.SpinEdit1->value());
    ASSERT_FALSE(aspects.empty());
    for (std::size_t i = 0; i < aspects.size(); ++i)
      EXPECT_EQ(window.StringGrid3->Cell(3, static_cast<int>(i) + 1), Q(aspects[i].orbText));
    EXPECT_EQ(LabelTexts(window, false), natalLabels);
    EXPECT_EQ(LabelTexts(window, true), transitLabels);
  }
  // On this day the two nodes stand in different signs, so the wheel moved.
  const TChartWin mean = CastChart(natalEntry, NodeChoice::Mean, TestEphemeris());
  EXPECT_NE(SignOf(mean.Bodies[Rahu].Sidereal), SignOf(window.NatalChart().Bodies[Rahu].Sidereal));
  // The mean node always moves backwards.
  EXPECT_TRUE(Q(PositionText(mean, Rahu)).endsWith(" พ"));
}

TEST_F(MainWindowTest, ACastWhileTheMeanNodeIsChosenUsesIt) {
  window.MnTrueNode->trigger();
  CastNatal();
  const TChartWin mean = CastChart(DialogEntry(NatalMoment(), "นายทดสอบ"), NodeChoice::Mean, TestEphemeris());
  EXPECT_EQ(window.StringGrid1->Cell(1, 9), Q(PositionText(mean, Rahu)));
  EXPECT_EQ(window.NatalChart().SignLayout, mean.SignLayout);
}


}  // namespace
}  // namespace tavorin::test
