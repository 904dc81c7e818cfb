// SPDX-License-Identifier: AGPL-3.0-or-later
// Pieces the program's small dialogs build alike.
#pragma once

#include <QAbstractItemView>
#include <QStringList>

class QColor;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace tavorin {

// A label with an object name; minHeight 0 leaves its height to the font.
QLabel* NewLabel(QWidget* parent, const char* text, const char* name, int minHeight = 0);
// A one-line edit with an object name, a hint and a minimum height.
QLineEdit* NewLineEdit(QWidget* parent, const char* name, const char* hint, int minHeight);
// A read-only list whose rows are selected whole, rows and header as high
// as Thai text in the metrics fm needs (marks above and below whole).
QTableWidget* NewListGrid(QWidget* parent, const QStringList& headers, const QFontMetrics& fm,
                          QAbstractItemView::SelectionMode mode);
// The colour of a widget's texts, set in its palette: unlike a style sheet,
// this leaves the widget in the font of the form around it.
void SetTextColour(QWidget* w, const QColor& colour);
// Sizes a label to its text, to the pixel as QLabel::adjustSize() does. A
// label of one line of plain text is measured once, where adjustSize()
// lays the text out three times over for QLabel's size hints; any other
// label is left to adjustSize().
void FitLabelToText(QLabel* label);

}  // namespace tavorin
