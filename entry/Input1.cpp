// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Input1.h"

#include <QCalendar>
#include <QHeaderView>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QLocale>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <limits>

#include "Calpl.h"
#include "EntryChecks.h"
#include "ErrorBox.h"
#include "FailureText.h"
#include "QtText.h"
#include "Ucity.h"

namespace tavorin {

namespace Input1 {
int BESpinYear = 0;
QString CEYearText;
std::shared_ptr<LazyAtlas> PlaceAtlas;

std::shared_ptr<LazyAtlas> AtlasInUse() { return PlaceAtlas ? PlaceAtlas : SystemAtlas(); }

std::unique_ptr<PlaceFinder> NewPlaceFinder() {
  return std::make_unique<PlaceFinder>(CityListPlaceList(LoadCityList(Ucity::CityPlaces).Lines), AtlasInUse());
}
}  // namespace Input1

using namespace Input1;
using Ucity::CityChosen;
using Ucity::CityRec;

namespace {

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(x, y, w, h);
  return label;
}

QSpinBox* MakeSpin(QWidget* parent, const SpinRange& range, int x, int y, int w) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(range.Min, range.Max);
  spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  spin->setGeometry(x, y, w, 24);
  return spin;
}

// An empty frame holding a pair of radio buttons side by side; being
// their parent, it makes them a group of their own.
QGroupBox* MakePair(QWidget* parent, const char* first, const char* second, QRadioButton*& a, QRadioButton*& b,
                    int x, int y) {
  auto* frame = new QGroupBox(parent);
  frame->setGeometry(x, y, 175, 30);
  a = new QRadioButton(QString::fromUtf8(first), frame);
  a->setGeometry(6, 3, 86, 24);
  b = new QRadioButton(QString::fromUtf8(second), frame);
  b->setGeometry(94, 3, 78, 24);
  a->setChecked(true);
  return frame;
}

}  // namespace

TNew1::TNew1(QWidget* owner, const QDateTime& now) : QDialog(owner) {
  setWindowTitle(QString::fromUtf8("ข้อมูลดวงชะตา"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("System"));
  font.setPixelSize(13);
  setFont(font);
  // The form's own controls keep the left 361 pixels; the place search and
  // the zone in force take a column on the right.
  setFixedSize(673, 423);

  // Heights follow the Thai faces: a line of text with marks above and
  // below needs about 21 pixels at this size.
  MakeLabel(this, "นาม", 8, 6, 48, 26);
  Edit1 = new QLineEdit(QString::fromUtf8("ดวงจรขณะนี้"), this);
  Edit1->setGeometry(60, 6, 293, 26);
  Edit1->setToolTip(QString::fromUtf8("ไม่เกิน 30 ตัวอักษร"));

  // The date: the year and the buttons on the left, the calendar on the
  // right. The calendar shows one month; the tabs and BESpin choose which,
  // so it offers no way of its own to leave that month.
  MakeLabel(this, "วันที่", 8, 35, 108, 24);
  MakeLabel(this, "พ.ศ.", 8, 64, 32, 24);
  BESpin = MakeSpin(this, YearRange, 42, 64, 74);
  BESpin->setValue(2538);
  Label8 = MakeLabel(this, "ค.ศ.(1995)", 8, 92, 108, 24);
  Label8->setToolTip(QString::fromUtf8("วันที่ก่อน 15 ตุลาคม ค.ศ. 1582 เป็นปฏิทินจูเลียน "
                                       "ตั้งแต่วันนั้นไปเป็นปฏิทินเกรกอเรียน"));
  BitBtn1 = new QPushButton(QString::fromUtf8("ตกลง"), this);
  BitBtn1->setGeometry(8, 128, 108, 30);
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QString::fromUtf8("ยกเลิก"), this);
  BitBtn2->setGeometry(8, 163, 108, 30);
  PreviousBtn = new QPushButton(QString::fromUtf8("ข้อมูลครั้งก่อน"), this);
  PreviousBtn->setGeometry(365, 394, 150, 26);
  PreviousBtn->setToolTip(QString::fromUtf8("กรอกข้อมูลที่ตกลงครั้งก่อนของดวงชนิดนี้"));
  PreviousBtn->setEnabled(false);
  connect(PreviousBtn, &QPushButton::clicked, this, [this] { ShowChartData(*previous_); });

  Calendar1 = new QCalendarWidget(this);
  Calendar1->setGeometry(122, 35, 231, 161);
  Calendar1->setToolTip(QString::fromUtf8("คลิกช่องวันที่ที่ต้องการ"));
  // Thai names of the days whatever the system's language.
  Calendar1->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
  Calendar1->setFirstDayOfWeek(Qt::Sunday);
  Calendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  Calendar1->setNavigationBarVisible(false);
  Calendar1->setDateEditEnabled(false);
  QFont bold = font;
  bold.setBold(true);
  Calendar1->setFont(bold);
  if (auto* view = Calendar1->findChild<QTableView*>()) {
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // Rows one line of the font high, so that all six weeks show.
    view->verticalHeader()->setMinimumSectionSize(QFontMetrics(bold).height());
  }

  MakeLabel(this, "เดือน", 8, 199, 48, 33);
  TabSet1 = new TMonthTabs(this);
  TabSet1->setGeometry(60, 199, 293, 33);
  TabSet1->setShape(QTabBar::RoundedSouth);
  TabSet1->setUsesScrollButtons(true);
  TabSet1->setExpanding(false);
  TabSet1->setElideMode(Qt::ElideNone);
  TabSet1->setDrawBase(false);
  TabSet1->setFocusPolicy(Qt::NoFocus);
  TabSet1->setToolTip(QString::fromUtf8("ปุ่มด้านขวาใช้เลื่อนหาชื่อเดือนได้ หมุนล้อเมาส์หรือกด Page Up/Page Down เพื่อเลื่อนเดือน"));
  TabSet1->installEventFilter(this);
  for (int m = 1; m <= 12; ++m) TabSet1->addTab(Q(MonthNames[static_cast<std::size_t>(m)]));
  TabSet1->setCurrentIndex(0);

  MakeLabel(this, "เวลา", 8, 235, 48, 24);
  HoSpin = MakeSpin(this, HourRange, 60, 235, 44);
  MakeLabel(this, "นาฬิกา", 108, 235, 44, 24);
  MinSpin = MakeSpin(this, MinuteRange, 156, 235, 44);
  MakeLabel(this, "นาที", 204, 235, 30, 24);
  SecSpin = MakeSpin(this, MinuteRange, 238, 235, 44);
  MakeLabel(this, "วินาที", 286, 235, 44, 24);

  GroupBox1 = new QGroupBox(QString::fromUtf8("จังหวัด/เมือง"), this);
  GroupBox1->setGeometry(8, 262, 345, 54);
  Edit2 = new QLineEdit(QString::fromUtf8("กรุงเทพฯ"), GroupBox1);
  Edit2->setGeometry(8, 22, 235, 26);
  Edit2->setMaxLength(static_cast<int>(TypedTextChars));
  Button1 = new QPushButton(QString::fromUtf8("ไฟล์ข้อมูล"), GroupBox1);
  Button1->setGeometry(249, 22, 88, 28);

  MakeLabel(this, "เขตเวลา", 8, 319, 60, 22);
  CheckBox1 = new QCheckBox(QString::fromUtf8("ชั่วโมง"), this);
  CheckBox1->setGeometry(6, 341, 66, 22);
  SpinEdit5 = MakeSpin(this, ZoneDegreeRange, 72, 329, 52);
  SpinEdit6 = MakeSpin(this, MinuteRange, 128, 329, 44);
  ZoneFrame = MakePair(this, "ตะวันออก", "ตะวันตก", RadioButton1, RadioButton2, 178, 324);

  MakeLabel(this, "แลตติจูด", 8, 366, 62, 24);
  SpinEdit7 = MakeSpin(this, LatitudeRange, 72, 366, 52);
  SpinEdit8 = MakeSpin(this, MinuteRange, 128, 366, 44);
  LatFrame = MakePair(this, "เหนือ", "ใต้", RadioButton3, RadioButton4, 178, 363);

  MakeLabel(this, "ลองกิจูด", 8, 393, 62, 24);
  SpinEdit9 = MakeSpin(this, LongitudeRange, 72, 393, 52);
  SpinEdit10 = MakeSpin(this, MinuteRange, 128, 393, 44);
  LongFrame = MakePair(this, "ตะวันออก", "ตะวันตก", RadioButton5, RadioButton6, 178, 390);

  // The place search column. Labels that may take two lines of Thai get
  // 22 pixels a line.
  MakeLabel(this, "ค้นหาสถานที่ทั่วโลก (ไทยหรืออังกฤษ)", 365, 6, 300, 24);
  PlaceSearch = new QLineEdit(this);
  PlaceSearch->setGeometry(365, 32, 300, 26);
  PlaceSearch->setPlaceholderText(QString::fromUtf8("เช่น เชียงใหม่ หรือ Los Angeles"));
  PlaceSearch->setToolTip(QString::fromUtf8("พิมพ์ชื่อแล้วเลือกจากรายการ ลำดับแรกคือรายชื่อจังหวัด ต่อด้วยเมืองทั่วโลกตามจำนวนประชากร"));
  PlaceList = new QListWidget(this);
  PlaceList->setGeometry(365, 62, 300, 130);
  PlaceList->setWordWrap(false);
  PlaceSearch->installEventFilter(this);
  PlaceList->installEventFilter(this);
  ZoneCaption = new QLabel(this);
  ZoneCaption->setGeometry(365, 192, 300, 44);
  ZoneCaption->setWordWrap(true);
  ZoneCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TimeNote = new QLabel(this);
  TimeNote->setGeometry(365, 236, 300, 88);
  TimeNote->setWordWrap(true);
  TimeNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TimeNote->setStyleSheet(QStringLiteral("color: #a00000;"));
  AtlasNote = new QLabel(this);
  AtlasNote->setGeometry(365, 326, 300, 66);
  AtlasNote->setWordWrap(true);
  AtlasNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  QWidget* order[] = {Edit1,      Calendar1,    BESpin,       HoSpin,       MinSpin,      SecSpin,
                      SpinEdit5,  SpinEdit6,    SpinEdit7,    SpinEdit8,    SpinEdit9,    SpinEdit10,
                      RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
                      BitBtn1,    BitBtn2,      Button1,      Edit2,        PlaceSearch,
                      PlaceList,  CheckBox1,    PreviousBtn};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(BESpin, &QSpinBox::textChanged, this, &TNew1::BESpinChange);
  connect(CheckBox1, &QCheckBox::toggled, this, &TNew1::CheckBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TNew1::Button1Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TNew1::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &TNew1::reject);

  // Opening values: this moment at the default place.
  const QDate today = now.date();
  SetCalendarDate({today.year(), today.month(), today.day()});
  BESpin->setValue(today.year() + 543);  // runs BESpinChange
  TabSet1->setCurrentIndex(today.month() - 1);
  ShowChristianYear();
  const QTime time = now.time();
  HoSpin->setValue(time.hour());
  MinSpin->setValue(time.minute());
  SecSpin->setValue(time.second());
  SpinEdit5->setValue(105);
  SpinEdit7->setValue(13);
  SpinEdit8->setValue(45);
  SpinEdit9->setValue(100);
  SpinEdit10->setValue(30);
  connect(TabSet1, &QTabBar::currentChanged, this, &TNew1::TabSet1Click);

  // The zone follows the date and time until it is set by hand.
  connect(PlaceSearch, &QLineEdit::textEdited, this, &TNew1::PlaceSearchEdited);
  connect(PlaceList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { PlaceListChosen(PlaceList->row(item)); });
  connect(PlaceList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PlaceListChosen(PlaceList->row(item)); });
  connect(Calendar1, &QCalendarWidget::selectionChanged, this, &TNew1::DateOrTimeChanged);
  for (QSpinBox* spin : {HoSpin, MinSpin, SecSpin})
    connect(spin, &QSpinBox::valueChanged, this, &TNew1::DateOrTimeChanged);
  for (QSpinBox* spin : {SpinEdit5, SpinEdit6})
    connect(spin, &QSpinBox::valueChanged, this, &TNew1::ZoneControlChanged);
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{RadioButton1, CheckBox1})
    connect(button, &QAbstractButton::toggled, this, &TNew1::ZoneControlChanged);
  // The default place is in Thailand: its zone follows the date.
  follow_ = ThaiPlaceFollow();
  FollowTheZone();
  // The atlas is read while the user looks at the dialog, not at start-up.
  AtlasInUse()->OpenAhead();
  Edit1->setFocus();
}

std::optional<ZoneInForce> TNew1::ZoneShown() const { return follow_.Following() ? zoneShown_ : std::nullopt; }

void TNew1::PlaceSearchEdited(const QString& text) {
  if (!finder_) finder_ = NewPlaceFinder();
  auto result = finder_->Search(text.toStdString(), 50);
  found_ = std::move(result.Places);
  PlaceList->clear();
  for (const auto& p : found_) {
    auto* item = new QListWidgetItem(Q(PlaceLineText(p)), PlaceList);
    item->setToolTip(Q(p.Name + (p.Country.empty() ? "" : ", " + p.Country) + "  " + p.LatText + " " + p.LongText));
  }
  AtlasNote->setText(result.AtlasFailure ? ThaiMessage(*result.AtlasFailure) : QString());
}

void TNew1::PlaceListChosen(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) return;
  TEntryControls c = ReadControls();
  follow_ = TakeOverPlace(found_[static_cast<std::size_t>(row)], c);
  {
    const QScopedValueRollback guard(settingZone_, true);
    WriteControls(c);
  }
  zoneShown_.reset();
  ZoneCaption->clear();
  TimeNote->clear();
  FollowTheZone();
}

void TNew1::FollowTheZone() {
  if (!follow_.Following()) return;
  TEntryControls c = ReadControls();
  const TZoneShown shown = FollowZone(follow_, c);
  {
    const QScopedValueRollback guard(settingZone_, true);
    WriteControls(c);
  }
  ShowZone(shown);
}

void TNew1::ShowZone(const TZoneShown& shown) {
  zoneShown_ = shown.Zone;
  ZoneCaption->setText(Q(shown.Caption));
  TimeNote->setText(Q(shown.TimeNote));
}

void TNew1::DateOrTimeChanged() { FollowTheZone(); }

void TNew1::ZoneControlChanged() {
  if (settingZone_ || follow_.ZoneName.empty() || follow_.ByHand) return;
  follow_.ByHand = true;
  zoneShown_.reset();
  ZoneCaption->setText(Q(HandZoneCaption(follow_)));
  TimeNote->clear();
}

void TNew1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centred_) return;
  centred_ = true;
  if (QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

bool TNew1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == PlaceSearch || watched == PlaceList)) {
    // In the place search Enter picks the highlighted place and nothing
    // more; the arrows move the highlight from the search line.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (PlaceList->count() > 0) PlaceListChosen(std::max(PlaceList->currentRow(), 0));
      return true;
    }
    if (watched == PlaceSearch && (key == Qt::Key_Down || key == Qt::Key_Up) && PlaceList->count() > 0) {
      const int row = PlaceList->currentRow() + (key == Qt::Key_Down ? 1 : -1);
      PlaceList->setCurrentRow(std::clamp(row, 0, PlaceList->count() - 1));
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  // The wheel over the month tabs or the calendar, and Page Up/Down in the
  // calendar, step the month, across the end of a year too.
  if (event->type() == QEvent::Wheel) {
    const auto* view = Calendar1->findChild<QTableView*>();
    if (watched == TabSet1 || (view != nullptr && (watched == view || watched == view->viewport()))) {
      const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
      if (dy != 0) StepMonth(dy < 0 ? 1 : -1);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      StepMonth(key == Qt::Key_PageDown ? 1 : -1);
      return true;
    }
    // The calendar keeps Enter to itself; in this dialog Enter means OK.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      BitBtn1->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

TCivilDate TNew1::CalendarDate() const {
  const QCalendar::YearMonthDay d = Calendar1->calendar().partsFromDate(Calendar1->selectedDate());
  return {d.year, d.month, d.day};
}

// Months before October 1582 show in the Julian calendar, the calendar the
// chart reads their dates in; the weekdays then fall as they fell.
void TNew1::SetCalendarDate(const TCivilDate& date) {
  const QCalendar calendar(IsJulianMonth(date.Year, date.Month) ? QCalendar::System::Julian
                                                                 : QCalendar::System::Gregorian);
  const QDate first(date.Year, date.Month, 1, calendar);
  const QDate last(date.Year, date.Month, calendar.daysInMonth(date.Month, date.Year), calendar);
  const QDate d(date.Year, date.Month, date.Day, calendar);
  // The range first: a range from the other calendar would move the date.
  Calendar1->setDateRange(QDate::fromJulianDay(std::numeric_limits<int>::min() / 2),
                          QDate::fromJulianDay(std::numeric_limits<int>::max() / 2));
  Calendar1->setCalendar(calendar);
  Calendar1->setDateRange(first, last);
  Calendar1->setSelectedDate(d);
  Calendar1->setCurrentPage(date.Year, date.Month);
}

void TNew1::ShowChristianYear() {
  const TCivilDate date = CalendarDate();
  CEYearText = QString::number(date.Year);
  Label8->setText(Q(CalendarCaption(date.Year, date.Month)));
}

void TNew1::BESpinChange(const QString& text) {
  bool ok = false;
  const int year = text.trimmed().toInt(&ok);
  BESpinYear = ok ? year : 0;
  const TCivilDate current = CalendarDate();
  SetCalendarDate(CalendarDateFor(current, current.Month, BESpinYear));
  ShowChristianYear();
}

void TNew1::StepMonth(int delta) {
  const TCivilDate now = CalendarDate();
  const int index = now.Year * 12 + (now.Month - 1) + delta;
  const int year = index / 12, month = index % 12 + 1;
  if (year < CalendarYearRange.Min || year > CalendarYearRange.Max) return;
  // The Buddhist year of the new month by the era rule, then the month.
  {
    const QSignalBlocker block(BESpin);
    BESpin->setValue(BuddhistYear(year, month));
    BESpinYear = BESpin->value();
  }
  const QSignalBlocker block(TabSet1);
  TabSet1->setCurrentIndex(month - 1);
  SetCalendarDate(CalendarDateFor(now, month, BESpinYear));
  ShowChristianYear();
  DateOrTimeChanged();
}

void TNew1::TabSet1Click(int index) {
  if (index < 0) return;
  SetCalendarDate(CalendarDateFor(CalendarDate(), index + 1, BESpinYear));
  ShowChristianYear();
}

void TNew1::CheckBox1Click(bool checked) {
  TEntryControls c = ReadControls();
  // Ticked by the user, the zone is converted; a zone the dialog writes
  // itself comes next and only needs the range of its mode.
  c.HoursMode = !checked;
  if (settingZone_) {
    SetHoursMode(c, checked);
  } else if (!ConvertZoneMode(c, checked)) {
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(!checked);
    const TChartEntry shown = MakeChartEntry(c);
    ShowErrorMessage(this, checked ? QString::fromUtf8("เขตเวลา %1 แปลงเป็นชั่วโมงไม่ได้: 15 องศาเป็น 1 ชั่วโมง "
                                                       "ต้องได้นาทีเต็มและอยู่ในช่วง -12.00 ถึง 14.00 ชั่วโมง")
                                         .arg(Q(shown.ZoneText.str()))
                                   : QString::fromUtf8("เขตเวลา %1 แปลงเป็นเส้นเมริเดียนไม่ได้: เกิน 180 องศา")
                                         .arg(Q(shown.ZoneText.str())));
    return;
  }
  const SpinRange range = ZoneRange(checked);
  SpinEdit5->setRange(range.Min, range.Max);
  SpinEdit5->setValue(c.ZoneWhole);
  SpinEdit6->setValue(c.ZoneMinutes);
  (c.ZoneEast ? RadioButton1 : RadioButton2)->setChecked(true);
  RadioButton1->setEnabled(!checked);
  RadioButton2->setEnabled(!checked);
}

void TNew1::Button1Click() {
  {
    TFCity picker(this);
    picker.exec();
  }
  if (!CityChosen) return;
  CityChosen = false;  // a choice is taken over once
  TEntryControls c = ReadControls();
  if (const auto bad = TakeOverCity(CityRec, c)) {
    ShowErrorMessage(this, bad->kind == FailureKind::BadField
                               ? QStringLiteral("'%1' is not a valid floating point value").arg(Q(bad->value))
                               : ThaiMessage(*bad));
    return;
  }
  // A line of another country brings its own zone; a province's zone
  // follows the zone history of Thailand.
  {
    const QScopedValueRollback guard(settingZone_, true);
    follow_ = {};
    ShowZone({});
    WriteControls(c);
  }
  if (CityRec.CityCountry == "ไทย") {
    follow_ = ThaiPlaceFollow();
    FollowTheZone();
  }
}

TEntryControls TNew1::ReadControls() const {
  TEntryControls c;
  c.Name = Edit1->text().toStdString();
  const TCivilDate date = CalendarDate();
  c.Day = date.Day;
  c.Month = date.Month;
  c.YearBE = BESpin->value();
  c.Hour = HoSpin->value();
  c.Minute = MinSpin->value();
  c.Second = SecSpin->value();
  c.Place = Edit2->text().toStdString();
  c.ZoneWhole = SpinEdit5->value();
  c.ZoneMinutes = SpinEdit6->value();
  c.ZoneEast = RadioButton1->isChecked();
  c.HoursMode = CheckBox1->isChecked();
  c.LatDegrees = SpinEdit7->value();
  c.LatMinutes = SpinEdit8->value();
  c.North = RadioButton3->isChecked();
  c.LongDegrees = SpinEdit9->value();
  c.LongMinutes = SpinEdit10->value();
  c.East = RadioButton5->isChecked();
  return c;
}

// Writes the place, zone, latitude and longitude controls; the hours mode
// first, so that the zone meets the range of its mode.
void TNew1::WriteControls(const TEntryControls& c) {
  // A place picked from the atlas keeps its whole name; typing keeps 30.
  const QString place = Q(c.Place);
  Edit2->setMaxLength(std::max(static_cast<int>(TypedTextChars), static_cast<int>(place.size())));
  Edit2->setText(place);
  CheckBox1->setChecked(c.HoursMode);
  (c.ZoneEast ? RadioButton1 : RadioButton2)->setChecked(true);
  SpinEdit5->setValue(c.ZoneWhole);
  SpinEdit6->setValue(c.ZoneMinutes);
  SpinEdit7->setValue(c.LatDegrees);
  SpinEdit8->setValue(c.LatMinutes);
  (c.North ? RadioButton3 : RadioButton4)->setChecked(true);
  SpinEdit9->setValue(c.LongDegrees);
  SpinEdit10->setValue(c.LongMinutes);
  (c.East ? RadioButton5 : RadioButton6)->setChecked(true);
}

void TNew1::ShowChartData(const TChartEntry& entry) {
  TEntryControls c = ReadControls();
  EntryToControls(entry, c);
  const QScopedValueRollback guard(settingZone_, true);
  follow_ = {};
  ShowZone({});
  Edit1->setText(Q(c.Name));
  BESpin->setValue(c.YearBE);  // runs BESpinChange
  TCivilDate date = CalendarDate();
  date.Day = c.Day;
  SetCalendarDate(CalendarDateFor(date, c.Month, BESpinYear));
  const QSignalBlocker block(TabSet1);
  TabSet1->setCurrentIndex(c.Month - 1);
  ShowChristianYear();
  HoSpin->setValue(c.Hour);
  MinSpin->setValue(c.Minute);
  SecSpin->setValue(c.Second);
  WriteControls(c);
  // An entry whose zone came from a zone name follows it again, as long
  // as the zone in force still gives its zone text; otherwise its zone
  // stands as set by hand.
  if (!entry.ZoneName.empty()) {
    follow_ = {entry.ZoneName.str(), false};
    TEntryControls followed = ReadControls();
    const TZoneShown shown = FollowZone(follow_, followed);
    if (shown.Zone && MakeChartEntry(followed).ZoneText == entry.ZoneText) {
      ShowZone(shown);
    } else {
      follow_.ByHand = true;
      ZoneCaption->setText(Q(HandZoneCaption(follow_)));
    }
  }
}

void TNew1::WriteChartData(const TChartEntry& entry) {
  ChartEntry = entry;
  // A place of Thailand names its zone only where the history departs
  // from the country's standard time; the entry is then as it always was.
  const auto zone = ZoneShown();
  if (zone && (!follow_.KeepsForm || zone->Chosen.Seconds != ThaiStandardSeconds)) {
    ChartEntry.ZoneName = zone->Name;
    ChartEntry.ZoneAbbrev = zone->Chosen.Abbrev;
  }
}

// The controls of an entry field, the first to take the focus.
std::vector<QWidget*> TNew1::FieldControls(const std::string& field) const {
  if (field == "name") return {Edit1};
  if (field == "date") return {BESpin, Calendar1};
  if (field == "time") return {HoSpin, MinSpin, SecSpin};
  if (field == "zone") return {SpinEdit5, SpinEdit6};
  if (field == "lat") return {SpinEdit7, SpinEdit8};
  if (field == "long") return {SpinEdit9, SpinEdit10};
  if (field == "place") return {Edit2};
  return {};
}

void TNew1::MarkBadField(const std::string& field) {
  for (QWidget* w : marked_) w->setStyleSheet({});
  marked_ = FieldControls(field);
  for (QWidget* w : marked_) w->setStyleSheet(QStringLiteral("color: #c00000; background: #ffe8e8;"));
  if (!marked_.empty()) marked_.front()->setFocus();
}

// The entry is checked while the dialog is open: a text the cast would
// refuse is told here, its controls marked, and nothing typed is lost.
void TNew1::accept() {
  const TChartEntry entry = MakeChartEntry(ReadControls());
  if (const auto bad = EntryFailure(entry)) {
    MarkBadField(bad->field);
    ShowErrorMessage(this, ThaiMessage(*bad));
    return;
  }
  MarkBadField({});
  WriteChartData(entry);
  QDialog::accept();
}

}  // namespace tavorin
