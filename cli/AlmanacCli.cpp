// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AlmanacCli.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string_view>

#include "Almanac.h"
#include "EntryChecks.h"
#include "EntryZone.h"
#include "Failure.h"
#include "PlaceOptions.h"
#include "Utf8Text.h"
#include "ZoneHistory.h"

namespace tavorin::cli {
namespace {

using nlohmann::json;

struct AlmanacOptions {
  bool events = false;
  bool lagna = false;
  std::string from, to, date, zone, lat, lon, kinds = "ingress,station,moon";
  bool meanNode = false;
  bool json = false;
  PlaceOptions where;  // --tz; --city and --country for --lagna-table
};

const char* KindName(EventKind k) {
  switch (k) {
    case EventKind::Ingress: return "ingress";
    case EventKind::Station: return "station";
    case EventKind::NewMoon: return "new_moon";
    case EventKind::FullMoon: return "full_moon";
    case EventKind::Lagna: return "lagna";
  }
  return "";
}

json EventsJson(const std::vector<AlmanacEvent>& events, const PlaceClocks& clocks) {
  json list = json::array();
  for (const auto& e : events) {
    const std::string zone = clocks.ZoneTextAt(e.jdUt);
    const AlmanacClock t = LocalClock(e.jdUt, ZoneHours(zone), RoundsUp(e));
    json item = {{"kind", KindName(e.kind)}, {"body", e.body}};
    if (e.kind == EventKind::Ingress || e.kind == EventKind::Lagna) item["sign"] = e.sign;
    if (e.direction != EventDirection::None)
      item["direction"] = e.direction == EventDirection::Retrograde ? "retrograde" : "direct";
    item["jd_ut"] = e.jdUt;
    item["date"] = LocalDateText(t);
    item["time"] = LocalTimeText(t);
    // With a zone name the clock's zone may differ from event to event.
    if (!clocks.ZoneName.empty()) item["zone"] = zone;
    list.push_back(std::move(item));
  }
  return list;
}

// "ingress,station,moon" (any of them, in any order) to the kinds; an
// empty optional names the first word that is not a kind.
std::optional<EventKinds> ParseKinds(const std::string& text, std::string& bad) {
  EventKinds k{false, false, false};
  std::stringstream in(text);
  std::string word;
  bool any = false;
  while (std::getline(in, word, ',')) {
    if (word == "ingress") k.ingress = true;
    else if (word == "station") k.station = true;
    else if (word == "moon") k.moon = true;
    else {
      bad = word;
      return std::nullopt;
    }
    any = true;
  }
  if (!any) return std::nullopt;
  return k;
}

}  // namespace

bool IsAlmanacCommand(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--events" || a == "--lagna-table") return true;
  }
  return false;
}

int RunAlmanacCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  AlmanacOptions o;
  CLI::App app{"The astrologer's almanac: sign changes, stations, new and full moons in a range of days\n"
               "(--events), or the clock times at which the ascendant enters each sign on one day at\n"
               "one place (--lagna-table). Dates are DD/MM/YYYY in the Buddhist Era; clock times are\n"
               "local to --zone. With --tz (or --city) instead, the range runs from midnight to midnight as\n"
               "the place's clocks show them, and each clock time is in the offset in force at that\n"
               "instant: across a change of the clocks the times before it are in the old offset, those\n"
               "after it in the new (the JSON gives each one's \"zone\").\n"
               "Example: tavorin-chart --events --from 01/01/2568 --to 31/01/2568 --zone 7.00H\n"
               "Example: tavorin-chart --lagna-table --date 01/01/2568 --lat 13.45N --long 100.30E --zone 7.00H\n"
               "Example: tavorin-chart --lagna-table --date 10/03/2567 --city \"Los Angeles\" --country US",
               "tavorin-chart"};
  app.add_flag("--events", o.events, "List the events from --from to --to (both days included)");
  app.add_flag("--lagna-table", o.lagna, "List the ascendant's entries into the signs on --date");
  app.add_option("--from", o.from, "First day of the range, e.g. 01/01/2568");
  app.add_option("--to", o.to, "Last day of the range, e.g. 31/01/2568 (at most 100 years after --from)");
  app.add_option("--date", o.date, "The day of the ascendant table, e.g. 01/01/2568");
  app.add_option("--zone", o.zone, "Time zone of the dates and clock times, e.g. 7.00H; west of Greenwich --zone=-5.30H");
  AddPlaceOptions(app, o.where, {{}, "each clock time in the offset in force at its instant", "--lagna-table", false});
  app.add_option("--lat", o.lat, "Latitude of the ascendant table, e.g. 13.45N");
  app.add_option("--long", o.lon, "Longitude of the ascendant table, e.g. 100.30E");
  app.add_option("--kinds", o.kinds, "Which events: any of ingress,station,moon (default all three)");
  app.add_flag("--mean-node", o.meanNode, "Rahu is the mean lunar node (default: the true node)");
  app.add_flag("--json", o.json, "Print a JSON array of events instead of a table");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    return Fail(err, std::string(e.what()) + " (see --help)", 2);
  }
  if (o.events == o.lagna) return Fail(err, "give either --events or --lagna-table", 2);
  if (o.events && !o.where.city.empty()) return Fail(err, "--city is for --lagna-table; give --tz with --events", 2);
  // The day the zone is first read on, checked here in the words of the
  // option that gives it.
  const char* const firstDayName = o.events ? "--from" : "--date";
  const std::string& firstDay = o.events ? o.from : o.date;
  if (firstDay.empty())
    return Fail(err, std::string(firstDayName) + " is required with " + (o.events ? "--events" : "--lagna-table") +
                         "; see --help", 2);
  if (const auto why = DateProblem(firstDay); !why.empty()) return Fail(err, firstDayName + (": " + why), 2);
  PlaceClocks clocks;
  if (!o.where.tz.empty() || !o.where.city.empty() || !o.where.country.empty()) {
    // The zone in force at the first midnight; the city's place.
    PlaceTexts t{firstDay, " 0.00.00", o.zone, o.lat, o.lon, {}};
    o.where.startOfDay = true;
    std::optional<ZoneInForce> zone;
    if (const int status = ResolvePlaceOptions(o.where, "", t, zone, err); status != 0) return status;
    o.zone = t.zone;
    o.lat = t.lat;
    o.lon = t.lon;
    if (zone) clocks.ZoneName = zone->Name;
  }
  if (o.zone.empty()) return Fail(err, "--zone is required, or --tz; see --help", 2);
  if (const auto why = clocks.ZoneName.empty() ? ZoneProblem(o.zone) : HistoricZoneProblem(o.zone); !why.empty())
    return Fail(err, "--zone: " + why, 2);
  clocks.ZoneText = o.zone;
  // The zone at the end of the last day (its last second), and how the
  // zone is named in the text's heading.
  std::string toZone, zoneLine = o.zone;
  if (!clocks.ZoneName.empty()) {
    const std::string& lastDay = o.events ? o.to : o.date;
    if (!DateProblem(lastDay).empty()) toZone = o.zone;  // refused below in the words of --to
    else if (const auto end = ZoneForEntry(clocks.ZoneName, lastDay, "23.59.59")) toZone = end->ZoneText;
    zoneLine = clocks.ZoneName + " " + o.zone;
    if (!toZone.empty() && toZone != o.zone) zoneLine += " ถึง " + toZone;
  }
  try {
    Ephelon eph;
    if (!eph.Warning().empty()) err << "tavorin-chart: warning: " << eph.Warning() << '\n';
    if (o.events) {
      for (const auto& [name, value] : {std::pair{"--from", &o.from}, std::pair{"--to", &o.to}}) {
        if (value->empty()) return Fail(err, std::string(name) + " is required with --events; see --help", 2);
        if (const auto why = DateProblem(*value); !why.empty()) return Fail(err, std::string(name) + ": " + why, 2);
      }
      std::string bad;
      const auto kinds = ParseKinds(o.kinds, bad);
      if (!kinds) return Fail(err, "--kinds: \"" + bad + "\" is not one of ingress, station, moon", 2);
      AlmanacQuery q;
      q.fromText = o.from;
      q.toText = o.to;
      q.zoneText = o.zone;
      q.toZoneText = toZone;
      q.kinds = *kinds;
      q.node = o.meanNode ? NodeChoice::Mean : NodeChoice::True;
      const auto events = ListAlmanac(eph, q);
      if (o.json) {
        out << EventsJson(events, clocks).dump(2) << '\n';
      } else {
        out << AlmanacText(
            events, [&clocks](double jd) { return ZoneHours(clocks.ZoneTextAt(jd)); }, "ปฏิทินโหร " + o.from + " - " + o.to,
            "เขตเวลา " + zoneLine + (o.meanNode ? "  ราหูเฉลี่ย" : "  ราหูจริง"));
      }
      return 0;
    }
    const std::pair<const char*, const std::string*> parts[] = {
        {"--date", &o.date}, {"--lat", &o.lat}, {"--long", &o.lon}};
    for (const auto& [name, value] : parts)
      if (value->empty()) return Fail(err, std::string(name) + " is required with --lagna-table; see --help", 2);
    for (const auto& [name, why] : {std::pair{"--date", DateProblem(o.date)}, std::pair{"--lat", LatitudeProblem(o.lat)},
                                    std::pair{"--long", LongitudeProblem(o.lon)}})
      if (!why.empty()) return Fail(err, std::string(name) + ": " + why, 2);
    TChartWin place;
    place.Entry.DateText = o.date;
    place.Entry.TimeText = " 0.00.00";
    place.Entry.ZoneText = o.zone;
    place.Entry.LatText = o.lat;
    place.Entry.LongText = o.lon;
    ReadChartEntry(place);
    AlmanacQuery q;
    q.fromText = q.toText = o.date;
    q.zoneText = o.zone;
    q.toZoneText = toZone;
    q.kinds = {false, false, false};
    q.lagna = true;
    q.latitude = place.Latitude;
    q.longitude = place.Longitude;
    const auto times = ListAlmanac(eph, q);
    if (o.json) {
      out << EventsJson(times, clocks).dump(2) << '\n';
      return 0;
    }
    std::vector<std::vector<std::string>> rows{{"เวลา", "ลัคนาเข้าราศี"}};
    for (const auto& e : times)
      rows.push_back({LocalTimeText(LocalClock(e.jdUt, ZoneHours(clocks.ZoneTextAt(e.jdUt)), true)),
                      std::string(SignNames[static_cast<std::size_t>(e.sign)])});
    out << "เวลาลัคนาเข้าราศี " << o.date << "  " << o.lat << " " << o.lon << "  เขตเวลา " << zoneLine << "\n\n"
        << AlignedColumns(rows);
    return 0;
  } catch (const Failure& f) {
    const FailureKind k = f.info().kind;
    const bool badInput = k == FailureKind::AlmanacRangeReversed || k == FailureKind::AlmanacRangeTooLong ||
                          k == FailureKind::EphemerisRange || k == FailureKind::LagnaPolarLatitude;
    return Fail(err, EnglishMessage(f.info()), badInput ? 2 : 1);
  } catch (const std::exception& e) {
    return Fail(err, e.what(), 1);
  }
}

}  // namespace tavorin::cli
