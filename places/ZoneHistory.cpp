// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ZoneHistory.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Failure.h"

namespace tavorin {
namespace {

using Seconds = cctz::time_point<cctz::seconds>;

[[noreturn]] void ThrowUnknownZone(std::string_view name) {
  FailureInfo info;
  info.kind = FailureKind::UnknownZone;
  info.value = std::string(name);
  throw Failure(std::move(info));
}

// The names of the installed database's own list, tzdata.zi: "Z name ..."
// for a zone, "L target name" for a link (another name of a zone). Empty
// when the list is not installed.
struct DatabaseNames {
  std::unordered_set<std::string> zones;
  std::unordered_map<std::string, std::string> links;
};

const DatabaseNames& InstalledNames() {
  static const DatabaseNames names = [] {
    DatabaseNames n;
    const char* dir = std::getenv("TZDIR");
    std::ifstream in(std::string(dir != nullptr && dir[0] != '\0' ? dir : "/usr/share/zoneinfo") + "/tzdata.zi");
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string kind, first, second;
      words >> kind >> first >> second;
      if (kind == "Z") n.zones.insert(first);
      if (kind == "L" && !second.empty()) n.links.emplace(second, first);
    }
    return n;
  }();
  return names;
}

// The canonical name of a zone: a link's target, the name itself for a
// zone. The machine's own zone ("localtime", differing from machine to
// machine), "posixrules", "Factory" (no place's clocks) and the copies of
// the database under posix/ and right/ are no zone of a place.
std::string CanonicalName(std::string_view name) {
  if (!IsZoneNameForm(name) || name == "localtime" || name == "posixrules" || name == "Factory" ||
      name.starts_with("posix/") || name.starts_with("right/"))
    ThrowUnknownZone(name);
  const DatabaseNames& names = InstalledNames();
  if (names.zones.empty()) return std::string(name);  // no list to tell links by
  std::string canonical(name);
  for (int hops = 0; hops < 8 && !names.zones.contains(canonical); ++hops) {
    const auto it = names.links.find(canonical);
    if (it == names.links.end()) ThrowUnknownZone(name);
    canonical = it->second;
  }
  if (!names.zones.contains(canonical) || canonical == "Factory") ThrowUnknownZone(name);
  return canonical;
}

struct LoadedZone {
  std::string name;  // canonical
  cctz::time_zone tz;
};

// The library keeps every zone it loads; this map only spares the name
// check and the library's own lookup on every call.
const LoadedZone& LoadZone(std::string_view name) {
  static std::mutex mutex;
  static std::unordered_map<std::string, LoadedZone> zones;
  const std::lock_guard lock(mutex);
  std::string key(name);
  if (const auto it = zones.find(key); it != zones.end()) return it->second;
  LoadedZone zone{CanonicalName(name), {}};
  // The library falls back to UTC and says false when it has no such zone;
  // names that are not of a zone's form never reach it (they would be taken
  // as file paths).
  if (!cctz::load_time_zone(zone.name, &zone.tz)) ThrowUnknownZone(name);
  return zones.emplace(std::move(key), std::move(zone)).first->second;
}

ZoneOffset OffsetAt(const cctz::time_zone& tz, Seconds instant) {
  const auto al = tz.lookup(instant);
  return ZoneOffset{al.offset, al.abbr ? al.abbr : "", al.is_dst};
}

// The offset that turns the reading cs into instant.
int OffsetOf(const cctz::civil_second& cs, Seconds instant) {
  const auto utc = cctz::convert(instant, cctz::utc_time_zone());
  return static_cast<int>(cs - utc);
}

}  // namespace

bool IsZoneNameForm(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/') return false;
  std::size_t partStart = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '/') {
      const auto part = name.substr(partStart, i - partStart);
      if (part.empty() || part.front() == '.' || part.front() == '-') return false;
      partStart = i + 1;
      continue;
    }
    const char c = name[i];
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '+' || c == '-';
    if (!ok) return false;
  }
  return true;
}

ZoneInForce ZoneAtLocalTime(std::string_view zoneName, const LocalDateTime& t, InstantChoice choice) {
  const LoadedZone& zone = LoadZone(zoneName);
  const cctz::time_zone& tz = zone.tz;
  const cctz::civil_second cs(t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
  const auto cl = tz.lookup(cs);
  ZoneInForce z;
  z.Name = zone.name;
  if (cl.kind == cctz::time_zone::civil_lookup::UNIQUE) {
    z.Chosen = OffsetAt(tz, cl.pre);
    z.Other = z.Chosen;
    return z;
  }
  z.Kind = cl.kind == cctz::time_zone::civil_lookup::REPEATED ? LocalTimeKind::Ambiguous : LocalTimeKind::Missing;
  // The clocks before the change and after it. For a missing reading the
  // instants themselves fall on the wrong side of the change, so the
  // offsets are taken just before and at the change.
  ZoneOffset before = OffsetAt(tz, cl.trans - cctz::seconds(1));
  ZoneOffset after = OffsetAt(tz, cl.trans);
  before.Seconds = OffsetOf(cs, cl.pre);
  after.Seconds = OffsetOf(cs, cl.post);
  const bool beforeIsEarlier = before.Seconds >= after.Seconds;
  const ZoneOffset& earlier = beforeIsEarlier ? before : after;
  const ZoneOffset& later = beforeIsEarlier ? after : before;
  z.LaterChosen = choice == InstantChoice::Later;
  z.Chosen = z.LaterChosen ? later : earlier;
  z.Other = z.LaterChosen ? earlier : later;
  return z;
}

ZoneOffset ZoneAtInstant(std::string_view zoneName, std::int64_t unixSeconds) {
  return OffsetAt(LoadZone(zoneName).tz, Seconds(cctz::seconds(unixSeconds)));
}

ZoneOffset ZoneAtJulianDay(std::string_view zoneName, double jdUt) {
  return ZoneAtInstant(zoneName, static_cast<std::int64_t>(std::floor((jdUt - 2440587.5) * 86400.0 + 0.5)));
}

std::string ZoneTextForOffset(int seconds) {
  const int magnitude = std::abs(seconds);
  const int minutes = (magnitude + 30) / 60;
  const std::string mm = std::to_string(minutes % 60);
  return std::string(seconds < 0 && minutes > 0 ? "-" : "") + std::to_string(minutes / 60) + "." +
         (mm.size() < 2 ? "0" : "") + mm + "H";
}

int ZoneTextDroppedSeconds(int seconds) {
  const int magnitude = std::abs(seconds);
  const int dropped = magnitude - (magnitude + 30) / 60 * 60;
  return seconds < 0 ? -dropped : dropped;
}

std::string OffsetClockText(int seconds) {
  const int m = std::abs(seconds);
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  std::string s = std::string(seconds < 0 ? "-" : "+") + std::to_string(m / 3600) + ":" + two(m / 60 % 60);
  if (m % 60 != 0) s += ":" + two(m % 60);
  return s;
}

std::string ZoneDatabaseVersion() {
  try {
    return LoadZone("UTC").tz.version();
  } catch (const Failure&) {
    return {};
  }
}

}  // namespace tavorin
