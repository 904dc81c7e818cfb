// SPDX-License-Identifier: AGPL-3.0-or-later
// The windows ask for Windows families ("System", "AngsanaUPC", ...) that
// a Debian system does not have; fontconfig answers them with Thai faces
// (Loma, Kinnari, ...). Qt takes a family it does not know for a cue to a
// fallback search of every font, once for each script it draws and style
// it draws in, before each new font. Giving the stand-in's faces the asked
// name as a further family, before Qt reads the list of fonts, lets Qt
// find them as that family at once: the same faces, without the searches.
#pragma once

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

namespace tavorin {

struct FontStandIn {
  std::string name;    // as asked: "System"
  std::string family;  // the installed family that answers it: "Loma"
  bool operator==(const FontStandIn&) const = default;
};

// For each of `names` that is no installed family and that the setup's
// strong aliases lead to one installed family, adds copies of that
// family's faces, named `name` too, to the application fonts of `config`.
// Strong aliases win over the language of the text, so the answer is the
// one fontconfig gives for every script. A name reached only by weaker
// rules, where the language decides, is left to the usual search. Returns
// the names given, in the order of `names`.
std::vector<FontStandIn> NameFontStandIns(FcConfig* config, const std::vector<std::string>& names);

}  // namespace tavorin
