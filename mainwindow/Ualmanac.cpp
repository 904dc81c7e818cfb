// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Ualmanac.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AtomicFile.h"
#include "DialogGuard.h"
#include "DialogParts.h"
#include "EntryChecks.h"
#include "EntryZone.h"
#include "ErrorBox.h"
#include "Failure.h"
#include "FailureText.h"
#include "FormFonts.h"
#include "QtText.h"

namespace tavorin {
namespace {

// The first and the last day of the month of a date text "DD/MM/YYYY".
std::pair<std::string, std::string> MonthOf(const std::string& dateText) {
  TChartWin c;
  c.Entry.DateText = dateText;
  c.Entry.TimeText = "12.00.00";
  c.Entry.ZoneText = "7.00H";
  c.Entry.LatText = "0.00N";
  c.Entry.LongText = "0.00E";
  ReadChartEntry(c);
  return {FormatDateText(1, c.Month, c.YearBE), FormatDateText(DaysInMonth(c.Month, c.YearCE), c.Month, c.YearBE)};
}

// "1/2/2568" as "01/02/2568": a day or month of one digit gets its zero.
// Anything else stays as typed, for the date check to word.
QString TwoDigitDayAndMonth(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('/'));
  if (parts.size() != 3) return text.trimmed();
  QStringList out = parts;
  for (int i = 0; i < 2; ++i)
    if (parts[i].size() == 1 && parts[i][0].isDigit()) out[i] = QLatin1Char('0') + parts[i];
  return out.join(QLatin1Char('/'));
}

}  // namespace

TAlmanacForm::TAlmanacForm(QWidget* owner, Ephelon& ephemeris, const TChartEntry& place, NodeChoice node)
    : QDialog(owner), ephemeris_(ephemeris), place_(place), node_(node) {
  setObjectName("AlmanacForm");
  setWindowTitle(QString::fromUtf8("ปฏิทินโหร"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(FormFont("System", 13));
  const QFontMetrics fm(font());
  clocks_ = PlaceClocks::OfEntry(place_.ZoneName.str(), place_.DateText.str(), place_.TimeText.str(),
                                 place_.ZoneText.str());

  PlaceLabel = new QLabel(this);
  PlaceLabel->setObjectName("PlaceLabel");
  PlaceLabel->setMinimumHeight(fm.height() + 6);
  PlaceLabel->setText(Q("สถานที่ของดวงจร: " + (place_.Place.empty() ? std::string("-") : place_.Place.str()) + "  " +
                        place_.LatText.str() + " " + place_.LongText.str() + "  เขตเวลา " + ZoneLine() +
                        (node == NodeChoice::True ? "  ราหูจริง" : "  ราหูเฉลี่ย")));

  const auto [first, last] = MonthOf(place_.DateText.str());
  EditFrom = NewLineEdit(this, "EditFrom", "วัน/เดือน/ปี พ.ศ. เช่น 01/01/2568", fm.height() + 10);
  EditFrom->setText(Q(first));
  EditTo = NewLineEdit(this, "EditTo", "วัน/เดือน/ปี พ.ศ. เช่น 31/01/2568", fm.height() + 10);
  EditTo->setText(Q(last));
  for (QLineEdit* e : {EditFrom, EditTo}) {
    e->setMaxLength(10);
    e->setFixedWidth(fm.horizontalAdvance("00/00/00000") + 16);
  }

  CheckIngress = new QCheckBox(QString::fromUtf8("ดาวย้ายราศี"), this);
  CheckIngress->setObjectName("CheckIngress");
  CheckStation = new QCheckBox(QString::fromUtf8("ดาวเริ่ม/เลิกพักร์"), this);
  CheckStation->setObjectName("CheckStation");
  CheckMoon = new QCheckBox(QString::fromUtf8("จันทร์ดับ/เพ็ญ"), this);
  CheckMoon->setObjectName("CheckMoon");
  CheckLagna = new QCheckBox(QString::fromUtf8("ลัคนาเข้าราศี (ทุกวัน)"), this);
  CheckLagna->setObjectName("CheckLagna");
  for (QCheckBox* c : {CheckIngress, CheckStation, CheckMoon}) c->setChecked(true);
  for (QCheckBox* c : {CheckIngress, CheckStation, CheckMoon, CheckLagna}) c->setMinimumHeight(fm.height() + 6);

  BtnList = new QPushButton(QString::fromUtf8("แสดง"), this);
  BtnList->setObjectName("BtnList");
  BtnList->setDefault(true);

  QStringList headers;
  for (auto h : AlmanacHeader) headers << Q(h);
  // The zone of a row whose clocks differ from the heading's.
  headers << QString::fromUtf8("เขตเวลา");
  Grid = NewListGrid(this, headers, fm, QAbstractItemView::SingleSelection);
  Grid->setObjectName("Grid");
  const int widths[] = {fm.horizontalAdvance("00/00/0000") + 20, fm.horizontalAdvance("00.00.00") + 20,
                        fm.horizontalAdvance(QString::fromUtf8("เนปจูน")) + 20,
                        fm.horizontalAdvance(QString::fromUtf8("ลัคนาเข้าราศี")) + 20,
                        fm.horizontalAdvance(QString::fromUtf8("มิถุน (พักร์)")) + 20};
  int total = 0;
  for (int c = 0; c < 5; ++c) {
    Grid->setColumnWidth(c, widths[c]);
    total += widths[c];
  }
  Grid->setColumnWidth(5, fm.horizontalAdvance(QString::fromUtf8("เปลี่ยนเป็น -10.30H")) + 20);
  total += Grid->columnWidth(5);
  Grid->horizontalHeader()->setStretchLastSection(true);
  Grid->setMinimumSize(total + 40, (fm.height() + 6) * 14);
  Grid->setToolTip(QString::fromUtf8("ดับเบิลคลิกเพื่อผูกดวงจร ณ เวลานั้น"));

  CountLabel = new QLabel(this);
  CountLabel->setObjectName("CountLabel");
  CountLabel->setMinimumHeight(fm.height() + 4);
  BtnSave = new QPushButton(QString::fromUtf8("บันทึกเป็นไฟล์ข้อความ..."), this);
  BtnSave->setObjectName("BtnSave");
  BtnSave->setEnabled(false);
  BtnClose = new QPushButton(QString::fromUtf8("ปิด"), this);
  BtnClose->setObjectName("BtnClose");
  for (QPushButton* b : {BtnList, BtnSave, BtnClose}) {
    b->setMinimumHeight(fm.height() + 10);
    b->setMinimumWidth(std::max(85, b->sizeHint().width()));
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PlaceLabel);
  auto* range = new QHBoxLayout;
  range->addWidget(NewLabel(this, "ตั้งแต่วันที่", "LabelFrom", fm.height() + 6));
  range->addWidget(EditFrom);
  range->addSpacing(12);
  range->addWidget(NewLabel(this, "ถึงวันที่", "LabelTo", fm.height() + 6));
  range->addWidget(EditTo);
  range->addStretch(1);
  range->addWidget(BtnList);
  layout->addLayout(range);
  auto* kinds = new QHBoxLayout;
  for (QCheckBox* c : {CheckIngress, CheckStation, CheckMoon, CheckLagna}) kinds->addWidget(c);
  kinds->addStretch(1);
  layout->addLayout(kinds);
  layout->addWidget(Grid, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CountLabel, 1);
  bottom->addWidget(BtnSave);
  bottom->addWidget(BtnClose);
  layout->addLayout(bottom);

  connect(BtnList, &QPushButton::clicked, this, &TAlmanacForm::BtnListClick);
  connect(BtnSave, &QPushButton::clicked, this, &TAlmanacForm::BtnSaveClick);
  connect(BtnClose, &QPushButton::clicked, this, &TAlmanacForm::accept);
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { GridDoubleClick(row); });

  Fill();
  setFixedSize(sizeHint());
}

void TAlmanacForm::BtnListClick() { Fill(); }

std::string TAlmanacForm::ZoneLine() const {
  // A zone name's clocks may change within the range: each time is in the
  // offset in force at its instant.
  return clocks_.ZoneName.empty() ? clocks_.ZoneText : clocks_.ZoneName + " (" + clocks_.ZoneText + ")";
}

void TAlmanacForm::Fill() {
  for (QLineEdit* e : {EditFrom, EditTo})
    if (const QString full = TwoDigitDayAndMonth(e->text()); full != e->text().trimmed()) e->setText(full);
  const std::string from = EditFrom->text().trimmed().toStdString();
  const std::string to = EditTo->text().trimmed().toStdString();
  try {
    AlmanacQuery q;
    q.fromText = from;
    q.toText = to;
    q.fromName = "ตั้งแต่วันที่";
    q.toName = "ถึงวันที่";
    // With a zone name the days run from midnight to midnight of the
    // clocks in force then.
    q.zoneText = clocks_.ZoneTextAtClock(from, " 0.00.00");
    q.toZoneText = clocks_.ZoneTextAtClock(to, "23.59.59");
    q.kinds = {CheckIngress->isChecked(), CheckStation->isChecked(), CheckMoon->isChecked()};
    q.node = node_;
    q.lagna = CheckLagna->isChecked();
    TChartWin p;
    p.Entry = place_;
    ReadChartEntry(p);
    q.latitude = p.Latitude;
    q.longitude = p.Longitude;
    std::vector<AlmanacEvent> events = ListAlmanac(ephemeris_, q);
    events_ = std::move(events);
    title_ = "ปฏิทินโหร " + from + " - " + to;
  } catch (const Failure& f) {
    ShowErrorMessage(this, ThaiMessage(f.info()));
    return;
  } catch (const std::exception&) {
    // A fault of the program: told in Thai as every command tells it.
    ShowErrorMessage(this, CaughtErrorText());
    return;
  }
  Grid->clearContents();
  Grid->setRowCount(static_cast<int>(events_.size()));
  // Each row in the clocks of its instant: a zone other than the
  // heading's is shown, and the first row after a change says so.
  std::string previous = events_.empty() ? std::string() : clocks_.ZoneTextAt(events_.front().jdUt);
  for (int r = 0; r < static_cast<int>(events_.size()); ++r) {
    const AlmanacEvent& e = events_[static_cast<std::size_t>(r)];
    const std::string zone = clocks_.ZoneTextAt(e.jdUt);
    const auto cells = AlmanacRow(e, ZoneHours(zone));
    QString zoneCell;
    if (zone != previous) zoneCell = QString::fromUtf8("เปลี่ยนเป็น %1").arg(Q(zone));
    else if (zone != clocks_.ZoneText) zoneCell = Q(zone);
    previous = zone;
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(c < 5 ? Q(cells[static_cast<std::size_t>(c)]) : zoneCell);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      if (c == 5 && zoneCell.startsWith(QString::fromUtf8("เปลี่ยน"))) {
        QFont bold = Grid->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setToolTip(QString::fromUtf8("นาฬิกาของที่นี่เปลี่ยนเป็น %1 ก่อนเหตุการณ์นี้").arg(Q(zone)));
      }
      Grid->setItem(r, c, item);
    }
  }
  // A new list starts at its top, with nothing chosen.
  Grid->clearSelection();
  Grid->scrollToTop();
  CountLabel->setText(events_.empty() ? QString::fromUtf8("ไม่มีเหตุการณ์ในช่วงนี้")
                                      : QString::fromUtf8("%1 เหตุการณ์ ดับเบิลคลิกเพื่อผูกดวงจร").arg(events_.size()));
  BtnSave->setEnabled(!events_.empty());
}

TChartEntry TAlmanacForm::EntryOfRow(int row) const {
  const AlmanacEvent& e = events_.at(static_cast<std::size_t>(row));
  // The moment the row shows, in the zone in force then, so that the chart
  // shows what the row says.
  const std::string zone = clocks_.ZoneTextAt(e.jdUt);
  const AlmanacClock t = LocalClock(e.jdUt, ZoneHours(zone), RoundsUp(e));
  TChartEntry entry = place_;
  entry.DateText = LocalDateText(t);
  entry.TimeText = LocalTimeText(t);
  entry.ZoneText = zone;
  entry.Name = EventBodyName(e) + " " + EventName(e);
  return entry;
}

void TAlmanacForm::GridDoubleClick(int row) {
  if (row < 0 || row >= static_cast<int>(events_.size()) || !CastTransit) return;
  GuardDialog(this, [&] { CastTransit(EntryOfRow(row)); });
}

void TAlmanacForm::BtnSaveClick() {
  QString path;
  if (AskSavePath) {
    path = AskSavePath();
  } else {
    QFileDialog dialog(this, QString::fromUtf8("บันทึกปฏิทินโหร"), QString(),
                       QString::fromUtf8("ไฟล์ข้อความ (*.txt);;ทุกไฟล์ (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) path = dialog.selectedFiles().first();
  }
  if (path.isEmpty()) return;
  const std::string placeLine = "สถานที่ " + place_.Place.str() + "  " + place_.LatText.str() + " " +
                                place_.LongText.str() + "  เขตเวลา " + ZoneLine();
  GuardDialog(this, [&] {
    WriteFileAtomically(path.toStdString(),
                        AlmanacText(
                            events_, [this](double jd) { return ZoneHours(clocks_.ZoneTextAt(jd)); }, title_,
                            placeLine));
  });
}

}  // namespace tavorin
