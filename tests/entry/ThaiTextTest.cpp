// SPDX-License-Identifier: AGPL-3.0-or-later
// The Windows font names of the entry windows resolve to faces with Thai
// glyphs, and every Thai text of the windows has the room it needs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTabBar>
#include <QTest>

#include "EntryTestSupport.h"
#include "Input1.h"
#include "ThaiFonts.h"
#include "Ucity.h"

namespace tavorin {
namespace {

using test::U;

TEST(ThaiFonts, WindowsNamesResolveToFacesWithThaiGlyphs) {
  // QtTestMain loaded the aliases before the application started.
  EXPECT_FALSE(LoadThaiFontAliases().empty());
  struct Case {
    const char* family;
    QStringList faces;  // from fonts-thai-tlwg
  } cases[] = {
      {"System", {"Loma", "Waree", "Garuda"}},
      {"MS Sans Serif", {"Loma", "Waree", "Garuda"}},
      {"EucrosiaUPC", {"Kinnari", "Norasi"}},
  };
  for (const auto& c : cases) {
    QFont font(QString::fromUtf8(c.family));
    font.setPixelSize(13);
    EXPECT_TRUE(c.faces.contains(QFontInfo(font).family())) << c.family << " -> " << QFontInfo(font).family().toStdString();
    // The face itself, not a fallback, holds ก and the tone mark ่.
    const QRawFont raw = QRawFont::fromFont(font);
    EXPECT_TRUE(raw.supportsCharacter(QChar(0x0E01)) && raw.supportsCharacter(QChar(0x0E48))) << c.family;
  }
}

// Text, with the marks above and below, fits the widget that shows it.
void ExpectRoomForTexts(QWidget* window) {
  const QRect client = window->rect();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    const QFontMetrics fm(w->font());
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      text = label->text();
      EXPECT_LE(fm.horizontalAdvance(text), label->contentsRect().width()) << text.toStdString();
      EXPECT_LE(fm.height(), label->contentsRect().height()) << text.toStdString();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
      text = button->text();
      EXPECT_LE(button->sizeHint().width(), button->width()) << text.toStdString();
      EXPECT_LE(fm.height(), button->height()) << text.toStdString();
    } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
      text = box->title();
      EXPECT_LE(fm.horizontalAdvance(text), box->width()) << text.toStdString();
      // The title stands above the first control of the frame.
      for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_GE(child->y(), fm.height()) << text.toStdString();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->parentWidget()->inherits("QAbstractSpinBox")) {
      text = edit->text();
      EXPECT_LE(fm.height(), edit->height() - 4) << text.toStdString();
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_LE(fm.horizontalAdvance(tabs->tabText(i)), tabs->tabRect(i).width()) << tabs->tabText(i).toStdString();
        EXPECT_LE(fm.height(), tabs->tabRect(i).height()) << tabs->tabText(i).toStdString();
      }
      EXPECT_LE(tabs->tabRect(0).height(), tabs->height());
    }
    // Nothing stands outside the fixed client area.
    EXPECT_TRUE(client.contains(inWindow)) << w->metaObject()->className() << " " << text.toStdString();
  }
}

TEST(ThaiText, TheChartDataDialogHasRoomForItsTexts) {
  TNew1 dlg(nullptr, QDateTime(QDate(2024, 1, 7), QTime(9, 5, 7)));
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  ExpectRoomForTexts(&dlg);
  // The longest month name and the widest Christian year.
  dlg.Label8->setText(U("(ค.ศ. 9999)"));
  dlg.TabSet1->setCurrentIndex(10);
  ExpectRoomForTexts(&dlg);
  EXPECT_EQ(dlg.size(), dlg.minimumSize());
  EXPECT_EQ(dlg.size(), dlg.maximumSize());
}

TEST(ThaiText, ThePickerRowsAreAsHighAsTheirFont) {
  const std::vector<std::string> lines = {"พระนครศรีอยุธยา,ไทย,7.00H,14.21N,100.34E", "ประจวบคีรีขันธ์,ไทย,7.00H,11.49N,99.48E"};
  test::CityListFile file(&lines);
  TFCity picker;
  picker.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
  ExpectRoomForTexts(&picker);
  const QFontMetrics fm(picker.ListBox1->font());
  for (int i = 0; i < picker.ListBox1->count(); ++i) {
    const QRect row = picker.ListBox1->visualItemRect(picker.ListBox1->item(i));
    EXPECT_GE(row.height(), fm.height());
    EXPECT_GE(row.width(), fm.horizontalAdvance(picker.ListBox1->item(i)->text()));
  }
  EXPECT_TRUE(picker.ListBox1->font().bold());
}

}  // namespace
}  // namespace tavorin
