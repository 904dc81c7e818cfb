// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Ucityedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "AppIdentity.h"
#include "CityListWriter.h"
#include "DialogGuard.h"
#include "DialogParts.h"
#include "FailureText.h"
#include "FormFonts.h"
#include "Messages.h"
#include "QtText.h"
#include "Ucity.h"
#include "Utf8Text.h"

namespace tavorin {

namespace {

struct FieldWords {
  const char* name;     // as the user sees the field
  const char* example;  // the form, by example
};

FieldWords WordsOf(CityField field) {
  switch (field) {
    case CityField::Name: return {"ชื่อจังหวัด/เมือง", ""};
    case CityField::Country: return {"ชื่อประเทศ", ""};
    case CityField::Zone: return {"เขตเวลา", "7.00H, -5.30H หรือ 105.00E, 75.00W"};
    case CityField::Lat: return {"แลตติจูด", "13.45N หรือ 6.27S"};
    case CityField::Long: return {"ลองกิจูด", "100.30E หรือ 75.00W"};
  }
  return {"", ""};
}

std::string NameProblem(CityField field, std::string_view text) {
  const std::string what = WordsOf(field).name;
  if (field == CityField::Name && text.empty()) return "ยังไม่ได้ใส่" + what;
  if (text.find(',') != std::string_view::npos) return what + "มีจุลภาค (,) ไม่ได้";
  if (text.find_first_of("\r\n") != std::string_view::npos) return what + "ต้องอยู่ในบรรทัดเดียว";
  std::string encoded;
  std::string bad;
  if (!Utf8ToCp874(text, encoded, &bad))
    return what + " “" + std::string(text) + "” มีอักษร “" + bad + "” ที่ไฟล์รายชื่อเมือง (รหัส 874) เก็บไม่ได้";
  return {};
}

std::string FormProblem(CityField field, std::string_view text, FieldFit fit) {
  if (fit == FieldFit::Good) return {};
  const FieldWords words = WordsOf(field);
  if (text.empty()) return std::string("ยังไม่ได้ใส่") + words.name + " (เช่น " + words.example + ")";
  if (fit == FieldFit::Beyond) {
    const char* limit = field == CityField::Lat ? "lat" : field == CityField::Long ? "long" : "zone";
    return std::string(words.name) + " “" + std::string(text) + "” เกิน" + ThaiFieldLimit(limit).toStdString();
  }
  return std::string(words.name) + " “" + std::string(text) + "” ต้องเป็นแบบ " + words.example;
}

// A field with a problem shows in red.
void MarkField(QLineEdit* edit, bool good) {
  edit->setStyleSheet(good ? QString() : QStringLiteral("QLineEdit { color: #c00000; background: #fff0f0; }"));
}

}  // namespace

// ------------------------------------------------------------------ rows

TCityRow CityRowOf(std::string_view line) {
  std::array<std::string, 4> fields;
  for (std::string& field : fields) {
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) break;
    field = std::string(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  // Fewer than four commas: what is left is the longitude, the fields
  // before it are empty, as the picker splits such a line.
  return {fields[0], fields[1], fields[2], fields[3], std::string(line)};
}

std::string CityFieldProblem(CityField field, std::string_view text) {
  switch (field) {
    case CityField::Name:
    case CityField::Country: return NameProblem(field, text);
    case CityField::Zone: return FormProblem(field, text, ZoneFieldFit(text));
    case CityField::Lat: return FormProblem(field, text, LatitudeFieldFit(text));
    case CityField::Long: return FormProblem(field, text, LongitudeFieldFit(text));
  }
  return {};
}

std::string CityRowProblem(const TCityRow& row) {
  const std::pair<CityField, const std::string*> fields[] = {{CityField::Name, &row.Name},
                                                             {CityField::Country, &row.Country},
                                                             {CityField::Zone, &row.Zone},
                                                             {CityField::Lat, &row.Lat},
                                                             {CityField::Long, &row.Long}};
  for (const auto& [field, text] : fields)
    if (std::string problem = CityFieldProblem(field, *text); !problem.empty()) return problem;
  return {};
}

std::string CityRowLine(const TCityRow& row) { return CityLine(row.Name, row.Country, row.Zone, row.Lat, row.Long); }

std::filesystem::path UserCityListPath(const CityListPlaces& places) {
  if (places.UserDir.empty()) return {};
  return places.UserDir / std::string(CityListFileName);
}

std::optional<std::filesystem::path> CityListReadBeforeUserCopy(const CityListPlaces& places) {
  const auto user = UserCityListPath(places);
  for (const auto& path : CityListCandidates(places)) {
    if (path == user) break;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
  }
  return std::nullopt;
}

bool HasUnappliedEdit(const TCityRow& fields, const std::vector<std::string>& lines, int selectedRow) {
  if (selectedRow >= 0 && static_cast<std::size_t>(selectedRow) < lines.size())
    return fields != CityRowOf(lines[static_cast<std::size_t>(selectedRow)]);
  if (fields == TCityRow{}) return false;
  return std::none_of(lines.begin(), lines.end(), [&](const std::string& line) { return CityRowOf(line) == fields; });
}

namespace {

PendingEditAsker& Asker() {
  static PendingEditAsker asker;
  return asker;
}

PendingEditAnswer AskInBox(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle,
                  QString::fromUtf8("ช่องข้อมูลข้างล่างมีการแก้ไขที่ยังไม่ได้เพิ่มหรือแก้ไขลงในรายชื่อ\n"
                                    "จะบันทึกการแก้ไขนี้ลงในรายชื่อด้วยหรือไม่"),
                  QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(QString::fromUtf8("บันทึก"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QString::fromUtf8("ไม่บันทึก"), QMessageBox::DestructiveRole);
  QPushButton* back = box.addButton(QString::fromUtf8("กลับไปแก้ไข"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(back);
  box.exec();
  if (box.clickedButton() == save) return PendingEditAnswer::Save;
  if (box.clickedButton() == discard) return PendingEditAnswer::Discard;
  return PendingEditAnswer::GoBack;
}

}  // namespace

PendingEditAsker SetPendingEditAsker(PendingEditAsker asker) { return std::exchange(Asker(), std::move(asker)); }

// ---------------------------------------------------------------- dialog

TCityEdit::TCityEdit(QWidget* owner) : QDialog(owner) {
  setObjectName("CityEdit");
  setWindowTitle(QString::fromUtf8("แก้ไขข้อมูลจังหวัด/เมือง"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(FormFont("System", 13));
  const QFontMetrics fm(font());
  const int lineHeight = fm.height() + 10;

  StringGrid1 = NewListGrid(this,
                            {QString::fromUtf8("จังหวัด/เมือง"), QString::fromUtf8("ประเทศ"),
                             QString::fromUtf8("เขตเวลา"), QString::fromUtf8("แลตติจูด"),
                             QString::fromUtf8("ลองกิจูด")},
                            fm, QAbstractItemView::SingleSelection);
  // Columns as wide as their longest text: a long name widens its column
  // and the table scrolls, rather than cutting the name.
  StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  const int widths[] = {fm.horizontalAdvance(QString::fromUtf8("พระนครศรีอยุธยา")) + 16,
                        fm.horizontalAdvance(QString::fromUtf8("ประเทศไทย")) + 16, fm.horizontalAdvance("-00.00H") + 24,
                        fm.horizontalAdvance("00.00N") + 24, fm.horizontalAdvance("000.00E") + 24};
  int total = 0;
  for (int w : widths) total += w;
  StringGrid1->setMinimumSize(total + 24, (fm.height() + 6) * 12);

  const auto label = [this, &fm](const char* text, const char* name) {
    return NewLabel(this, text, name, fm.height() + 2);
  };
  const auto edit = [this, lineHeight](const char* name, const char* hint) {
    return NewLineEdit(this, name, hint, lineHeight);
  };
  Label1 = label("จังหวัด/เมือง", "Label1");
  Edit1 = edit("Edit1", "ชื่อจังหวัดหรือเมือง");
  Label2 = label("ประเทศ", "Label2");
  Edit2 = edit("Edit2", "ชื่อประเทศ");
  Label3 = label("เขตเวลา", "Label3");
  Edit3 = edit("Edit3", "ชั่วโมงตะวันออก เช่น 7.00H, -5.30H หรือเส้นแวงของเขต เช่น 105.00E, 75.00W");
  Label4 = label("แลตติจูด", "Label4");
  Edit4 = edit("Edit4", "องศา.ลิปดา แล้ว N หรือ S เช่น 13.45N");
  Label5 = label("ลองกิจูด", "Label5");
  Edit5 = edit("Edit5", "องศา.ลิปดา แล้ว E หรือ W เช่น 100.30E");
  Label6 = new QLabel(this);
  Label6->setObjectName("Label6");
  Label6->setWordWrap(true);
  Label6->setStyleSheet("color: #c00000;");
  Label6->setMinimumHeight(fm.height() * 2 + 4);
  Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  const auto button = [this, lineHeight](const char* text, const char* name, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (*hint) b->setToolTip(QString::fromUtf8(hint));
    b->setMinimumSize(std::max(85, b->sizeHint().width()), lineHeight);
    return b;
  };
  BtnAdd = button("เพิ่ม", "BtnAdd", "เพิ่มบรรทัดใหม่จากช่องข้างบน ต่อจากบรรทัดที่เลือก");
  BtnChange = button("แก้ไข", "BtnChange", "แทนบรรทัดที่เลือกด้วยช่องข้างบน");
  BtnDelete = button("ลบ", "BtnDelete", "ลบบรรทัดที่เลือก");
  BitBtn1 = button("บันทึก", "BitBtn1", "บันทึกเป็นรายชื่อของผู้ใช้ แล้วปิด");
  BitBtn2 = button("ยกเลิก", "BitBtn2", "ปิดโดยไม่บันทึก");

  auto* fields = new QGridLayout;
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(Edit1, 0, 1, 1, 3);
  fields->addWidget(Label2, 0, 4);
  fields->addWidget(Edit2, 0, 5);
  fields->addWidget(Label3, 1, 0);
  fields->addWidget(Edit3, 1, 1);
  fields->addWidget(Label4, 1, 2);
  fields->addWidget(Edit4, 1, 3);
  fields->addWidget(Label5, 1, 4);
  fields->addWidget(Edit5, 1, 5);
  for (int c : {1, 3, 5}) fields->setColumnStretch(c, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtnAdd);
  buttons->addWidget(BtnChange);
  buttons->addWidget(BtnDelete);
  buttons->addStretch(1);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1, 1);
  layout->addLayout(fields);
  layout->addWidget(Label6);
  layout->addLayout(buttons);

  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
    connect(e, &QLineEdit::textChanged, this, &TCityEdit::FieldChange);
  connect(StringGrid1, &QTableWidget::itemSelectionChanged, this, &TCityEdit::SelectionChange);
  connect(BtnAdd, &QPushButton::clicked, this, &TCityEdit::BtnAddClick);
  connect(BtnChange, &QPushButton::clicked, this, &TCityEdit::BtnChangeClick);
  connect(BtnDelete, &QPushButton::clicked, this, &TCityEdit::BtnDeleteClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TCityEdit::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &TCityEdit::reject);

  lines_ = LoadCityList(Ucity::CityPlaces).Lines;
  ShowLines(lines_.empty() ? -1 : 0);
  FieldChange();
  setFixedSize(sizeHint());
}

TCityRow TCityEdit::Fields() const {
  return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
          Edit4->text().toStdString(), Edit5->text().toStdString()};
}

void TCityEdit::ShowLines(int selectRow) {
  {
    const QSignalBlocker block(StringGrid1);
    StringGrid1->clearSelection();
    StringGrid1->setRowCount(static_cast<int>(lines_.size()));
    for (std::size_t r = 0; r < lines_.size(); ++r) {
      const TCityRow row = CityRowOf(lines_[r]);
      const std::string* cells[] = {&row.Name, &row.Country, &row.Zone, &row.Lat, &row.Long};
      for (int c = 0; c < 5; ++c) StringGrid1->setItem(static_cast<int>(r), c, new QTableWidgetItem(Q(*cells[c])));
    }
  }
  if (selectRow >= 0 && selectRow < StringGrid1->rowCount()) {
    StringGrid1->selectRow(selectRow);
    StringGrid1->scrollToItem(StringGrid1->item(selectRow, 0));
  }
  SelectionChange();
}

int TCityEdit::CurrentRow() const {
  const auto rows = StringGrid1->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void TCityEdit::SelectionChange() {
  const int row = CurrentRow();
  BtnChange->setEnabled(row >= 0);
  BtnDelete->setEnabled(row >= 0);
  if (row < 0) return;
  const TCityRow fields = CityRowOf(lines_[static_cast<std::size_t>(row)]);
  Edit1->setText(Q(fields.Name));
  Edit2->setText(Q(fields.Country));
  Edit3->setText(Q(fields.Zone));
  Edit4->setText(Q(fields.Lat));
  Edit5->setText(Q(fields.Long));
}

void TCityEdit::FieldChange() {
  const TCityRow row = Fields();
  MarkField(Edit1, CityFieldProblem(CityField::Name, row.Name).empty());
  MarkField(Edit2, CityFieldProblem(CityField::Country, row.Country).empty());
  MarkField(Edit3, CityFieldProblem(CityField::Zone, row.Zone).empty());
  MarkField(Edit4, CityFieldProblem(CityField::Lat, row.Lat).empty());
  MarkField(Edit5, CityFieldProblem(CityField::Long, row.Long).empty());
  Label6->setText(Q(CityRowProblem(row)));
}

std::optional<std::string> TCityEdit::CheckedLine() {
  const TCityRow row = Fields();
  if (const std::string problem = CityRowProblem(row); !problem.empty()) {
    ShowUserMessage(this, {MessageKind::Warning, ApplicationTitle, Q(problem)});
    return std::nullopt;
  }
  return CityRowLine(row);
}

bool TCityEdit::AddLine() {
  const auto line = CheckedLine();
  if (!line) return false;
  const int row = CurrentRow();
  const auto at = row < 0 ? lines_.size() : static_cast<std::size_t>(row) + 1;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), *line);
  ShowLines(static_cast<int>(at));
  return true;
}

bool TCityEdit::ChangeLine() {
  const int row = CurrentRow();
  if (row < 0) return false;
  const auto line = CheckedLine();
  if (!line) return false;
  lines_[static_cast<std::size_t>(row)] = *line;
  ShowLines(row);
  return true;
}

void TCityEdit::BtnAddClick() {
  GuardDialog(this, [this] { AddLine(); });
}

void TCityEdit::BtnChangeClick() {
  GuardDialog(this, [this] { ChangeLine(); });
}

bool TCityEdit::SettlePendingEdit() {
  if (!HasUnappliedEdit(Fields(), lines_, CurrentRow())) return true;
  const PendingEditAsker& ask = Asker();
  switch (ask ? ask(this) : AskInBox(this)) {
    case PendingEditAnswer::Save:
      // Into the selected line when one is selected, else as a new line.
      return CurrentRow() >= 0 ? ChangeLine() : AddLine();
    case PendingEditAnswer::Discard:
      return true;
    case PendingEditAnswer::GoBack:
      break;
  }
  return false;
}

void TCityEdit::reject() {
  bool close = false;
  GuardDialog(this, [this, &close] {
    if (!HasUnappliedEdit(Fields(), lines_, CurrentRow())) {
      close = true;
      return;
    }
    const PendingEditAsker& ask = Asker();
    switch (ask ? ask(this) : AskInBox(this)) {
      case PendingEditAnswer::Save:
        // The edit goes into the list and the list is saved, as asked.
        if (CurrentRow() >= 0 ? ChangeLine() : AddLine()) accept();
        return;
      case PendingEditAnswer::Discard:
        close = true;
        return;
      case PendingEditAnswer::GoBack:
        return;
    }
  });
  if (close) QDialog::reject();
}

void TCityEdit::BtnDeleteClick() {
  GuardDialog(this, [this] {
    const int row = CurrentRow();
    if (row < 0) return;
    lines_.erase(lines_.begin() + row);
    ShowLines(std::min(row, static_cast<int>(lines_.size()) - 1));
  });
}

void TCityEdit::accept() {
  GuardDialog(this, [this] {
    if (!SettlePendingEdit()) return;
    const auto path = UserCityListPath(Ucity::CityPlaces);
    if (path.empty()) {
      FailureInfo info;
      info.kind = FailureKind::UserFolderMissing;
      throw Failure(std::move(info));
    }
    // A folder that cannot be made is the user's to mend (rights, disk):
    // told as a file that cannot be written, never as a fault of the program.
    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    if (made) {
      FailureInfo info;
      info.kind = FailureKind::FileWrite;
      info.file = path.string();
      info.systemError = made.value();
      throw Failure(std::move(info));
    }
    WriteCityList(path.string(), lines_);
    if (const auto before = CityListReadBeforeUserCopy(Ucity::CityPlaces))
      ShowUserMessage(this, {MessageKind::Warning, ApplicationTitle,
                             QString::fromUtf8("บันทึกรายชื่อแล้ว แต่หน้าต่างเลือกจังหวัดจะอ่านไฟล์ %1 ก่อน "
                                               "ตราบที่ไฟล์นั้นยังอยู่")
                                 .arg(QString::fromStdString(before->string()))});
    QDialog::accept();
  });
}

}  // namespace tavorin
