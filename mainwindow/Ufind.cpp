// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Ufind.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "AppIdentity.h"
#include "DialogGuard.h"
#include "DialogParts.h"
#include "FailureText.h"
#include "FormFonts.h"
#include "ImportText.h"
#include "Input1.h"
#include "Messages.h"
#include "QtText.h"

namespace tavorin {

namespace {

// Names listed by the delete question before it only counts the rest.
constexpr std::size_t ListedNames = 10;

std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string ShownName(const std::string& name) { return name.empty() ? "(ไม่มีชื่อ)" : name; }

QPushButton* MakeButton(const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// ------------------------------------------------------------------ texts

std::array<std::string, 4> FoundChartCells(const StoredChart& chart) {
  return {chart.Entry.Name.str(), chart.Entry.DateText.str(), Trimmed(chart.Entry.TimeText.str()),
          chart.Entry.Place.str()};
}

std::string FoundCountText(std::size_t found, std::string_view typed, std::size_t stored) {
  if (stored == 0) return "ยังไม่มีดวงที่บันทึกไว้";
  const std::string text = Trimmed(typed);
  if (text.empty()) return "ทั้งหมด " + std::to_string(stored) + " ดวง";
  if (found == 0) return "ไม่พบดวงที่ตรงกับ “" + text + "”";
  return "พบ " + std::to_string(found) + " จาก " + std::to_string(stored) + " ดวง";
}

std::string DeleteQuestion(const std::vector<StoredChart>& charts) {
  if (charts.size() == 1)
    return "ลบดวง “" + ShownName(charts.front().Entry.Name.str()) + "” ออกจากไฟล์ดวงชะตาหรือไม่?";
  std::string text = "ลบ " + std::to_string(charts.size()) + " ดวงนี้ออกจากไฟล์ดวงชะตาหรือไม่?";
  for (std::size_t i = 0; i < charts.size() && i < ListedNames; ++i)
    text += "\n• " + ShownName(charts[i].Entry.Name.str());
  if (charts.size() > ListedNames) text += "\nและอีก " + std::to_string(charts.size() - ListedNames) + " ดวง";
  return text;
}

std::string ImportReportText(const ImportReport& report) {
  std::string text = report.ImportedIds.empty()
                         ? std::string("ไม่ได้นำเข้าดวงใดเลย")
                         : "นำเข้า " + std::to_string(report.ImportedIds.size()) + " ดวงแล้ว";
  if (report.Rejected.empty()) return text;
  text += "\nไม่ได้นำเข้า " + std::to_string(report.Rejected.size()) + " รายการ:";
  for (const RejectedChart& r : report.Rejected) {
    const std::string who = r.Name.empty() ? "รายการที่ " + std::to_string(r.Index + 1) : "“" + r.Name + "”";
    text += "\n• " + who + ": " + ThaiMessage(r.Problem).toStdString();
  }
  return text;
}

std::string StoredAtText(const QDateTime& moment) {
  return moment.toUTC().toString(Qt::ISODate).toStdString();
}

// ----------------------------------------------------------------- dialog

TFindChart::TFindChart(QWidget* owner, ChartStore& store, FindMode mode, const QString& caption,
                       const QDateTime& now)
    : QDialog(owner), store_(store), mode_(mode), now_(now) {
  setObjectName("FindChart");
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(FormFont("System", 13));
  const bool managing = mode == FindMode::Manage;
  const QFontMetrics fm(font());

  Label1 = new QLabel(QString::fromUtf8("ค้นหา"), this);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setPlaceholderText(QString::fromUtf8("ส่วนของชื่อ สถานที่ หรือวันที่"));
  Edit1->setToolTip(QString::fromUtf8("พิมพ์ส่วนใดส่วนหนึ่งของชื่อ สถานที่ หรือวันที่ (เช่น 2543)"));
  Edit1->setMinimumHeight(fm.height() + 10);

  StringGrid1 = NewListGrid(
      this, {QString::fromUtf8("นาม"), QString::fromUtf8("วันที่"), QString::fromUtf8("เวลา"), QString::fromUtf8("สถานที่")},
      fm, managing ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  // Name and place hold up to 30 characters: room for a long Thai one.
  const int wide = fm.horizontalAdvance(QString::fromUtf8("พระนครศรีอยุธยาประจวบคีรีขันธ์")) + 16;
  const int widths[] = {wide, fm.horizontalAdvance("00/00/0000") + 16, fm.horizontalAdvance("00.00.00") + 16, wide};
  for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, widths[c]);
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->setMinimumSize(widths[0] + widths[1] + widths[2] + widths[3] + 24, (fm.height() + 6) * 10);

  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setMinimumHeight(fm.height() + 4);

  BitBtn1 = new QPushButton(QString::fromUtf8("ตกลง"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = MakeButton(managing ? "ปิด" : "ยกเลิก", this);
  BitBtn2->setObjectName("BitBtn2");
  BtnEdit = MakeButton("แก้ไข...", this);
  BtnEdit->setObjectName("BtnEdit");
  BtnEdit->setToolTip(QString::fromUtf8("แก้ไขข้อมูลของดวงที่เลือก"));
  BtnDelete = MakeButton("ลบ", this);
  BtnDelete->setObjectName("BtnDelete");
  BtnDelete->setToolTip(QString::fromUtf8("ลบดวงที่เลือกออกจากไฟล์ดวงชะตา"));
  BtnExport = MakeButton("ส่งออก", this);
  BtnExport->setObjectName("BtnExport");
  auto* exportMenu = new QMenu(BtnExport);
  ExportAll = exportMenu->addAction(QString::fromUtf8("ส่งออกทุกดวง..."));
  ExportAll->setObjectName("ExportAll");
  ExportChosen = exportMenu->addAction(QString::fromUtf8("ส่งออกดวงที่เลือก..."));
  ExportChosen->setObjectName("ExportChosen");
  BtnExport->setMenu(exportMenu);
  BtnExport->setToolTip(QString::fromUtf8("เขียนดวงลงไฟล์ JSON เพื่อย้ายไปเครื่องอื่น"));
  BtnImport = MakeButton("นำเข้า...", this);
  BtnImport->setObjectName("BtnImport");
  BtnImport->setToolTip(QString::fromUtf8("อ่านดวงจากไฟล์ JSON ที่ส่งออกไว้"));

  auto* layout = new QVBoxLayout(this);
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(Label1);
  findRow->addWidget(Edit1, 1);
  layout->addLayout(findRow);
  if (managing) {
    BitBtn1->hide();
    auto* body = new QHBoxLayout;
    body->addWidget(StringGrid1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BtnEdit, BtnDelete, BtnExport, BtnImport}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    body->addLayout(buttons);
    layout->addLayout(body, 1);
    layout->addWidget(Label2);
  } else {
    for (QPushButton* b : {BtnEdit, BtnDelete, BtnExport, BtnImport}) b->hide();
    BitBtn1->setDefault(true);
    layout->addWidget(StringGrid1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label2, 1);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    layout->addLayout(bottom);
  }
  const int buttonWidth = std::max({fm.horizontalAdvance(QString::fromUtf8("ส่งออก")) + 48,
                                    BtnEdit->sizeHint().width(), BtnImport->sizeHint().width(), 85});
  for (QPushButton* b : {BitBtn1, BitBtn2, BtnEdit, BtnDelete, BtnExport, BtnImport}) {
    b->setMinimumWidth(buttonWidth);
    b->setMinimumHeight(fm.height() + 10);
  }

  connect(Edit1, &QLineEdit::textChanged, this, &TFindChart::Edit1Change);
  connect(StringGrid1, &QTableWidget::itemSelectionChanged, this, &TFindChart::SelectionChange);
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { mode_ == FindMode::Cast ? accept() : BtnEditClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, &TFindChart::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &TFindChart::reject);
  connect(BtnEdit, &QPushButton::clicked, this, &TFindChart::BtnEditClick);
  connect(BtnDelete, &QPushButton::clicked, this, &TFindChart::BtnDeleteClick);
  connect(ExportAll, &QAction::triggered, this, &TFindChart::ExportAllClick);
  connect(ExportChosen, &QAction::triggered, this, &TFindChart::ExportChosenClick);
  connect(BtnImport, &QPushButton::clicked, this, &TFindChart::BtnImportClick);

  Refill();
  Edit1->setFocus();
  setFixedSize(sizeHint());
}

void TFindChart::Edit1Change() {
  GuardDialog(this, [this] { Refill(); });
}

void TFindChart::Refill(std::int64_t keepId) {
  found_ = store_.Search(Edit1->text().toStdString());
  const QSignalBlocker block(StringGrid1);
  StringGrid1->clearSelection();
  StringGrid1->setRowCount(static_cast<int>(found_.size()));
  int keepRow = found_.empty() ? -1 : 0;
  for (std::size_t r = 0; r < found_.size(); ++r) {
    const auto cells = FoundChartCells(found_[r]);
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(Q(cells[static_cast<std::size_t>(c)]));
      StringGrid1->setItem(static_cast<int>(r), c, item);
    }
    if (keepId != 0 && found_[r].Id == keepId) keepRow = static_cast<int>(r);
  }
  if (keepRow >= 0) {
    StringGrid1->selectRow(keepRow);
    StringGrid1->setCurrentCell(keepRow, 0, QItemSelectionModel::NoUpdate);
  }
  const std::size_t stored = Edit1->text().trimmed().isEmpty() ? found_.size() : store_.List().size();
  Label2->setText(Q(FoundCountText(found_.size(), Edit1->text().toStdString(), stored)));
  SelectionChange();
}

std::vector<StoredChart> TFindChart::Selected() const {
  std::vector<int> rows;
  for (const QModelIndex& index : StringGrid1->selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  std::vector<StoredChart> charts;
  for (int r : rows)
    if (r >= 0 && static_cast<std::size_t>(r) < found_.size()) charts.push_back(found_[static_cast<std::size_t>(r)]);
  return charts;
}

void TFindChart::SelectionChange() {
  const std::size_t n = StringGrid1->selectionModel()->selectedRows().size();
  BitBtn1->setEnabled(n == 1);
  BtnEdit->setEnabled(n == 1);
  BtnDelete->setEnabled(n >= 1);
  ExportChosen->setEnabled(n >= 1);
}

void TFindChart::accept() {
  if (mode_ == FindMode::Cast) {
    const auto charts = Selected();
    if (charts.size() != 1) return;
    chosen_ = charts.front();
  }
  QDialog::accept();
}

void TFindChart::BtnEditClick() {
  GuardDialog(this, [this] {
    const auto charts = Selected();
    if (charts.size() != 1) return;
    StoredChart chart = charts.front();
    TNew1 dialog(this, now_);
    dialog.ShowChartData(chart.Entry);
    if (dialog.exec() != QDialog::Accepted) return;
    chart.Entry = ChartEntry;
    chart.StoredAt = StoredAtText(now_);
    store_.Update(chart);
    Refill(chart.Id);
  });
}

void TFindChart::BtnDeleteClick() {
  GuardDialog(this, [this] {
    const auto charts = Selected();
    if (charts.empty()) return;
    QMessageBox ask(QMessageBox::Question, ApplicationTitle, Q(DeleteQuestion(charts)), QMessageBox::NoButton, this);
    QPushButton* yes = ask.addButton(QString::fromUtf8("ลบ"), QMessageBox::AcceptRole);
    QPushButton* no = ask.addButton(QString::fromUtf8("ไม่ลบ"), QMessageBox::RejectRole);
    ask.setDefaultButton(no);
    ask.setEscapeButton(no);
    ask.exec();
    if (ask.clickedButton() != yes) return;
    try {
      for (const StoredChart& c : charts) store_.Delete(c.Id);
    } catch (...) {
      Refill();
      throw;
    }
    Refill();
  });
}

QString TFindChart::AskFile(const QString& caption, bool save) {
  QFileDialog dialog(this, caption, QDir::homePath(),
                     QString::fromUtf8("ไฟล์ดวงชะตา (*.json);;ทุกไฟล์ (*)"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("json");
  if (save) dialog.selectFile("tavorin-charts.json");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void TFindChart::ExportAllClick() {
  GuardDialog(this, [this] {
    const QString path = AskFile(QString::fromUtf8("ส่งออกทุกดวง"), true);
    if (path.isEmpty()) return;
    ExportCollection(store_, path.toStdString());
    ShowUserMessage(this, {MessageKind::Information, ApplicationTitle,
                           QString::fromUtf8("ส่งออก %1 ดวงไปที่ %2 แล้ว").arg(store_.List().size()).arg(path)});
  });
}

void TFindChart::ExportChosenClick() {
  GuardDialog(this, [this] {
    const auto charts = Selected();
    if (charts.empty()) return;
    const QString path = AskFile(QString::fromUtf8("ส่งออกดวงที่เลือก"), true);
    if (path.isEmpty()) return;
    std::vector<std::int64_t> ids;
    for (const StoredChart& c : charts) ids.push_back(c.Id);
    ExportCharts(store_, ids, path.toStdString());
    ShowUserMessage(this, {MessageKind::Information, ApplicationTitle,
                           QString::fromUtf8("ส่งออก %1 ดวงไปที่ %2 แล้ว").arg(ids.size()).arg(path)});
  });
}

void TFindChart::BtnImportClick() {
  GuardDialog(this, [this] {
    const QString path = AskFile(QString::fromUtf8("นำเข้าดวงจากไฟล์"), false);
    if (path.isEmpty()) return;
    const ImportOutcome report = ImportNewCharts(store_, path.toStdString());
    Refill(report.ImportedIds.empty() ? 0 : report.ImportedIds.front());
    ShowUserMessage(this, {report.Rejected.empty() ? MessageKind::Information : MessageKind::Warning,
                           ApplicationTitle, Q(ImportOutcomeText(report))});
  });
}

}  // namespace tavorin
