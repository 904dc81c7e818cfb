// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DialogParts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTableWidget>

namespace tavorin {

QLabel* NewLabel(QWidget* parent, const char* text, const char* name, int minHeight) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(name);
  if (minHeight > 0) l->setMinimumHeight(minHeight);
  return l;
}

QLineEdit* NewLineEdit(QWidget* parent, const char* name, const char* hint, int minHeight) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setToolTip(QString::fromUtf8(hint));
  e->setMinimumHeight(minHeight);
  return e;
}

QTableWidget* NewListGrid(QWidget* parent, const QStringList& headers, const QFontMetrics& fm,
                          QAbstractItemView::SelectionMode mode) {
  auto* grid = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  grid->setObjectName("StringGrid1");
  grid->setHorizontalHeaderLabels(headers);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(mode);
  grid->setWordWrap(false);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(fm.height() + 6);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setMinimumHeight(fm.height() + 8);
  grid->horizontalHeader()->setHighlightSections(false);
  return grid;
}

void SetTextColour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  p.setColor(QPalette::ButtonText, colour);
  w->setPalette(p);
}

}  // namespace tavorin
