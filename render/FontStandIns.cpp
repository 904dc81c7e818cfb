// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FontStandIns.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace tavorin {

namespace {

const FcChar8* Fc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// fontconfig compares family names ignoring case and blanks.
std::string FamilyKey(const std::string& name) {
  std::string key;
  for (const char c : name)
    if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Calls face(pattern, first family name) for every face of `config`.
template <typename Face>
void ForEachFace(FcConfig* config, const Face& face) {
  for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
    const FcFontSet* fonts = FcConfigGetFonts(config, set);
    if (!fonts) continue;
    for (int i = 0; i < fonts->nfont; ++i) {
      FcChar8* first = nullptr;
      if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &first) == FcResultMatch)
        face(fonts->fonts[i], std::string(reinterpret_cast<const char*>(first)));
    }
  }
}

int ValueCount(FcPattern* pattern, const char* object) {
  FcPatternIter iter;
  return FcPatternFindIter(pattern, &iter, object) ? FcPatternIterValueCount(pattern, &iter) : 0;
}

// Whether Qt takes the names added after a face's own families for other
// names of its family. It reads the style and family language at the same
// place as each further family name; one that differs there makes the
// name a family of its own, which would report itself as the Windows name
// rather than the face that stands in.
bool TakesFurtherNames(FcPattern* face) {
  const int families = ValueCount(face, FC_FAMILY);
  return ValueCount(face, FC_STYLE) <= families && ValueCount(face, FC_FAMILYLANG) <= families;
}

// What the faces of a setup answer to.
struct InstalledFamilies {
  // Every family name a face carries, first or further, to the first
  // names of the faces carrying it.
  std::unordered_map<std::string, std::vector<std::string>> firstNames;
  // Families some face of which would not take a further name
  // (TakesFurtherNames).
  std::set<std::string> unfit;
};

InstalledFamilies Installed(FcConfig* config) {
  InstalledFamilies installed;
  ForEachFace(config, [&](FcPattern* font, const std::string& first) {
    FcChar8* name = nullptr;
    for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &name) == FcResultMatch; ++k) {
      auto& firsts = installed.firstNames[FamilyKey(reinterpret_cast<const char*>(name))];
      if (std::find(firsts.begin(), firsts.end(), first) == firsts.end()) firsts.push_back(first);
    }
    if (!TakesFurtherNames(font)) installed.unfit.insert(first);
  });
  return installed;
}

struct FamilyValue {
  std::string name;
  bool strong;
};

std::vector<FamilyValue> Families(const FcPattern* pattern) {
  std::vector<FamilyValue> values;
  FcPatternIter iter;
  if (!FcPatternFindIter(pattern, &iter, FC_FAMILY)) return values;
  const int count = FcPatternIterValueCount(pattern, &iter);
  for (int i = 0; i < count; ++i) {
    FcValue value;
    FcValueBinding binding;
    if (FcPatternIterGetValue(pattern, &iter, i, &value, &binding) != FcResultMatch ||
        value.type != FcTypeString)
      continue;
    values.push_back({reinterpret_cast<const char*>(value.u.s), binding == FcValueBindingStrong});
  }
  return values;
}

// The families the setup puts in the place of `names`, asked as strong
// family names, in order.
std::vector<FamilyValue> Substituted(FcConfig* config, const std::vector<std::string>& names) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  for (const auto& name : names) FcPatternAddString(pattern, FC_FAMILY, Fc(name));
  std::vector<FamilyValue> values;
  if (FcConfigSubstitute(config, pattern, FcMatchPattern)) values = Families(pattern);
  FcPatternDestroy(pattern);
  return values;
}

// What fontconfig puts first for a name whose substituted families are
// `values`: the first installed one, when every family before it is
// strong (a weak one lets the language of the text come first).
std::optional<std::string> StandIn(const std::string& name, const std::vector<FamilyValue>& values,
                                   const InstalledFamilies& installed) {
  const std::string nameKey = FamilyKey(name);
  for (const auto& value : values) {
    const std::string key = FamilyKey(value.name);
    if (key == nameKey) continue;
    if (!value.strong) return std::nullopt;
    const auto found = installed.firstNames.find(key);
    if (found == installed.firstNames.end()) continue;
    if (found->second.size() != 1) return std::nullopt;  // faces of two families answer to it
    return found->second.front();
  }
  return std::nullopt;
}

// Marks between the names of one substitution. fontconfig puts what an
// alias adds next to the name it matched, so what lies between two marks
// is the name between them and what its aliases added.
std::string Mark(std::size_t i) { return "tavorin-family-mark-" + std::to_string(i); }

// The stand-ins of `names` found with as few substitutions as the setup
// allows: the one setup rule often names several families ("AngsanaUPC",
// "Angsana New") and works once on a pattern, so a name that gained
// nothing while others did is asked again in the next round.
std::map<std::string, std::optional<std::string>> StandIns(FcConfig* config, std::vector<std::string> names,
                                                           const InstalledFamilies& installed) {
  std::map<std::string, std::optional<std::string>> found;
  const auto alone = [&](const std::string& name) {
    found[name] = StandIn(name, Substituted(config, {name}), installed);
  };
  while (!names.empty()) {
    if (names.size() == 1) {
      alone(names.front());
      break;
    }
    std::vector<std::string> asked{Mark(0)};
    for (std::size_t i = 0; i < names.size(); ++i) {
      asked.push_back(names[i]);
      asked.push_back(Mark(i + 1));
    }
    const std::vector<FamilyValue> values = Substituted(config, asked);
    // Where each mark ended up; a rule that moved or dropped one, or put
    // strong families before the first or after the last (where they would
    // belong to every name), makes the names be asked one by one.
    std::vector<std::size_t> at;
    for (std::size_t v = 0; v < values.size() && at.size() <= names.size(); ++v)
      if (values[v].name == Mark(at.size())) at.push_back(v);
    const bool clean = at.size() == names.size() + 1 && at.front() == 0 &&
                       std::none_of(values.begin() + static_cast<std::ptrdiff_t>(at.back() + 1), values.end(),
                                    [](const FamilyValue& v) { return v.strong; });
    if (!clean) {
      for (const auto& name : names) alone(name);
      break;
    }
    std::vector<std::string> again;
    bool gained = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::vector<FamilyValue> own(values.begin() + static_cast<std::ptrdiff_t>(at[i] + 1),
                                         values.begin() + static_cast<std::ptrdiff_t>(at[i + 1]));
      if (own.size() == 1 && FamilyKey(own.front().name) == FamilyKey(names[i])) {
        again.push_back(names[i]);
        continue;
      }
      gained = true;
      std::vector<FamilyValue> all = own;
      all.insert(all.end(), values.begin() + static_cast<std::ptrdiff_t>(at.back() + 1), values.end());
      found[names[i]] = StandIn(names[i], all, installed);
    }
    if (!gained) {
      // No rule speaks of any of them.
      for (const auto& name : again) found[name] = std::nullopt;
      break;
    }
    names = std::move(again);
  }
  return found;
}

FcFontSet* ApplicationFonts(FcConfig* config) {
  if (FcFontSet* set = FcConfigGetFonts(config, FcSetApplication)) return set;
  // fontconfig makes the set when a first file is added, even one that is
  // no font; Qt's own font database starts it the same way.
  FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(":/no-such-font"));
  return FcConfigGetFonts(config, FcSetApplication);
}

}  // namespace

std::vector<FontStandIn> NameFontStandIns(FcConfig* config, const std::vector<std::string>& names) {
  if (!config) return {};
  const InstalledFamilies installed = Installed(config);
  std::vector<std::string> asked;
  for (const auto& name : names) {
    const std::string key = FamilyKey(name);
    if (installed.firstNames.count(key)) continue;
    if (std::none_of(asked.begin(), asked.end(), [&](const std::string& a) { return FamilyKey(a) == key; }))
      asked.push_back(name);
  }
  const auto found = StandIns(config, asked, installed);

  std::vector<FontStandIn> named;
  std::map<std::string, std::vector<std::string>> namesOf;  // family -> names
  for (const auto& name : asked)
    if (const auto& family = found.at(name); family && !installed.unfit.count(*family)) {
      named.push_back({name, *family});
      namesOf[*family].push_back(name);
    }
  if (named.empty()) return named;

  // All or nothing: a name given to some faces of a family only would
  // have Qt draw its other weights and slants by faking them.
  std::vector<FcPattern*> copies;
  bool copied = true;
  ForEachFace(config, [&](FcPattern* font, const std::string& first) {
    const auto of = namesOf.find(first);
    if (of == namesOf.end()) return;
    FcPattern* copy = FcPatternDuplicate(font);
    if (!copy) {
      copied = false;
      return;
    }
    copies.push_back(copy);
    for (const auto& name : of->second) copied = FcPatternAddString(copy, FC_FAMILY, Fc(name)) && copied;
  });
  FcFontSet* application = copied ? ApplicationFonts(config) : nullptr;
  const int before = application ? application->nfont : 0;
  std::size_t added = 0;
  while (application && added < copies.size() && FcFontSetAdd(application, copies[added])) ++added;
  if (application && added == copies.size()) return named;
  if (application)
    while (application->nfont > before) FcPatternDestroy(application->fonts[--application->nfont]);
  for (std::size_t i = added; i < copies.size(); ++i) FcPatternDestroy(copies[i]);
  return {};
}

}  // namespace tavorin
