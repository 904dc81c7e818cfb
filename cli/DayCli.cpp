// SPDX-License-Identifier: AGPL-3.0-or-later
#include "DayCli.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <string_view>

#include "Almanac.h"
#include "AlmanacDay.h"
#include "EntryChecks.h"
#include "Failure.h"
#include "PlaceOptions.h"

namespace tavorin::cli {
namespace {

using nlohmann::json;

struct DayOptions {
  std::string day, month, zone, lat, lon, place, system = "lahiri", dayStart = "6am", native;
  bool json = false;
  PlaceOptions where;
};

std::string_view YearTypeKey(LunarYearType type) {
  switch (type) {
    case LunarYearType::Normal: return "normal";
    case LunarYearType::ExtraMonth: return "extra_month";
    case LunarYearType::ExtraDay: return "extra_day";
  }
  return "normal";
}

json DayJson(const AlmanacDay& d) {
  char iso[48];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", ChristianYear(d.YearBE, d.Month), d.Month, d.Day);
  json j;
  j["date"] = iso;
  j["weekday"] = d.Weekday;
  j["astro_weekday"] = d.AstroWeekday;
  if (d.Lunar) {
    j["lunar"] = {{"day", d.Lunar->Day},
                  {"month", d.Lunar->Month},
                  {"second_eighth", d.Lunar->SecondEighth},
                  {"waxing", d.Lunar->Waxing},
                  {"year_type", YearTypeKey(d.Lunar->YearType)}};
  } else {
    j["lunar"] = nullptr;
  }
  j["lunar_text"] = d.LunarText;
  j["holy_day"] = d.HolyDay;
  j["observances"] = json::array();
  for (const Observance o : d.Observances) j["observances"].push_back(ObservanceThaiName(o));
  j["sunrise"] = d.SunriseMinute ? json(ClockText(*d.SunriseMinute)) : json(nullptr);
  j["sunset"] = d.SunsetMinute ? json(ClockText(*d.SunsetMinute)) : json(nullptr);
  if (!d.ThaloengSokClock.empty()) j["thaloengsok"] = d.ThaloengSokClock;
  json k = {{"cs_year", d.YearKalayoga.CsYear}};
  for (const KalayogaKind kind : KalayogaKinds) {
    const KalayogaBase& b = d.YearKalayoga[kind];
    k[std::string(KalayogaKey(kind))] = {
        {"weekday", b.Weekday}, {"yam", b.Yam}, {"sign", b.Sign}, {"tithi", b.Tithi}, {"mansion", b.Mansion}};
  }
  j["kalayoga"] = std::move(k);
  j["marks"] = json::array();
  for (const DayMark m : d.Marks) j["marks"].push_back(DayMarkKey(m));
  j["mansions"] = json::array();
  for (const MansionEntry& e : d.Mansions)
    j["mansions"].push_back({{"mansion", e.Mansion},
                             {"name", MansionNames[static_cast<std::size_t>(e.Mansion - 1)]},
                             {"group", e.Group},
                             {"group_name", MansionGroupName(e.Group)},
                             {"whole", e.Whole},
                             {"from", ClockText(e.FromMinute)},
                             {"to", ClockText(e.ToMinute)}});
  const auto watches = [](const std::array<YamWatch, 8>& ws) {
    json list = json::array();
    for (const YamWatch& w : ws)
      list.push_back({{"start", WatchClockText(w)}, {"planet", w.Planet}, {"name", w.Name}});
    return list;
  };
  j["yam"] = {{"day", watches(d.Yam.Day)}, {"night", watches(d.Yam.Night)}};
  return j;
}

}  // namespace

std::string FirstDayOfMonth(const std::string& month) {
  const auto slash = month.find('/');
  if (slash == std::string::npos || slash == 0 || slash > 2) return {};
  std::string first = "01/" + std::string(slash == 1 ? "0" : "") + month;
  return DateProblem(first).empty() ? first : std::string();
}

int ReadAlmanacPlace(const AlmanacPlaceArgs& args, const std::string& firstDay, AlmanacDaySettings& s,
                     std::ostream& err) {
  AlmanacPlaceArgs o = args;
  const PlaceOptions& where = args.where;
  const bool placeGiven = !(o.lat + o.lon + where.city + where.country).empty();
  if (!where.tz.empty() || !where.city.empty() || !where.country.empty()) {
    PlaceTexts t{firstDay, "12.00.00", o.zone, o.lat, o.lon, o.place};
    std::optional<ZoneInForce> zone;
    if (const int status = ResolvePlaceOptions(where, "", t, zone, err); status != 0) return status;
    o.zone = t.zone;
    o.lat = t.lat;
    o.lon = t.lon;
    o.place = t.place;
  }
  const bool ofCity = !where.city.empty() && args.place.empty();
  if (const auto why = ofCity ? KeptPlaceProblem(o.place) : PlaceProblem(o.place); !why.empty())
    return Fail(err, "--place: " + why, 2);
  if (!o.zone.empty()) {
    if (const auto why = ZoneProblem(o.zone); !why.empty()) return Fail(err, "--zone: " + why, 2);
    s.ZoneHours = ZoneHours(o.zone);
  }
  if (placeGiven) {
    if (o.lat.empty() || o.lon.empty()) return Fail(err, "give both --lat and --long, or --city", 2);
    for (const auto& [name, why] : {std::pair{"--lat", LatitudeProblem(o.lat)}, std::pair{"--long", LongitudeProblem(o.lon)}})
      if (!why.empty()) return Fail(err, std::string(name) + ": " + why, 2);
    if (o.zone.empty()) return Fail(err, "--zone is required with --lat and --long, or --tz; see --help", 2);
    TChartWin place;
    place.Entry.DateText = firstDay;
    place.Entry.TimeText = "12.00.00";
    place.Entry.ZoneText = o.zone;
    place.Entry.LatText = o.lat;
    place.Entry.LongText = o.lon;
    ReadChartEntry(place);
    s.Latitude = place.Latitude;
    s.Longitude = place.Longitude;
    s.PlaceName = o.place.empty() ? o.lat + " " + o.lon : o.place;
  } else if (!o.place.empty()) {
    s.PlaceName = o.place;
  }
  return 0;
}

bool IsDayCommand(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--day" || a == "--month" || a.starts_with("--day=") || a.starts_with("--month=")) return true;
  }
  return false;
}

int RunDayCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  DayOptions o;
  CLI::App app{"The astrologer's calendar of a day (--day) or a month (--month) at a place: the lunar date,\n"
               "วันพระ and the Buddhist observances, เถลิงศก and Songkran, sunrise and sunset, the year's\n"
               "กาลโยค, the ดิถี marks, the Moon's ฤกษ์ with the clock minute it enters each, and the\n"
               "ยามอัฏฐกาล. Dates are in the Buddhist Era; the place is กรุงเทพฯ unless given.\n"
               "ดิถีมหาสูญ is given in both published forms: by the lunar month (maha_sun_month, the usual\n"
               "one) and by the Sun's sign in the chosen system (maha_sun_sun, the royal calendar's).\n"
               "ดิถีพิฆาต marks no Friday or Saturday: the almanacs disagree on those days.\n"
               "Example: tavorin-chart --day 17/12/2569\n"
               "Example: tavorin-chart --month 04/2568 --city เชียงใหม่ --system suriyayatra --json",
               "tavorin-chart"};
  app.add_option("--day", o.day, "The day, DD/MM/YYYY (Buddhist Era), e.g. 13/04/2568");
  app.add_option("--month", o.month, "The month, MM/YYYY (Buddhist Era), e.g. 04/2568");
  app.add_option("--zone", o.zone, "Time zone of the clock times, e.g. 7.00H (default 7.00H)");
  AddPlaceOptions(app, o.where,
                  {{}, "the offset in force at noon of the day (of the month's first day) serves for all its clock "
                       "times", {}, false});
  app.add_option("--lat", o.lat, "Latitude, e.g. 18.47N (default กรุงเทพฯ 13.45N)");
  app.add_option("--long", o.lon, "Longitude, e.g. 98.59E (default กรุงเทพฯ 100.31E)");
  app.add_option("--place", o.place, "Name of the place shown in the text, e.g. เชียงใหม่");
  AddSystemOption(app, o.system, "it gives the ฤกษ์ and the Sun's sign");
  AddDayStartOption(app, o.dayStart, "; from sunrise the ยาม split daylight and night into eight equal watches");
  app.add_option("--native-weekday", o.native,
                 "Mark the วันกาลกิณี of a native born on this astrological weekday: 0 Sunday … 6 Saturday, "
                 "7 Wednesday night")
      ->check(CLI::IsMember({"0", "1", "2", "3", "4", "5", "6", "7"}));
  app.add_flag("--json", o.json, "Print JSON (a day's object, or {\"days\": [...]} for a month) instead of text");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    return Fail(err, std::string(e.what()) + " (see --help)", 2);
  }
  if (o.day.empty() == o.month.empty()) return Fail(err, "give either --day or --month", 2);
  const std::string firstDay = o.day.empty() ? FirstDayOfMonth(o.month) : o.day;
  if (o.day.empty() && firstDay.empty())
    return Fail(err, "--month: \"" + o.month + "\" is not a month MM/YYYY of the Buddhist Era", 2);
  if (const auto why = DateProblem(firstDay); !why.empty()) return Fail(err, "--day: " + why, 2);

  AlmanacDaySettings s;
  s.System = SystemFromKey(o.system).value_or(PositionSystem::Lahiri);
  s.Start = DayStartFromName(o.dayStart).value_or(DayStart::SixAm);
  if (!o.native.empty()) s.NativeKalakini = KalakiniWeekday(o.native[0] - '0');
  if (const int status = ReadAlmanacPlace({o.zone, o.lat, o.lon, o.place, o.where}, firstDay, s, err); status != 0)
    return status;

  const int dd = std::stoi(firstDay.substr(0, 2)), mm = std::stoi(firstDay.substr(3, 2)),
            yy = std::stoi(firstDay.substr(6));
  try {
    Ephelon eph;
    if (!eph.Warning().empty()) err << "tavorin-chart: warning: " << eph.Warning() << '\n';
    const std::vector<AlmanacDay> days =
        o.day.empty() ? AlmanacMonth(eph, mm, yy, s) : std::vector{AlmanacDayOf(eph, JdnOfCivilDate(dd, mm, yy), s)};
    if (o.json) {
      if (!o.day.empty()) {
        out << DayJson(days.front()).dump(2) << '\n';
      } else {
        json list = json::array();
        for (const auto& d : days) list.push_back(DayJson(d));
        out << json{{"days", std::move(list)}}.dump(2) << '\n';
      }
      return 0;
    }
    out << "ปฏิทินโหราศาสตร์ " << s.PlaceName << "  ระบบสมผุส "
        << SystemThaiName(s.System) << "\n\n";
    if (!o.day.empty()) {
      for (const auto& line : AlmanacDayLines(days.front())) out << line << '\n';
    } else {
      out << MonthNames[static_cast<std::size_t>(mm)] << " พ.ศ. " << yy << "  กาลโยค จ.ศ. "
          << days.front().YearKalayoga.CsYear << '\n';
      for (const auto& d : days) out << AlmanacMonthLine(d) << '\n';
    }
    return 0;
  } catch (const Failure& f) {
    const FailureKind k = f.info().kind;
    const bool badInput = k == FailureKind::EphemerisRange || k == FailureKind::OutOfRange;
    return Fail(err, EnglishMessage(f.info()), badInput ? 2 : 1);
  } catch (const std::exception& e) {
    return Fail(err, e.what(), 1);
  }
}

}  // namespace tavorin::cli
