// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DialogParts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>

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

void FitLabelToText(QLabel* label) {
  label->ensurePolished();
  const QString text = label->text();
  const bool plain = label->textFormat() == Qt::PlainText ||
                     (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
  const bool oneLine = plain && !text.isEmpty() && !text.contains('\n') && !label->wordWrap() &&
                       label->pixmap().isNull() && label->frameWidth() == 0 && label->margin() == 0 &&
                       label->indent() < 0 && label->contentsMargins().isNull() &&
                       label->minimumSize().isNull() && label->buddy() == nullptr && label->isLeftToRight();
  if (!oneLine) {
    label->adjustSize();
    return;
  }
  // What QLabel measures for its size hint: the text in a box far wider
  // than it, aligned as the label aligns it but never centred.
  const int flags =
      QStyle::visualAlignment(Qt::LeftToRight, label->alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
  label->resize(label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text).size());
}

}  // namespace tavorin
