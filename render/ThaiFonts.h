// SPDX-License-Identifier: AGPL-3.0-or-later
// The windows name Windows fonts ("System", "MS Sans Serif",
// "EucrosiaUPC", ...). tavorin-fonts.conf maps those without Thai glyphs
// on this system to Thai fonts; this loads it into the process's
// fontconfig setup. Call it once at start, before the first font is used
// (before the QApplication is created).
#pragma once

#include <string>
#include <vector>

namespace tavorin {

// The Windows families the windows and pictures ask for. One left out is
// still found, by Qt's slower search (see NameFontStandIns).
const std::vector<std::string>& WindowsFamilies();

// Places looked at for tavorin-fonts.conf, first to last: next to the
// running program, then the data folder (InstalledDataDir).
std::vector<std::string> ThaiFontAliasFiles();

// Loads the first of ThaiFontAliasFiles() that exists, then names the
// stand-ins of the Windows families (NameFontStandIns). Returns the path
// loaded, or an empty text when none could be loaded (the fonts then
// resolve as the system's fontconfig setup alone says). Only the first
// call loads; later ones return what it returned.
std::string LoadThaiFontAliases();

}  // namespace tavorin
