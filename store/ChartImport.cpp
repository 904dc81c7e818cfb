// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ChartImport.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "Utf8Text.h"

namespace tavorin {

namespace {

// Whether c stays with the character before it: the part of the grapheme
// cluster rules of Unicode's text segmentation annex (UAX #29: Extend, ZWJ
// and SpacingMark) that a name can hold. Thai: the vowels and tone marks
// above and below the letter (Mn) and SARA AM, U+0E33, which UAX #29 lists
// as a SpacingMark; the combining diacritical blocks; ZWNJ and ZWJ; the
// variation selectors and the emoji skin tones.
bool ExtendsCluster(char32_t c) {
  return IsThaiMarkAboveOrBelow(c) || c == 0x0E33 || (c >= 0x0300 && c <= 0x036F) ||
         (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF);
}

// Whether a cluster goes on at text[i]: a mark on the character before, or
// the character a zero width joiner joins to it.
bool ClusterGoesOn(const std::u32string& text, std::size_t i) {
  return i > 0 && i < text.size() && (ExtendsCluster(text[i]) || text[i - 1] == 0x200D);
}

// The fields that make two charts the same: every stored one but the name
// and the moment of storing.
auto DataFields(const StoredChart& c) {
  const TChartEntry& e = c.Entry;
  return std::make_tuple(e.DateText.str(), e.TimeText.str(), e.ZoneText.str(), e.LatText.str(), e.LongText.str(),
                         e.Place.str(), e.ZoneName.str(), e.ZoneAbbrev.str(), c.Node, c.System);
}

// The same fields as one text, each prefixed with its length so that no
// two different charts give the same key.
std::string DataKey(const StoredChart& c) {
  std::string key;
  std::apply(
      [&key](const auto&... field) {
        auto add = [&key](const auto& f) {
          std::string text;
          if constexpr (std::is_same_v<std::decay_t<decltype(f)>, std::string>) text = f;
          else text = std::to_string(static_cast<int>(f));
          key += std::to_string(text.size()) + ':' + text;
        };
        (add(field), ...);
      },
      DataFields(c));
  return key;
}

}  // namespace

bool SameChartData(const StoredChart& a, const StoredChart& b) { return DataFields(a) == DataFields(b); }

std::string NumberedName(std::string_view name, int number) {
  const std::string suffix = " (" + std::to_string(number) + ")";
  const std::size_t room = decltype(TChartEntry::Name)::Capacity - suffix.size();
  std::u32string base = ToUtf32(name);
  if (base.size() > room) {
    // Whole clusters only: a letter goes with the marks the cut would take.
    std::size_t keep = room;
    while (ClusterGoesOn(base, keep)) --keep;
    // A first cluster longer than the room keeps its letter and the marks
    // that fit, so that the name never comes out empty.
    base.resize(keep > 0 ? keep : room);
  }
  return ToUtf8(base) + suffix;
}

ImportPlan PlanImport(const std::vector<StoredChart>& stored, const std::vector<StoredChart>& incoming) {
  ImportPlan plan;
  // The data held under each name, stored or planned so far. Names are
  // only ever added, so each name's set is complete once the name is taken.
  std::unordered_map<std::string, std::unordered_set<std::string>> byName;
  for (const StoredChart& c : stored) byName[c.Entry.Name.str()].insert(DataKey(c));
  // For each name of the file, the numbers tried so far: every name from
  // the plain one up to the one before `next` is taken, and `held` is the
  // data those names hold. A chart with data among them is stored already;
  // any other goes under the first free number. Each taken name is looked
  // at once per name of the file, however many charts share it.
  struct Chain {
    int next = 1;
    std::unordered_set<std::string> held;
  };
  std::unordered_map<std::string, Chain> chains;
  for (const StoredChart& chart : incoming) {
    const std::string name = chart.Entry.Name;
    const std::string key = DataKey(chart);
    Chain& chain = chains[name];
    std::string candidate;
    for (;; ++chain.next) {
      candidate = chain.next == 1 ? name : NumberedName(name, chain.next);
      const auto taken = byName.find(candidate);
      if (taken == byName.end()) break;
      chain.held.insert(taken->second.begin(), taken->second.end());
    }
    if (chain.held.contains(key)) {
      plan.Skipped.push_back(name);
      continue;
    }
    plan.ToStore.push_back(chart);
    plan.ToStore.back().Entry.Name = candidate;
    byName[candidate].insert(key);
    if (chain.next > 1) plan.Renamed.push_back({name, candidate});
  }
  return plan;
}

ImportOutcome ImportNewCharts(ChartStore& store, const std::string& path) {
  ImportResult read = ReadExchangeFile(path);
  ImportPlan plan;
  ImportOutcome outcome;
  // Planned against the charts as they are inside the write transaction,
  // so that an import running at the same time either stored its charts
  // before this plan sees them or waits until this one is done.
  outcome.ImportedIds = store.SavePlanned([&](const std::vector<StoredChart>& stored) -> const std::vector<StoredChart>& {
    plan = PlanImport(stored, read.Charts);
    return plan.ToStore;
  });
  outcome.Rejected = std::move(read.Rejected);
  outcome.Skipped = std::move(plan.Skipped);
  outcome.Renamed = std::move(plan.Renamed);
  return outcome;
}

}  // namespace tavorin
