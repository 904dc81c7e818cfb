// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StringGrid.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace tavorin {

namespace {

// Thai letters with marks above and below, and Latin capitals and
// descenders: the height a line of table text takes.
const QString InkSample = QString::fromUtf8("ป้ั ฟ้ ญ ฐู ฎุ ก๊ ำ Ágy");

// An item view repaints itself whenever its window becomes active or
// inactive. Where its palette is the same either way, nothing it draws
// changes: the cells and the header take their colours from the palette,
// and their focus frames follow the keyboard focus, not the window.
bool LooksTheSameActiveOrNot(const QWidget* view, const QEvent* event) {
  return (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) &&
         view->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

void DrawCellText(QPainter* p, const QRect& cell, const QFont& font, const QColor& colour,
                  const QString& text) {
  if (text.isEmpty()) return;
  p->save();
  p->setClipRect(cell);
  p->setFont(font);
  p->setPen(colour);
  p->drawText(TStringGrid::TextOrigin(cell, font), text);
  p->restore();
}

// Data cells: background and selection as the style draws them, the text
// as the grid places it.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    // A fixed cell never shows the focus frame.
    if (!(index.flags() & Qt::ItemIsSelectable)) opt.state &= ~QStyle::State_HasFocus;
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    const bool selected = opt.state & QStyle::State_Selected;
    DrawCellText(p, opt.rect, opt.font,
                 opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), text);
  }
};

// The fixed header row: the style's section, the text as in the cells.
class FixedRowHeader : public QHeaderView {
 public:
  explicit FixedRowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  bool viewportEvent(QEvent* event) override {
    if (LooksTheSameActiveOrNot(this, event)) return QAbstractScrollArea::viewportEvent(event);
    return QHeaderView::viewportEvent(event);
  }

  void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override {
    if (!rect.isValid()) return;
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, p, this);
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    DrawCellText(p, rect.adjusted(0, 0, -1, -1), font(), palette().color(QPalette::ButtonText), text);
  }
};

}  // namespace

TStringGrid::TStringGrid(int colCount, int rowCount, bool fixedFirstColumn, QWidget* parent)
    : QTableWidget(rowCount - 1, colCount, parent), fixedFirstColumn_(fixedFirstColumn) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setHorizontalHeader(new FixedRowHeader(this));
  setItemDelegate(new CellDelegate(this));
  verticalHeader()->hide();
  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  header->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
  setCornerButtonEnabled(false);
  for (int c = 0; c < colCount; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem);
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  // A press on a fixed cell (either button) neither selects it nor makes it
  // the current cell.
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid() && IsFixedColumn(at.column())) {
    event->accept();
    return;
  }
  QTableWidget::mousePressEvent(event);
}

bool TStringGrid::viewportEvent(QEvent* event) {
  if (LooksTheSameActiveOrNot(this, event)) return QAbstractScrollArea::viewportEvent(event);
  return QTableWidget::viewportEvent(event);
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
  if (!to.isValid() || !IsFixedColumn(to.column())) return to;
  // The keys stop at the first data column.
  return model()->index(to.row(), 1);
}

QString TStringGrid::Cell(int col, int row) const {
  const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
  return it ? it->text() : QString();
}

QTableWidgetItem* TStringGrid::ItemAt(int col, int row) {
  if (row == 0) return horizontalHeaderItem(col);
  QTableWidgetItem* it = item(row - 1, col);
  if (!it) {
    it = new QTableWidgetItem;
    it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (IsFixedColumn(col)) {
      it->setFlags(Qt::ItemIsEnabled);
      it->setBackground(palette().button());
    } else {
      it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    setItem(row - 1, col, it);
  }
  return it;
}

void TStringGrid::SetCell(int col, int row, const QString& text) {
  if (col < 0 || col >= columnCount() || row < 0 || row > rowCount()) return;
  ItemAt(col, row)->setText(text);
}

QString TStringGrid::CellHint(int col, int row) const {
  const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(col) : item(row - 1, col);
  return it ? it->toolTip() : QString();
}

void TStringGrid::SetCellHint(int col, int row, const QString& hint) {
  if (col < 0 || col >= columnCount() || row < 0 || row > rowCount()) return;
  ItemAt(col, row)->setToolTip(hint);
}

void TStringGrid::SetRowCount(int rows) { setRowCount(std::max(0, rows - 1)); }

void TStringGrid::SetColWidths(std::initializer_list<int> widths) {
  int c = 0;
  for (int w : widths) horizontalHeader()->resizeSection(c++, w + 1);
}

void TStringGrid::SetRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height + 1);
  horizontalHeader()->setFixedHeight(height + 1);
}

void TStringGrid::SetGridFont(const QFont& font, const QColor& colour) {
  setFont(font);
  horizontalHeader()->setFont(font);
  QPalette p = palette();
  p.setColor(QPalette::Text, colour);
  p.setColor(QPalette::ButtonText, colour);
  setPalette(p);
  horizontalHeader()->setPalette(p);
}

QRect TStringGrid::CellRect(int col, int row) const {
  const int height = row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
  return QRect(0, 0, columnWidth(col) - 1, height - 1);
}

QPoint TStringGrid::TextOrigin(const QRect& cell, const QFont& font) {
  // Measured once a font: every cell of a table asks for the same one.
  static QHash<QString, QRect> inkOfFont;
  const QString key = font.key();
  auto found = inkOfFont.constFind(key);
  if (found == inkOfFont.cend()) found = inkOfFont.insert(key, QFontMetrics(font).tightBoundingRect(InkSample));
  const QRect ink = *found;
  return QPoint(cell.left() + 2, cell.top() + (cell.height() - ink.height()) / 2 - ink.top());
}

QRect TStringGrid::TextInk(int col, int row) const {
  const QString text = Cell(col, row);
  if (text.isEmpty()) return QRect();
  const QFont& f = row == 0 ? horizontalHeader()->font() : font();
  const QRect ink = QFontMetrics(f).tightBoundingRect(text);
  return ink.translated(TextOrigin(CellRect(col, row), f));
}

}  // namespace tavorin
