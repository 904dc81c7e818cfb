// SPDX-License-Identifier: AGPL-3.0-or-later
// The Thai calendar in the main window: a header line per chart (weekday,
// lunar date, year), the page "ภพและทักษา", and the options of the day
// start and of the house names in the wheel, kept in the settings.
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>

#include "CalendarPage.h"
#include "DialogParts.h"
#include "FormFonts.h"
#include "LazyPage.h"
#include "PeriodsPage.h"
#include "Mainp.h"
#include "QtText.h"
#include "StringGrid.h"

namespace tavorin {

// The settings file of the program's options.
QSettings OptionSettings() {
  return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tavorin.ini",
                   QSettings::IniFormat);
}

namespace {

QSettings Settings() { return OptionSettings(); }

constexpr const char* DayStartKey = "calendar/day_start";
constexpr const char* HouseNamesKey = "calendar/house_names_in_wheel";
// The header grows by one line of labels; everything below moves down.
constexpr int ThaiLineTop = 65;
constexpr int ThaiLineHeight = 20;

QString BodyNamesText(const std::vector<int>& bodies) {
  QStringList names;
  for (int b : bodies) names << Q(BodyNames[static_cast<std::size_t>(b)]);
  return names.join(' ');
}

// The bodies of a cell by name while the names fit; otherwise by the
// symbols the wheel draws (๑ อาทิตย์ … น เนปจูน พ พลูโต), the names in
// the cell's hint. Nothing is cut.
void SetBodiesCell(TStringGrid* grid, int col, int row, const std::vector<int>& bodies) {
  const QString names = BodyNamesText(bodies);
  grid->SetCell(col, row, names);
  grid->SetCellHint(col, row, QString());
  if (grid->CellRect(col, row).contains(grid->TextInk(col, row))) return;
  QStringList symbols;
  for (int b : bodies) symbols << Q(BodySymbol(b));
  grid->SetCell(col, row, symbols.join(' '));
  grid->SetCellHint(col, row, names);
}

}  // namespace

void TMainForm::CreateThaiControls() {
  QWidget* client = centralWidget();
  client->setFixedSize(client->width(), client->height() + ThaiLineHeight);
  for (QFrame* bevel : {Bevel1, Bevel2}) bevel->resize(bevel->width(), bevel->height() + ThaiLineHeight);
  PageControl1->move(PageControl1->x(), PageControl1->y() + ThaiLineHeight);
  LThai = new QLabel(client);
  LThai->setObjectName("LThai");
  LThai->move(LName->x(), ThaiLineTop);
  trthai = new QLabel(client);
  trthai->setObjectName("trthai");
  trthai->move(trname->x(), ThaiLineTop);

  TabSheet4 = new TLazyPage;
  TabSheet4->setObjectName("TabSheet4");
  TabSheet4->SetBuilder([this] { CreateThaiPage(); });
  PageControl1->addTab(TabSheet4, "ภพและทักษา");
}

void TMainForm::CreateThaiPage() {
  const QFont gridFont = FormFont("Cordia New", 17, true);
  // Each chart's side: the houses, the chart's name over the house names,
  // and under them the ทักษา.
  const auto makeSide = [&](int left, const char* title, const char* housesName, const char* taksaName,
                            TStringGrid*& houses, std::pair<TStringGrid*&, TStringGrid*&> taksa) {
    houses = new TStringGrid(4, 13, true, TabSheet4);
    houses->setObjectName(housesName);
    houses->SetGridFont(gridFont, Navy);
    houses->SetColWidths({64, 50, 96, 118});
    houses->SetRowHeight(21);
    houses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    houses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    houses->setGeometry(left, 4, 332, 13 * 22 + 2);
    const char* headers[] = {title, "ราศี", "เจ้าเรือน", "ดาวในภพ"};
    for (int c = 0; c < 4; ++c) houses->SetCell(c, 0, headers[c]);
    for (int h = 0; h < 12; ++h) houses->SetCell(0, h + 1, Q(HouseNames[static_cast<std::size_t>(h)]));
    // The eight roles in two rows of four: บริวาร to ศรี, มูละ to กาลกิณี.
    for (int half = 0; half < 2; ++half) {
      auto* grid = new TStringGrid(4, 2, false, TabSheet4);
      grid->setObjectName(QString(taksaName) + (half == 0 ? "a" : "b"));
      grid->SetGridFont(gridFont, Teal);
      grid->SetColWidths({80, 80, 80, 80});
      grid->SetRowHeight(21);
      grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      grid->setGeometry(left, 4 + 13 * 22 + 8 + half * (2 * 22 + 4), 330, 2 * 22 + 2);
      for (int c = 0; c < 4; ++c) grid->SetCell(c, 0, Q(TaksaRoleNames[static_cast<std::size_t>(half * 4 + c)]));
      (half == 0 ? taksa.first : taksa.second) = grid;
    }
  };
  makeSide(4, "ดวงกำเนิด", "HouseGrid1", "TaksaGrid1", HouseGrid1, {TaksaGrid1a, TaksaGrid1b});
  makeSide(342, "ดวงจร", "HouseGrid2", "TaksaGrid2", HouseGrid2, {TaksaGrid2a, TaksaGrid2b});
}

void TMainForm::CreateThaiMenus() {
  MnDayStart = new QMenu("วันเริ่มทางโหราศาสตร์", Manage);
  MnDayStart->setObjectName("MnDayStart");
  MnDayStart->menuAction()->setObjectName("MnDayStart");
  auto* group = new QActionGroup(MnDayStart);
  const auto item = [&](const char* name, const char* caption) {
    QAction* a = MnDayStart->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, &TMainForm::MnDayStartClick);
    return a;
  };
  MnDayStart6 = item("MnDayStart6", "เริ่มวันเวลา ๖ นาฬิกา");
  MnDayStartSunrise = item("MnDayStartSunrise", "เริ่มวันเมื่อดวงอาทิตย์ขึ้น");
  MnDayStartMidnight = item("MnDayStartMidnight", "เริ่มวันเวลาเที่ยงคืน");
  MnHouseNames = new QAction("แสดงชื่อภพในจักรราศี", Manage);
  MnHouseNames->setObjectName("MnHouseNames");
  MnHouseNames->setCheckable(true);
  connect(MnHouseNames, &QAction::triggered, this, &TMainForm::MnHouseNamesClick);
  Manage->insertMenu(N16, MnDayStart);
  Manage->insertAction(N16, MnHouseNames);

  QSettings settings = Settings();
  dayStart_ = DayStartFromName(settings.value(DayStartKey, "6am").toString().toStdString()).value_or(DayStart::SixAm);
  houseNamesInWheel_ = settings.value(HouseNamesKey, false).toBool();
  (dayStart_ == DayStart::Sunrise    ? MnDayStartSunrise
   : dayStart_ == DayStart::Midnight ? MnDayStartMidnight
                                     : MnDayStart6)
      ->setChecked(true);
  MnHouseNames->setChecked(houseNamesInWheel_);
}

ThaiChartFacts TMainForm::ThaiFacts(ChartKind kind) { return ThaiFactsOf(ChartOf(kind), dayStart_, ephemeris_); }

std::vector<std::string> TMainForm::ThaiFactsLines() {
  return ThaiFactsSection(natal_, transit_, dayStart_, ephemeris_);
}

std::array<std::string, 2> TMainForm::ChartCalendarLines() {
  return CalendarLines(natal_, transit_, dayStart_, ephemeris_);
}

void TMainForm::ShowPeriods() {
  std::optional<BirthMoment> natal;
  if (natal_.Computed) natal = BirthOf(natal_, ThaiFacts(ChartKind::Natal));
  std::optional<CivilDate> transit;
  if (transit_.Computed) transit = CivilDate{transit_.YearCE, transit_.Month, transit_.Day};
  PeriodsPage->SetCharts(natal, transit);
}

void TMainForm::ShowThaiFacts(ChartKind kind) {
  ShowPeriods();
  if (CalendarPage) CalendarPage->FollowChart();
  const bool transit = kind == ChartKind::Transit;
  QLabel* line = transit ? trthai : LThai;
  if (!ChartOf(kind).Computed) {
    line->clear();
    ClearThaiPage(kind);
    return;
  }
  const ThaiChartFacts f = ThaiFacts(kind);
  // The line reaches to the bevel's right edge; a longer text is set
  // smaller until it fits and then also carries its text as a hint.
  const QString text = Q(CalendarLine(f));
  const QFrame* bevel = transit ? Bevel2 : Bevel1;
  const int room = bevel->geometry().right() - 2 - line->x();
  QFont font = this->font();
  while (QFontMetrics(font).horizontalAdvance(text) > room && font.pixelSize() > 6)
    font.setPixelSize(font.pixelSize() - 1);
  line->setFont(font);
  line->setText(text);
  line->setToolTip(font == this->font() ? QString() : text);
  FitLabelToText(line);
  TabSheet4->Ensure();
  ShowThaiPage(kind, f);
}

void TMainForm::ClearThaiPage(ChartKind kind) {
  if (!TabSheet4->Built()) return;
  const bool transit = kind == ChartKind::Transit;
  TStringGrid* houses = transit ? HouseGrid2 : HouseGrid1;
  TStringGrid* const taksa[] = {transit ? TaksaGrid2a : TaksaGrid1a, transit ? TaksaGrid2b : TaksaGrid1b};
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c < 4; ++c) {
      houses->SetCell(c, r, QString());
      houses->SetCellHint(c, r, QString());
    }
  for (int r = 0; r < 8; ++r) taksa[r / 4]->SetCell(r % 4, 1, QString());
}

void TMainForm::ShowThaiPage(ChartKind kind, const ThaiChartFacts& f) {
  const bool transit = kind == ChartKind::Transit;
  TStringGrid* houses = transit ? HouseGrid2 : HouseGrid1;
  TStringGrid* const taksa[] = {transit ? TaksaGrid2a : TaksaGrid1a, transit ? TaksaGrid2b : TaksaGrid1b};
  for (const House& h : f.Houses) {
    houses->SetCell(1, h.Index + 1, Q(SignNames[static_cast<std::size_t>(h.Sign)]));
    SetBodiesCell(houses, 2, h.Index + 1, h.Lords);
    SetBodiesCell(houses, 3, h.Index + 1, h.Bodies);
  }
  for (const TaksaEntry& t : f.Taksa)
    taksa[t.Role / 4]->SetCell(t.Role % 4, 1, Q(BodyNames[static_cast<std::size_t>(t.Body)]));
}

void TMainForm::MnDayStartClick() {
  Guard([this] {
    dayStart_ = MnDayStartSunrise->isChecked()    ? DayStart::Sunrise
                : MnDayStartMidnight->isChecked() ? DayStart::Midnight
                                                  : DayStart::SixAm;
    Settings().setValue(DayStartKey, Q(DayStartName(dayStart_)));
    ShowThaiFacts(ChartKind::Natal);
    ShowThaiFacts(ChartKind::Transit);
  });
}

void TMainForm::MnHouseNamesClick() {
  Guard([this] {
    houseNamesInWheel_ = MnHouseNames->isChecked();
    Settings().setValue(HouseNamesKey, houseNamesInWheel_);
    DrawNatalWheel();
    DrawTransitWheel();
  });
}

}  // namespace tavorin
