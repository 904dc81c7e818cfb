// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Ureloc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "CityListWriter.h"
#include "DialogParts.h"
#include "EntryValues.h"
#include "EntryZone.h"
#include "FailureText.h"
#include "Input1.h"
#include "PlaceEntry.h"
#include "QtText.h"
#include "TransitStep.h"
#include "Ucity.h"

namespace tavorin {

namespace {

// A text not of its form, and its example, turn red.
void MarkField(QLineEdit* edit, QLabel* hint, bool good) {
  const QString style = good ? QString() : QStringLiteral("color: #c00000;");
  edit->setStyleSheet(good ? QString() : QStringLiteral("QLineEdit { color: #c00000; }"));
  hint->setStyleSheet(style);
}

}  // namespace

TPlaceChecks CheckPlace(const TPlaceTexts& place) {
  return {IsZoneField(place.Zone), IsLatitudeField(place.Lat), IsLongitudeField(place.Long)};
}

TPlaceTexts PlaceOfEntry(const TChartEntry& entry) {
  return {entry.Place.str(), entry.ZoneText.str(), entry.LatText.str(), entry.LongText.str()};
}

TPlaceTexts PlaceOfCity(const TCityRec& city) {
  return {city.CityName, city.CityZone.str(), city.CityLat.str(), city.CityLong.str()};
}

TPlaceTexts PlaceAtInstant(const Place& place, double jdUt) {
  TEntryControls c;
  TakeOverPlace(place, c);
  const TChartEntry e = MakeChartEntry(c);
  const PlaceClocks clocks{e.ZoneText.str(), place.ZoneName};
  return {c.Place, clocks.ZoneTextAt(jdUt), e.LatText.str(), e.LongText.str()};
}

TReloc::TReloc(QWidget* owner, const TChartEntry& entry) : QDialog(owner), instant_(EntryInstant(entry)) {
  setObjectName("Reloc");
  setWindowTitle(QString::fromUtf8("เปลี่ยนสถานที่"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("System"));
  font.setPixelSize(13);
  setFont(font);
  const QFontMetrics fm(font);
  const int lineHeight = fm.height() + 10;

  Label1 = new QLabel(QString::fromUtf8("ดวง “%1”  %2  เวลา %3")
                          .arg(Q(entry.Name.str()), Q(entry.DateText.str()), Q(entry.TimeText.str()).trimmed()),
                      this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(QString::fromUtf8("ผูกดวงขณะเดียวกันที่สถานที่ใหม่ วันและเวลาจะเป็นเวลาท้องถิ่นของที่นั่น"), this);
  Label2->setObjectName("Label2");

  const auto label = [this](const char* text, const char* name) { return NewLabel(this, text, name); };
  const auto edit = [this, lineHeight](const char* name, const char* hint) {
    return NewLineEdit(this, name, hint, lineHeight);
  };
  Label3 = label("จังหวัด/เมือง", "Label3");
  Edit1 = edit("Edit1", "ไม่เกิน 30 ตัวอักษร");
  Edit1->setMaxLength(30);
  Button1 = new QPushButton(QString::fromUtf8("ไฟล์ข้อมูล"), this);
  Button1->setObjectName("Button1");
  Button1->setAutoDefault(false);
  Button1->setToolTip(QString::fromUtf8("เลือกจากรายชื่อจังหวัด/เมือง"));
  Label4 = label("เขตเวลา", "Label4");
  Edit2 = edit("Edit2", "ชั่วโมงตะวันออก เช่น 7.00H, -5.30H หรือเส้นแวงของเขต เช่น 105.00E, 75.00W");
  Hint2 = label("เช่น 7.00H หรือ 105.00E", "Hint2");
  Label5 = label("แลตติจูด", "Label5");
  Edit3 = edit("Edit3", "องศา.ลิปดา แล้ว N หรือ S เช่น 13.45N");
  Hint3 = label("เช่น 13.45N หรือ 6.27S", "Hint3");
  Label6 = label("ลองกิจูด", "Label6");
  Edit4 = edit("Edit4", "องศา.ลิปดา แล้ว E หรือ W เช่น 100.30E");
  Hint4 = label("เช่น 100.30E หรือ 75.00W", "Hint4");

  PlaceSearch = edit("PlaceSearch", "พิมพ์ชื่อแล้วเลือกจากรายการ ลำดับแรกคือรายชื่อจังหวัด ต่อด้วยเมืองทั่วโลก");
  PlaceSearch->setPlaceholderText(QString::fromUtf8("เช่น เชียงใหม่ หรือ Los Angeles"));
  PlaceSearch->installEventFilter(this);
  PlaceList = new QListWidget(this);
  PlaceList->setObjectName("PlaceList");
  PlaceList->setMinimumHeight(lineHeight * 4);
  PlaceList->installEventFilter(this);
  AtlasNote = label("", "AtlasNote");
  AtlasNote->setWordWrap(true);

  BitBtn1 = new QPushButton(QString::fromUtf8("ตกลง"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QString::fromUtf8("ยกเลิก"), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setAutoDefault(false);
  for (QPushButton* b : {Button1, BitBtn1, BitBtn2}) {
    b->setMinimumWidth(std::max(85, b->sizeHint().width()));
    b->setMinimumHeight(lineHeight);
  }

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0, 1, 3);
  grid->addWidget(Label2, 1, 0, 1, 3);
  grid->addWidget(Label3, 2, 0);
  grid->addWidget(Edit1, 2, 1);
  grid->addWidget(Button1, 2, 2);
  grid->addWidget(Label4, 3, 0);
  grid->addWidget(Edit2, 3, 1);
  grid->addWidget(Hint2, 3, 2);
  grid->addWidget(Label5, 4, 0);
  grid->addWidget(Edit3, 4, 1);
  grid->addWidget(Hint3, 4, 2);
  grid->addWidget(Label6, 5, 0);
  grid->addWidget(Edit4, 5, 1);
  grid->addWidget(Hint4, 5, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  grid->addWidget(NewLabel(this, "ค้นหาสถานที่ทั่วโลก", "Label7"), 6, 0);
  grid->addWidget(PlaceSearch, 6, 1, 1, 2);
  grid->addWidget(PlaceList, 7, 1, 1, 2);
  grid->addWidget(AtlasNote, 8, 1, 1, 2);
  grid->addLayout(buttons, 9, 0, 1, 3);
  // Room for a place name of 30 Thai characters.
  grid->setColumnMinimumWidth(1, fm.horizontalAdvance(QString::fromUtf8("นครศรีธรรมราชสุราษฎร์ธานีกาญจ")) + 16);
  for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Hint2, Hint3, Hint4})
    l->setMinimumHeight(fm.height() + 2);

  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) connect(e, &QLineEdit::textChanged, this, &TReloc::FieldChange);
  connect(Button1, &QPushButton::clicked, this, &TReloc::Button1Click);
  connect(PlaceSearch, &QLineEdit::textEdited, this, &TReloc::PlaceSearchEdited);
  connect(PlaceList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { PlaceChosen(PlaceList->row(item)); });
  connect(PlaceList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { PlaceChosen(PlaceList->row(item)); });
  connect(BitBtn1, &QPushButton::clicked, this, &TReloc::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &TReloc::reject);

  ShowPlace(PlaceOfEntry(entry));
  Edit1->setFocus();
  setFixedSize(sizeHint());
}

TPlaceTexts TReloc::Place() const {
  return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
          Edit4->text().toStdString()};
}

void TReloc::ShowPlace(const TPlaceTexts& place) {
  Edit1->setText(Q(place.Place));
  Edit2->setText(Q(place.Zone));
  Edit3->setText(Q(place.Lat));
  Edit4->setText(Q(place.Long));
  FieldChange();
}

void TReloc::FieldChange() {
  const TPlaceChecks checks = CheckPlace(Place());
  MarkField(Edit2, Hint2, checks.Zone);
  MarkField(Edit3, Hint3, checks.Lat);
  MarkField(Edit4, Hint4, checks.Long);
  BitBtn1->setEnabled(checks.AllGood());
}

void TReloc::PlaceSearchEdited(const QString& text) {
  if (!finder_) finder_ = Input1::NewPlaceFinder();
  auto result = finder_->Search(text.toStdString(), 50);
  found_ = std::move(result.Places);
  PlaceList->clear();
  for (const auto& p : found_) PlaceList->addItem(Q(PlaceLineText(p)));
  AtlasNote->setText(result.AtlasFailure ? ThaiMessage(*result.AtlasFailure) : QString());
}

void TReloc::PlaceChosen(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) return;
  ShowPlace(PlaceAtInstant(found_[static_cast<std::size_t>(row)], instant_));
}

bool TReloc::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the search picks the highlighted place and nothing more.
  if (event->type() == QEvent::KeyPress && (watched == PlaceSearch || watched == PlaceList)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (PlaceList->count() > 0) PlaceChosen(std::max(PlaceList->currentRow(), 0));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TReloc::Button1Click() {
  TFCity picker(this);
  picker.exec();
  if (Ucity::CityChosen) ShowPlace(PlaceOfCity(Ucity::CityRec));
}

}  // namespace tavorin
