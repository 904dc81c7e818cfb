// SPDX-License-Identifier: AGPL-3.0-or-later
// Labels sized to their texts: measured once, they come to exactly the
// size QLabel::adjustSize() gives them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>

#include "DialogParts.h"
#include "EntryTestSupport.h"
#include "FormFonts.h"

namespace tavorin {
namespace {

using test::U;

TEST(FitLabelToText, GivesTheSizeAdjustSizeGives) {
  struct Case {
    const char* text;
    QFont font;
    Qt::Alignment alignment;
    bool wordWrap = false;
    int margin = 0;
  } cases[] = {
      {"ดวงกำเนิด -", FormFont("System", 13), Qt::AlignLeft | Qt::AlignVCenter},
      {"วันเดือนปี ๑๒ สิงหาคม ๒๕๖๗", FormFont("MS Sans Serif", 13, true), Qt::AlignLeft | Qt::AlignVCenter},
      {"โหราศาสตร์ไทยมาตรฐาน", FormFont("EucrosiaUPC", 21, true), Qt::AlignCenter},
      {"Tavorin", FormFont("Angsana New", 24, true, true), Qt::AlignRight | Qt::AlignBottom},
      {"Swiss Ephemeris © Astrodienst AG", FormFont("Times New Roman", 13, true),
       Qt::AlignLeft | Qt::AlignTop},
      {"ลัคนา & ดาว", FormFont("Cordia New", 17, true), Qt::AlignHCenter | Qt::AlignTop},
      // Left to adjustSize(): no text, two lines, rich text, wrapping, a margin.
      {"", FormFont("System", 13), Qt::AlignLeft | Qt::AlignVCenter},
      {"ดวงจร\nวันเดือนปี", FormFont("System", 13), Qt::AlignLeft | Qt::AlignVCenter},
      {"<b>ดวงจร</b>", FormFont("System", 13), Qt::AlignLeft | Qt::AlignVCenter},
      {"ข้อความยาวที่ตัดบรรทัด ข้อความยาวที่ตัดบรรทัด", FormFont("System", 13), Qt::AlignLeft, true},
      {"ดวงจร", FormFont("System", 13), Qt::AlignLeft | Qt::AlignVCenter, false, 3},
  };
  QWidget form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QLabel fitted(U(c.text), &form), adjusted(U(c.text), &form);
    for (QLabel* l : {&fitted, &adjusted}) {
      l->setFont(c.font);
      l->setAlignment(c.alignment);
      l->setWordWrap(c.wordWrap);
      l->setMargin(c.margin);
    }
    FitLabelToText(&fitted);
    adjusted.adjustSize();
    EXPECT_EQ(fitted.size(), adjusted.size());
  }
}

}  // namespace
}  // namespace tavorin
