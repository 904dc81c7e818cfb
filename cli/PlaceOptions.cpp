// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PlaceOptions.h"

#include <CLI/CLI.hpp>

#include <ostream>
#include <vector>

#include "Atlas.h"
#include "CityList.h"
#include "EntryChecks.h"
#include "EntryZone.h"
#include "Failure.h"
#include "PositionSystem.h"
#include "ThaiCalendar.h"

namespace tavorin::cli {
namespace {

std::string OptionName(const std::string& prefix, const char* name) {
  return prefix.empty() ? std::string("--") + name : "--" + prefix + "-" + name;
}

std::string Describe(const Place& p) {
  std::string s = p.Name;
  if (!p.ThaiName.empty()) s += " (" + p.ThaiName + ")";
  if (!p.Region.empty() && p.Region != p.Name) s += ", " + p.Region;
  if (!p.Country.empty()) s += ", " + p.Country;
  if (!p.CountryCode.empty()) s += " [" + p.CountryCode + "]";
  s += " " + p.LatText + " " + p.LongText;
  if (!p.ZoneName.empty()) s += " " + p.ZoneName;
  return s;
}

// A text of the user's inside a message's own quotes: cut, and its
// control characters and broken bytes escaped.
std::string Echoed(std::string_view text) {
  const std::string quoted = QuotedForMessage(text);
  return quoted.substr(1, quoted.size() - 2);
}

const CityList& Cities() {
  static const CityList list = LoadCityList(DefaultCityListPlaces());
  return list;
}

const PlaceFinder& Finder() {
  static const PlaceFinder finder(CityListPlaceList(Cities().Lines), SystemAtlas());
  return finder;
}

}  // namespace

void AddPlaceOptions(CLI::App& app, PlaceOptions& o, const PlaceOptionUse& use) {
  const std::string p = use.prefix.empty() ? "--" : "--" + use.prefix + "-";
  const std::string whose = use.prefix.empty() ? "" : " of the " + use.prefix + " chart";
  app.add_option(p + "tz", o.tz,
                 "Time zone name" + whose + " in place of " + p + "zone, e.g. Asia/Bangkok or America/Los_Angeles: " +
                     use.tzTakes);
  app.add_option(p + "city", o.city,
                 (use.cityFor.empty() ? std::string("A") : "With " + use.cityFor + ": a") + " place" + whose +
                     " from the world atlas or the city list, Thai or Latin, in place of " + p + "lat, " + p +
                     "long and " + p + "zone, e.g. \"Chiang Mai\" or เชียงใหม่");
  app.add_option(p + "country", o.country, "Country code narrowing " + p + "city, e.g. TH");
  if (use.later)
    app.add_flag(p + "later", o.later,
                 "A local time" + whose +
                     " that happens twice (clocks turned back) takes the later instant (default: the earlier)");
}

void AddSystemOption(CLI::App& app, std::string& system, const std::string& use) {
  std::vector<std::string> keys;
  for (const PositionSystem s : {PositionSystem::Lahiri, PositionSystem::Suriyayatra})
    keys.emplace_back(SystemKey(s));
  app.add_option("--system", system,
                 "System of positions: lahiri (default; sidereal, Lahiri ayanamsa) or suriyayatra (the traditional "
                 "Thai reckoning, on Bangkok local mean time, UTC+06:42; its published daily tables are the places "
                 "at 24:00 of that clock); " +
                     use + ", e.g. --system suriyayatra")
      ->check(CLI::IsMember(keys));
}

void AddDayStartOption(CLI::App& app, std::string& dayStart, const std::string& more) {
  std::vector<std::string> names;
  for (const DayStart s : {DayStart::SixAm, DayStart::Sunrise, DayStart::Midnight})
    names.emplace_back(DayStartName(s));
  app.add_option("--day-start", dayStart,
                 "Where the astrological day begins, for the weekday, Wednesday night and the lunar date: "
                 "6am (default), sunrise or midnight" + more)
      ->check(CLI::IsMember(names));
}

int ResolvePlaceOptions(const PlaceOptions& o, const std::string& prefix, PlaceTexts& t,
                        std::optional<ZoneInForce>& zoneInfo, std::ostream& err) {
  const std::string tzOption = OptionName(prefix, "tz");
  const std::string cityOption = OptionName(prefix, "city");
  if (!o.tz.empty() && !t.zone.empty()) {
    err << "tavorin-chart: " << tzOption << ": give either " << tzOption << " or " << OptionName(prefix, "zone")
        << '\n';
    return 2;
  }
  std::string zoneName = o.tz;
  if (!o.city.empty()) {
    if (!t.lat.empty() || !t.lon.empty()) {
      err << "tavorin-chart: " << cityOption << ": give either " << cityOption << " or "
          << OptionName(prefix, "lat") << " and " << OptionName(prefix, "long") << '\n';
      return 2;
    }
    // "San Jose, Alajuela": the name, and the start of the region after
    // the last comma.
    std::string name = o.city, region;
    if (const auto comma = o.city.rfind(','); comma != std::string::npos) {
      name = o.city.substr(0, comma);
      region = FoldForSearch(o.city.substr(comma + 1));
    }
    if (Cities().TooLarge)
      err << "tavorin-chart: note: the city list " << Cities().Path.string() << " is larger than "
          << MaxCityListBytes / (1 << 20) << " MB and was not read\n";
    // A name that is a place's whole name wins over names that only begin
    // with it ("Bangkok" is not "Bangkok Noi").
    auto found = Finder().Exact(name, o.country);
    if (found.Places.empty()) found = Finder().Search(name, 1000, o.country);
    if (!region.empty())
      std::erase_if(found.Places, [&](const Place& p) { return !NameMatches(FoldForSearch(p.Region), region); });
    if (found.Places.empty()) {
      FailureInfo info;
      info.kind = FailureKind::UnknownPlace;
      info.value = Echoed(o.city);
      err << "tavorin-chart: " << cityOption << ": " << EnglishMessage(info);
      if (!o.country.empty()) err << " of country " << QuotedForMessage(o.country);
      if (found.AtlasFailure) err << " (" << EnglishMessage(*found.AtlasFailure) << ")";
      err << '\n';
      return 2;
    }
    if (found.Places.size() > 1) {
      err << "tavorin-chart: " << cityOption << ": " << QuotedForMessage(o.city) << " matches "
          << (found.Places.size() > 20 ? "more than 20" : std::to_string(found.Places.size()))
          << " places; give the whole name, narrow it with " << OptionName(prefix, "country")
          << " or add the region after a comma:\n";
      for (std::size_t i = 0; i < found.Places.size() && i < 20; ++i) err << "  " << Describe(found.Places[i]) << '\n';
      return 2;
    }
    const Place& p = found.Places.front();
    t.lat = p.LatText;
    t.lon = p.LongText;
    if (t.place.empty()) t.place = p.ThaiName.empty() ? p.Name : p.ThaiName;
    if (zoneName.empty() && t.zone.empty()) {
      zoneName = p.ZoneName;
      if (zoneName.empty()) t.zone = p.ZoneText;
    }
  } else if (!o.country.empty()) {
    err << "tavorin-chart: " << OptionName(prefix, "country") << " narrows " << cityOption
        << ", which is not given\n";
    return 2;
  }
  if (zoneName.empty()) {
    if (o.later) {
      err << "tavorin-chart: " << OptionName(prefix, "later") << " has no effect without a zone name (" << tzOption
          << ", or a " << cityOption << " of the atlas)\n";
      return 2;
    }
    return 0;
  }

  // The zone in force needs the date and time; a bad one is reported here
  // in the words of the date and time checks.
  for (const auto& [name, problem] : {std::pair{"date", DateProblem(t.date)}, std::pair{"time", TimeProblem(t.time)}})
    if (!problem.empty()) {
      err << "tavorin-chart: " << OptionName(prefix, name) << ": " << problem << '\n';
      return 2;
    }
  try {
    auto zone = ZoneForEntry(zoneName, t.date, t.time, o.later ? InstantChoice::Later : InstantChoice::Earlier);
    // A reading the clocks skipped, taken as the start of a day: the
    // day begins at the instant of the change, the reading with the offset
    // before it.
    if (o.startOfDay && zone->Zone.Kind == LocalTimeKind::Missing && !zone->Zone.LaterChosen)
      zone = ZoneForEntry(zoneName, t.date, t.time, InstantChoice::Later);
    const ZoneInForce& z = zone->Zone;
    if (z.Kind == LocalTimeKind::Missing && !o.startOfDay) {
      FailureInfo info;
      info.kind = FailureKind::MissingLocalTime;
      info.field = zoneName;
      info.date = t.date;
      info.value = t.time;
      info.detail = OffsetClockText(z.Other.Seconds) + " " + z.Other.Abbrev + " to " +
                    OffsetClockText(z.Chosen.Seconds) + " " + z.Chosen.Abbrev;
      if (z.LaterChosen)
        info.detail = OffsetClockText(z.Chosen.Seconds) + " " + z.Chosen.Abbrev + " to " +
                      OffsetClockText(z.Other.Seconds) + " " + z.Other.Abbrev;
      err << "tavorin-chart: " << OptionName(prefix, "time") << ": " << EnglishMessage(info) << '\n';
      return 2;
    }
    if (z.Kind == LocalTimeKind::Ambiguous)
      err << "tavorin-chart: note: " << t.date << ' ' << t.time << " happens twice in " << zoneName
          << " (the clocks were turned back); taking the " << (z.LaterChosen ? "later" : "earlier") << " one, "
          << zone->ZoneText << ' ' << z.Chosen.Abbrev << "; "
          << (z.LaterChosen ? "without " + OptionName(prefix, "later") + " it takes "
                            : OptionName(prefix, "later") + " takes ")
          << ZoneTextForOffset(z.Other.Seconds) << ' ' << z.Other.Abbrev << '\n';
    if (const int dropped = ZoneTextDroppedSeconds(z.Chosen.Seconds); dropped != 0)
      err << "tavorin-chart: note: " << zoneName << " was " << OffsetClockText(z.Chosen.Seconds) << ' '
          << z.Chosen.Abbrev << " then; the zone text holds whole minutes, " << zone->ZoneText << " ("
          << (dropped > 0 ? std::to_string(dropped) + " seconds dropped" : std::to_string(-dropped) + " seconds added")
          << ")\n";
    t.zone = zone->ZoneText;
    zoneInfo = z;
    return 0;
  } catch (const Failure& f) {
    FailureInfo info = f.info();
    if (info.kind == FailureKind::UnknownZone) info.value = Echoed(info.value);
    err << "tavorin-chart: " << (o.tz.empty() ? cityOption : tzOption) << ": " << EnglishMessage(info) << '\n';
    return 2;
  }
}

nlohmann::json ZoneInfoJson(const ZoneInForce& z) {
  return {{"tz", z.Name},
          {"offset_seconds", z.Chosen.Seconds},
          {"abbrev", z.Chosen.Abbrev},
          {"ambiguous", z.Kind == LocalTimeKind::Ambiguous}};
}

int Fail(std::ostream& err, const std::string& message, int status) {
  err << "tavorin-chart: " << message << '\n';
  return status;
}

}  // namespace tavorin::cli
