// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ThaiFonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

#include "FontStandIns.h"
#include "InstallDirs.h"

namespace tavorin {

namespace {

constexpr const char* AliasFileName = "tavorin-fonts.conf";

}  // namespace

const std::vector<std::string>& WindowsFamilies() {
  static const std::vector<std::string> families = {
      "System",    "MS Sans Serif", "Tahoma",      "Times New Roman", "AngsanaUPC",   "Angsana New",
      "CordiaUPC", "Cordia New",    "EucrosiaUPC", "BrowalliaUPC",    "Browallia New"};
  return families;
}

std::vector<std::string> ThaiFontAliasFiles() {
  std::vector<std::string> files;
  if (const auto dir = ProgramDir(); !dir.empty()) files.push_back((dir / AliasFileName).string());
  if (const auto dir = InstalledDataDir(); !dir.empty()) files.push_back((dir / "fonts" / AliasFileName).string());
  return files;
}

std::string LoadThaiFontAliases() {
  // Once per process; loading the same aliases again would change nothing.
  static const std::string loaded = [] {
    if (!FcInit()) return std::string();
    FcConfig* config = FcConfigGetCurrent();
    std::string loadedFile;
    for (const auto& file : ThaiFontAliasFiles()) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcFalse)) {
        loadedFile = file;
        break;
      }
    }
    NameFontStandIns(config, WindowsFamilies());
    return loadedFile;
  }();
  return loaded;
}

}  // namespace tavorin
