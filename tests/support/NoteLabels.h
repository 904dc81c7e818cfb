// SPDX-License-Identifier: AGPL-3.0-or-later
// A note a form shows beside its fields, in a colour of its own, is drawn
// in the form's font like every other text there.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QLabel>
#include <QPalette>

namespace tavorin::test {

inline void ExpectNoteInFormsFont(const QLabel* note, const QColor& colour) {
  const QWidget* form = note->parentWidget();
  ASSERT_NE(form, nullptr);
  const std::string name = note->objectName().toStdString();
  EXPECT_EQ(note->font(), form->font()) << name << " is in " << note->font().toString().toStdString();
  EXPECT_EQ(QFontInfo(note->font()).family(), QFontInfo(form->font()).family()) << name;
  EXPECT_EQ(note->palette().color(QPalette::WindowText), colour) << name;
}

}  // namespace tavorin::test
