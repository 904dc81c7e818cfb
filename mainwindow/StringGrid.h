// SPDX-License-Identifier: AGPL-3.0-or-later
// A grid of text cells addressed as (column, row), row 0 being the fixed
// header row; optionally the first column is fixed as well (row labels).
#pragma once

#include <QTableWidget>
#include <initializer_list>

namespace tavorin {

class TStringGrid : public QTableWidget {
  Q_OBJECT

 public:
  // colCount and rowCount count the fixed row (and column) too.
  TStringGrid(int colCount, int rowCount, bool fixedFirstColumn, QWidget* parent = nullptr);

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  // The hint a cell shows when the pointer rests on it.
  QString CellHint(int col, int row) const;
  void SetCellHint(int col, int row, const QString& hint);
  // Rows including the header row.
  int RowCount() const { return rowCount() + 1; }
  void SetRowCount(int rows);
  int ColCount() const { return columnCount(); }
  bool IsFixedColumn(int col) const { return fixedFirstColumn_ && col == 0; }

  // Widths and height of the cells without their grid line, which takes
  // one pixel more to the right and below each cell.
  void SetColWidths(std::initializer_list<int> widths);
  void SetRowHeight(int height);
  void SetGridFont(const QFont& font, const QColor& colour);

  // A cell's own rectangle (without its grid line), in grid cell
  // coordinates with the cell's top-left corner at 0,0.
  QRect CellRect(int col, int row) const;
  // Where a cell's text is drawn from: two pixels in from the left, its
  // ink centred top to bottom. Header cells draw their text the same way.
  static QPoint TextOrigin(const QRect& cell, const QFont& font);
  // The rectangle the ink of a cell's text covers, in the coordinates of
  // CellRect.
  QRect TextInk(int col, int row) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // Skips the repaint the view makes when its window becomes active or
  // inactive, where that changes nothing it draws.
  bool viewportEvent(QEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  QTableWidgetItem* ItemAt(int col, int row);

  bool fixedFirstColumn_;
};

}  // namespace tavorin
