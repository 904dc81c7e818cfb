// SPDX-License-Identifier: AGPL-3.0-or-later
// Windows family names given to the faces that answer them: only where
// fontconfig's answer is the same whatever the language, and then the very
// faces fontconfig itself would pick.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FontStandIns.h"
#include "ThaiFonts.h"

namespace tavorin {

void PrintTo(const FontStandIn& standIn, std::ostream* os) {
  *os << standIn.name << " -> " << standIn.family;
}

namespace test {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

std::string FirstFamily(FcPattern* font) {
  FcChar8* family = nullptr;
  return FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch
             ? reinterpret_cast<const char*>(family)
             : std::string();
}

// fontconfig's own best face for `family` in text of `lang`, as a program
// asking it would get it.
std::string Matched(FcConfig* config, const std::string& family, const char* lang) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* font = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  const std::string first = font ? FirstFamily(font) : std::string();
  if (font) FcPatternDestroy(font);
  return first;
}

// The files of the faces listed under `family` (first or further name).
std::set<std::string> Files(FcConfig* config, const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(config, pattern, objects);
  std::set<std::string> files;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
      files.insert(reinterpret_cast<const char*>(file));
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return files;
}

int ApplicationFontCount(FcConfig* config) {
  const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
  return set ? set->nfont : 0;
}

// A setup of our own over the Thai faces (fonts-thai-tlwg), with aliases
// of each kind the search has to tell apart.
constexpr const char* FixtureSetup = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/tlwg</dir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <alias binding="strong"><family>Alpha Sans</family><prefer><family>Loma</family></prefer></alias>
  <!-- One rule for two names: it works once on a pattern. -->
  <alias binding="strong">
    <family>Gamma UPC</family><family>Gamma New</family>
    <prefer><family>No Such Face</family><family>Umpush</family></prefer>
  </alias>
  <!-- Weak: the language of the text may come first. -->
  <alias><family>Beta Serif</family><prefer><family>Kinnari</family></prefer></alias>
  <alias binding="strong"><family>Delta</family><prefer><family>No Such Face</family></prefer></alias>
  <!-- To a face with a second style name (AddTwoStyleFace). -->
  <alias binding="strong"><family>Psi</family><prefer><family>Omega</family></prefer></alias>
  <!-- Put first of all, not next to the name it matched, beside an alias
       of its own that it wins over. -->
  <alias binding="strong"><family>Epsilon</family><prefer><family>Kinnari</family></prefer></alias>
  <alias binding="strong"><family>Zeta</family><prefer><family>Loma</family></prefer></alias>
  <match target="pattern">
    <test name="family"><string>Epsilon</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>Garuda</string></edit>
  </match>
</fontconfig>
)";

// Loma's regular face once more, as family Omega with a second style
// name: where a further family name would go, Qt would read that style and
// take the name for a family of its own.
bool AddTwoStyleFace(FcConfig* config) {
  const FcFontSet* system = FcConfigGetFonts(config, FcSetSystem);
  for (int i = 0; system && i < system->nfont; ++i) {
    FcChar8* style = nullptr;
    if (FirstFamily(system->fonts[i]) != "Loma" ||
        FcPatternGetString(system->fonts[i], FC_STYLE, 0, &style) != FcResultMatch ||
        std::string(reinterpret_cast<const char*>(style)) != "Regular")
      continue;
    FcPattern* face = FcPatternDuplicate(system->fonts[i]);
    FcPatternDel(face, FC_FAMILY);
    FcPatternAddString(face, FC_FAMILY, reinterpret_cast<const FcChar8*>("Omega"));
    FcPatternAddString(face, FC_STYLE, reinterpret_cast<const FcChar8*>("Normal"));
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(":/no-such-font"));  // makes the set
    FcFontSet* application = FcConfigGetFonts(config, FcSetApplication);
    if (application && FcFontSetAdd(application, face)) return true;
    FcPatternDestroy(face);
    return false;
  }
  return false;
}

Config FixtureConfig() {
  Config config(FcConfigCreate());
  if (!config) return config;
  if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(FixtureSetup), FcTrue) ||
      !FcConfigBuildFonts(config.get()))
    config.reset();
  return config;
}

TEST(FontStandIns, NamesOnlyWhatStrongAliasesLeadToAndTheFacesFontconfigPicks) {
  const Config config = FixtureConfig();
  ASSERT_TRUE(config);
  const std::set<std::string> loma = Files(config.get(), "Loma");
  if (loma.empty()) GTEST_SKIP() << "fonts-thai-tlwg is not installed";

  ASSERT_TRUE(AddTwoStyleFace(config.get()));

  const std::vector<std::string> names = {"Alpha Sans", "Gamma UPC", "Gamma New", "Beta Serif",
                                          "Delta",      "Loma",      "gamma new", "Psi"};
  std::vector<FontStandIn> expected = {
      {"Alpha Sans", "Loma"}, {"Gamma UPC", "Umpush"}, {"Gamma New", "Umpush"}};
  EXPECT_EQ(NameFontStandIns(config.get(), names), expected);
  const std::vector<FontStandIn> firstOfAll = {{"Epsilon", "Garuda"}, {"Zeta", "Loma"}};
  EXPECT_EQ(NameFontStandIns(config.get(), {"Epsilon", "Zeta"}), firstOfAll);
  expected.insert(expected.end(), firstOfAll.begin(), firstOfAll.end());

  for (const auto& [name, family] : expected) {
    // The name now lists exactly the stand-in's faces...
    EXPECT_EQ(Files(config.get(), name), Files(config.get(), family)) << name;
    // ...which are what fontconfig answers for it in Thai and in English.
    EXPECT_EQ(Matched(config.get(), name, "th"), family) << name;
    EXPECT_EQ(Matched(config.get(), name, "en"), family) << name;
  }
  for (const char* left : {"Beta Serif", "Delta", "Psi"})
    EXPECT_TRUE(Files(config.get(), left).empty()) << left;
  // A face that knows no Thai would lose to Kinnari in Thai text and win
  // in English under a weak alias: the reason it is left alone.
  EXPECT_EQ(Matched(config.get(), "Beta Serif", "th"), "Kinnari");

  // Asking again finds the names installed and adds nothing.
  const int before = ApplicationFontCount(config.get());
  EXPECT_TRUE(NameFontStandIns(config.get(), names).empty());
  EXPECT_TRUE(NameFontStandIns(config.get(), {"Epsilon", "Zeta"}).empty());
  EXPECT_EQ(ApplicationFontCount(config.get()), before);
}

TEST(FontStandIns, TheProgramsNamesAnswerAsFontconfigWouldInEveryLanguage) {
  // The process's own setup, with the program's aliases loaded at start.
  FcConfig* config = FcConfigGetCurrent();
  for (const std::string& name : WindowsFamilies()) {
    const std::string th = Matched(config, name, "th");
    const std::string en = Matched(config, name, "en");
    const std::set<std::string> listed = Files(config, name);
    if (listed.empty()) continue;
    EXPECT_EQ(th, en) << name << " is named although its face depends on the language";
    EXPECT_EQ(listed, Files(config, th)) << name;
  }
}

}  // namespace
}  // namespace test
}  // namespace tavorin
