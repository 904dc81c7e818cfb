// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Ucity.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string_view>

#include "ErrorBox.h"

namespace tavorin {

namespace Ucity {
std::string CityLine;
TCityRec CityRec;
bool CityChosen = false;
CityListPlaces CityPlaces = DefaultCityListPlaces();

void ParseCityLine() {
  CityRec = SplitCityLine(CityLine);
  CityChosen = true;
}
}  // namespace Ucity

using namespace Ucity;

namespace {

// The roles of a row: its name is the item's text (so typing a letter
// finds a place); the line of the file and the shown coordinates ride along.
constexpr int LineRole = Qt::UserRole;
constexpr int LatRole = Qt::UserRole + 1;
constexpr int LongRole = Qt::UserRole + 2;

// "8.04N" as the list writes it (degrees, a point, minutes) shown as
// "8°04′N"; a field that does not read so is shown as it stands.
QString DegreesText(const std::string& field) {
  const QString raw = QString::fromStdString(field);
  if (field.size() < 2) return raw;
  const std::optional<DegreeNumber> n = ReadDegreeNumber(std::string_view(field).substr(0, field.size() - 1));
  if (!n) return raw;
  return QString::fromUtf8("%1°%2′%3")
      .arg(static_cast<int>(n->Whole))
      .arg(static_cast<int>(n->Minutes), 2, 10, QChar('0'))
      .arg(QChar::fromLatin1(field.back()));
}

// Paints a row as three columns: the name, then latitude and longitude
// each right-aligned in a column as wide as its widest text.
class ColumnsDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int nameWidth = 0, latWidth = 0, longWidth = 0;
  static constexpr int Margin = 4, Gap = 14;

  int RowWidth() const { return Margin + nameWidth + Gap + latWidth + Gap + longWidth + Margin; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString name = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    QRect cell = opt.rect;
    cell.setLeft(opt.rect.left() + Margin);
    cell.setWidth(nameWidth);
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, name);
    cell.moveLeft(cell.right() + 1 + Gap);
    cell.setWidth(latWidth);
    painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, index.data(LatRole).toString());
    cell.moveLeft(cell.right() + 1 + Gap);
    cell.setWidth(longWidth);
    painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, index.data(LongRole).toString());
    painter->restore();
  }
};

}  // namespace

QString TFCity::RowLine(int row) const {
  const QListWidgetItem* item = ListBox1->item(row);
  return item ? item->data(LineRole).toString() : QString();
}

QStringList TFCity::RowColumns(int row) const {
  const QListWidgetItem* item = ListBox1->item(row);
  if (!item) return {};
  return {item->text(), item->data(LatRole).toString(), item->data(LongRole).toString()};
}

TFCity::TFCity(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QString::fromUtf8("จังหวัด/เมือง"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(13);
  font.setBold(true);
  setFont(font);
  setFixedSize(395, 214);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(8, 8, 379, 198);

  ListBox1 = new QListWidget(Panel1);
  QFont listFont(QStringLiteral("System"));
  listFont.setPixelSize(13);
  listFont.setBold(true);
  ListBox1->setFont(listFont);
  ListBox1->setGeometry(8, 8, 270, 182);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setToolTip(QString::fromUtf8("เลือกด้วยการดับเบิ้ลคลิกก็ได้"));
  ListBox1->setItemDelegate(new ColumnsDelegate(ListBox1));

  EmptyLabel = new QLabel(ListBox1->viewport());
  EmptyLabel->setObjectName("EmptyLabel");
  EmptyLabel->setAlignment(Qt::AlignCenter);
  EmptyLabel->setGeometry(ListBox1->viewport()->rect());
  EmptyLabel->hide();

  OKBtn = new QPushButton(QString::fromUtf8("ตกลง"), Panel1);
  OKBtn->setGeometry(286, 8, 85, 30);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QString::fromUtf8("ยกเลิก"), Panel1);
  CancelBtn->setGeometry(286, 44, 85, 30);

  connect(ListBox1, &QListWidget::currentRowChanged, this, &TFCity::ListBox1Click);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TFCity::ListBox1DblClick);
  connect(OKBtn, &QPushButton::clicked, this, &TFCity::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TFCity::reject);
  CityChosen = false;
}

void TFCity::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (opened_) return;
  opened_ = true;
  if (QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
  FormShow();
}

void TFCity::FormShow() {
  ListBox1->clear();
  CityChosen = false;
  const CityList list = LoadCityList(CityPlaces);
  // Rows as high as the font needs, so that marks above and below the
  // Thai letters are whole.
  const int rowHeight = std::max(16, ListBox1->fontMetrics().height());
  auto* columns = static_cast<ColumnsDelegate*>(ListBox1->itemDelegate());
  columns->nameWidth = columns->latWidth = columns->longWidth = 0;
  const QFontMetrics fm = ListBox1->fontMetrics();
  for (const auto& line : list.Lines) {
    const TCityRec rec = SplitCityLine(line);
    const QString name = QString::fromStdString(rec.CityName), whole = QString::fromStdString(line);
    const QString lat = DegreesText(rec.CityLat.str()), lon = DegreesText(rec.CityLong.str());
    auto* item = new QListWidgetItem(name, ListBox1);
    item->setData(LineRole, whole);
    item->setData(LatRole, lat);
    item->setData(LongRole, lon);
    item->setToolTip(whole);
    columns->nameWidth = std::max(columns->nameWidth, fm.horizontalAdvance(name));
    columns->latWidth = std::max(columns->latWidth, fm.horizontalAdvance(lat));
    columns->longWidth = std::max(columns->longWidth, fm.horizontalAdvance(lon));
  }
  for (int i = 0; i < ListBox1->count(); ++i) ListBox1->item(i)->setSizeHint(QSize(columns->RowWidth(), rowHeight));
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
  OKBtn->setEnabled(ListBox1->count() > 0);
  OKBtn->setFocus();
  // A file that was read but holds no line: say so where the list would be.
  const bool empty = list.Opened && list.Lines.empty();
  if (empty) {
    const QString file = QString::fromStdString(list.Path.filename().string());
    EmptyLabel->setText(QString::fromUtf8("ไฟล์รายชื่อเมือง %1\nไม่มีจังหวัดหรือเมืองให้เลือก").arg(file));
    EmptyLabel->setToolTip(QString::fromStdString(list.Path.string()));
    EmptyLabel->setGeometry(ListBox1->viewport()->rect());
  }
  EmptyLabel->setVisible(empty);
  if (!list.Opened) {
    const QString text = QStringLiteral("Cannot open file %1").arg(QString::fromStdString(list.Path.string()));
    QTimer::singleShot(0, this, [this, text] { ShowErrorMessage(this, text); });
  }
}

void TFCity::ListBox1Click(int row) {
  if (ListBox1->item(row)) CityLine = RowLine(row).toStdString();
}

void TFCity::ListBox1DblClick(QListWidgetItem* item) {
  if (!item) return;
  CityLine = RowLine(ListBox1->row(item)).toStdString();
  ParseCityLine();
  accept();
}

void TFCity::OKBtnClick() {
  const QListWidgetItem* item = ListBox1->currentItem();
  if (!item) return;  // nothing to choose: never take over an earlier line
  CityLine = RowLine(ListBox1->currentRow()).toStdString();
  ParseCityLine();
  accept();
}

}  // namespace tavorin
