// SPDX-License-Identifier: AGPL-3.0-or-later
// The plain parts of the main window: message texts, the date and time
// tool, the substitute fonts.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <set>

#include "DateTimeTool.h"
#include "FormFonts.h"
#include "Messages.h"

namespace tavorin {
namespace {

TEST(ErrorBoxText, AddsAFullStopWhenTheLastCharacterSortsAfterIt) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Cannot open clipboard", "Cannot open clipboard."},
      {"ไม่พบไฟล์", "ไม่พบไฟล์."},  // Thai sorts after "."
      {"ปี 9000", "ปี 9000."},    // so do the digits
      {"Done.", "Done."},
      {"Stop!", "Stop!"},  // "!" sorts before "."
      {"(1)", "(1)"},
      {"a-", "a-"},
      {"a/", "a/."},  // "/" is the first character after "."
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorBoxText(c.text), c.shown) << c.text;
}

TEST(ScreenWidthWarning, OnlyBelowEightHundredPixels) {
  EXPECT_EQ(ScreenWidthWarning(799), "การแสดงผลหน้าจอ (Resolution) ไม่ถูกต้อง!");
  EXPECT_EQ(ScreenWidthWarning(640), "การแสดงผลหน้าจอ (Resolution) ไม่ถูกต้อง!");
  EXPECT_EQ(ScreenWidthWarning(800), "");
  EXPECT_EQ(ScreenWidthWarning(1920), "");
}

TEST(FindDateTimeTool, TakesTheFirstInstalledDesktopTool) {
  struct Case {
    std::set<QString> installed;
    std::optional<ExternalProgram> chosen;
  } cases[] = {
      {{}, std::nullopt},
      {{"gnome-control-center", "systemsettings"}, ExternalProgram{"gnome-control-center", {"datetime"}}},
      {{"systemsettings", "kcmshell5"}, ExternalProgram{"systemsettings", {"kcm_clock"}}},
      {{"kcmshell6"}, ExternalProgram{"kcmshell6", {"kcm_clock"}}},
      {{"kcmshell5"}, ExternalProgram{"kcmshell5", {"clock"}}},
      {{"cinnamon-settings"}, ExternalProgram{"cinnamon-settings", {"calendar"}}},
      {{"time-admin"}, ExternalProgram{"time-admin", {}}},
      {{"sh", "date"}, std::nullopt},  // never a shell or a command of our own making
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindDateTimeTool([&c](const QString& p) { return c.installed.count(p) > 0; }), c.chosen);
  }
}

TEST(FormFont, MakesAStandInForASmallFacedThaiFontSmaller) {
  struct Case {
    const char* family;
    int asked;
    int standIn;  // the pixel height of a stand-in: 0.65 of it, cut
  } cases[] = {{"CordiaUPC", 19, 12}, {"Cordia New", 21, 13}, {"AngsanaUPC", 24, 15}, {"System", 13, 13},
               // the same families again, at other sizes: asked once per family
               {"CordiaUPC", 30, 19}, {"AngsanaUPC", 13, 8}};
  for (const Case& c : cases) {
    const QFont font = FormFont(c.family, c.asked, true);
    EXPECT_TRUE(font.bold());
    const bool installed = QFontInfo(QFont(c.family)).family().compare(c.family, Qt::CaseInsensitive) == 0;
    EXPECT_EQ(font.pixelSize(), installed ? c.asked : c.standIn) << c.family;
  }
  EXPECT_FALSE(IsSmallFacedThaiFamily("System"));
  EXPECT_TRUE(IsSmallFacedThaiFamily("angsanaupc"));
}

}  // namespace
}  // namespace tavorin
