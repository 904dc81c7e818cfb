// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ChartCli.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <vector>

#include "AlmanacCli.h"
#include "DayCli.h"
#include "Aspects.h"
#include "Batch.h"
#include "Calpl.h"
#include "ChartDocument.h"
#include "Collection.h"
#include "ChartStore.h"
#include "EntryChecks.h"
#include "EntryZone.h"
#include "Failure.h"
#include "PeriodsCli.h"
#include "PlaceOptions.h"
#include "PictureOptions.h"
#include "StandardTable.h"
#include "Suriyayatra.h"
#include "ThaiCalendarOutput.h"
#include "Utf8Text.h"

namespace tavorin::cli {
namespace {

using nlohmann::json;

struct ChartOptions {
  std::string date, time, zone, lat, lon, name, place;
  PlaceOptions where;                    // --tz, --city, --country, --later
  std::optional<ZoneInForce> zoneInfo;   // set when a zone name was used
  bool placeOfCity = false;              // place is the name --city found, kept whole
};

struct Options {
  ChartOptions natal;
  ChartOptions transit;
  bool meanNode = false;
  bool json = false;
  std::string stored;
  std::string storePath;
  std::string orb = "3";
  std::string crossDirection = "natal-transit";
  PictureRequest pictures;
  PeriodRequest periods;
  std::string dayStart = "6am";
  bool batch = false;
  int jobs = 1;
  CollectionRequest collection;
  std::string system;  // empty: lahiri, or a stored chart's own system
};

std::string Explain(const std::string& option, const std::string& what) {
  return "tavorin-chart: " + option + ": " + what;
}

// Prints rows of cells in columns two blanks apart.
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
  out << AlignedColumns(rows);
}

void PrintChart(std::ostream& out, const char* title, const TChartWin& chart) {
  const TChartEntry& e = chart.Entry;
  PrintTable(out, {{title, e.Name.str()},
                   {"วันที่", chart.DateCaption},
                   {"เวลา", e.TimeText.str()},
                   {"เขตเวลา", e.ZoneText.str()},
                   {"แลตติจูด", e.LatText.str()},
                   {"ลองกิจูด", e.LongText.str()},
                   {"สถานที่", e.Place.str()},
                   {"ระบบ", std::string(SystemThaiName(chart.System))}});
  out << '\n';
  std::vector<std::vector<std::string>> rows;
  rows.emplace_back(StandardTableHeader.begin(), StandardTableHeader.end());
  for (int b = FirstShownBody; b <= LastShownBody; ++b) {
    const auto cells = StandardRow(chart, b);
    std::string name(BodyNames[static_cast<std::size_t>(b)]);
    // Places the system lacks come from the ephemeris: marked with *.
    if (!BodyFromSystem(chart.System, b)) name += "*";
    std::vector<std::string> row{std::move(name)};
    row.insert(row.end(), cells.begin(), cells.end());
    rows.push_back(std::move(row));
  }
  PrintTable(out, rows);
  if (chart.System == PositionSystem::Suriyayatra)
    out << "* จากปฏิทินดาราศาสตร์ นิรายนะ (ลาหิรี): คัมภีร์สุริยยาตร์ไม่มีค่านี้\n"
           "  สมผุสสุริยยาตร์ ณ เวลาท้องถิ่นกรุงเทพฯ (UTC+06:42) ของเวลาเกิด\n";
}

void PrintAspects(std::ostream& out, const char* title, const std::vector<AspectRow>& aspects) {
  out << '\n' << title << '\n';
  std::vector<std::vector<std::string>> rows{{"ดาว", "ทำมุม", "ดาว", "วังกะ"}};
  for (const auto& a : aspects) rows.push_back({a.fromSymbol, a.aspect, a.toSymbol, a.orbText});
  PrintTable(out, rows);
}

TChartEntry EntryFrom(const ChartOptions& o) {
  TChartEntry e;
  e.Name = o.name;
  e.DateText = o.date;
  e.TimeText = o.time;
  e.ZoneText = o.zone;
  e.LatText = o.lat;
  e.LongText = o.lon;
  e.Place = o.place;
  if (o.zoneInfo) {
    e.ZoneName = o.zoneInfo->Name;
    e.ZoneAbbrev = o.zoneInfo->Chosen.Abbrev;
  }
  return e;
}

// Turns --tz/--city into the zone, latitude and longitude texts.
int ResolvePlace(ChartOptions& c, const std::string& prefix, std::ostream& err) {
  PlaceTexts t{c.date, c.time, c.zone, c.lat, c.lon, c.place};
  const bool typed = !c.place.empty();
  const int status = ResolvePlaceOptions(c.where, prefix, t, c.zoneInfo, err);
  c.placeOfCity = !typed && !t.place.empty();
  c.zone = t.zone;
  c.lat = t.lat;
  c.lon = t.lon;
  c.place = t.place;
  return status;
}

void AddChartOptions(CLI::App& app, ChartOptions& o, const std::string& prefix, bool required) {
  const std::string p = prefix.empty() ? "--" : "--" + prefix + "-";
  const std::string whose = prefix.empty() ? "" : " of the transit chart";
  auto add = [&](const std::string& name, std::string& target, const std::string& help) {
    auto* opt = app.add_option(p + name, target, help + whose);
    if (required) opt->required();
    return opt;
  };
  add("date", o.date,
      "Date DD/MM/YYYY, the year in the Buddhist Era, e.g. 07/01/2567; a Julian date before "
      "15/10/2125 (15 October 1582)");
  add("time", o.time, "Local clock time H.MM.SS, e.g. 14.05.07 or 9.05.07");
  add("zone", o.zone,
      "Time zone: hours east like 7.00H, a zone meridian like 105.00E; west of Greenwich write --" +
          (prefix.empty() ? std::string() : prefix + "-") + "zone=-5.30H");
  add("lat", o.lat, "Latitude degrees.minutes N or S, e.g. 13.45N");
  add("long", o.lon, "Longitude degrees.minutes E or W, e.g. 100.30E");
  AddPlaceOptions(app, o.where, {prefix, "the zone in force at the date and time is taken", {}, true});
}

std::optional<std::string> Validate(const ChartOptions& o, const std::string& prefix) {
  const std::string p = prefix.empty() ? "--" : "--" + prefix + "-";
  if (auto problem = NameProblem(o.name); !problem.empty()) return Explain(p + "name", problem);
  // A typed place holds 30 characters; the atlas's own name is never cut.
  if (auto problem = o.placeOfCity ? KeptPlaceProblem(o.place) : PlaceProblem(o.place); !problem.empty())
    return Explain(o.placeOfCity ? p + "city" : p + "place", problem);
  const std::pair<const char*, std::string> problems[] = {{"date", DateProblem(o.date)},
                                                          {"time", TimeProblem(o.time)},
                                                          {"zone", o.zoneInfo ? HistoricZoneProblem(o.zone)
                                                                                    : ZoneProblem(o.zone)},
                                                          {"lat", LatitudeProblem(o.lat)},
                                                          {"long", LongitudeProblem(o.lon)}};
  for (const auto& [name, problem] : problems)
    if (!problem.empty()) return Explain(p + name, problem);
  return std::nullopt;
}

// Whether any of a chart's own options was given.
bool AnyChartOption(const ChartOptions& c) {
  return !(c.date + c.time + c.zone + c.lat + c.lon + c.name + c.place + c.where.tz + c.where.city +
           c.where.country)
              .empty() ||
         c.where.later;
}

// --batch stands alone: the charts come from the input.
int RunBatchCommand(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
  if (AnyChartOption(o.natal) || AnyChartOption(o.transit) || !o.stored.empty() || o.pictures.Asked() ||
      o.collection.Asked()) {
    err << "tavorin-chart: --batch reads its charts from standard input: give no chart options, --stored, "
           "pictures or collection commands with it\n";
    return 2;
  }
  BatchSettings settings;
  settings.node = o.meanNode ? NodeChoice::Mean : NodeChoice::True;
  settings.jobs = o.jobs;
  settings.orb = o.orb[0] - '0';
  settings.dayStart = DayStartFromName(o.dayStart).value_or(DayStart::SixAm);
  settings.system = SystemFromKey(o.system).value_or(PositionSystem::Lahiri);
  settings.direction =
      o.crossDirection == "transit-natal" ? CrossDirection::TransitNatal : CrossDirection::NatalTransit;
  return RunBatch(in, out, err, settings);
}

// The collection commands stand alone too.
int RunCollectionCommandOf(const Options& o, std::ostream& out, std::ostream& err) {
  if (AnyChartOption(o.natal) || AnyChartOption(o.transit) || !o.stored.empty() || o.pictures.Asked() || o.batch) {
    err << "tavorin-chart: --list, --export, --import and --delete work on the collection alone: give no chart "
           "options, --stored, --batch or pictures with them\n";
    return 2;
  }
  return RunCollectionCommand(o.collection, o.json, o.storePath, out, err);
}

}  // namespace

int RunChartCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  return RunChartCli(argc, argv, out, err, PictureWriter());
}

int RunChartCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                const PictureWriter& pictures) {
  return RunChartCli(argc, argv, std::cin, out, err, pictures);
}

namespace {

int RunCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
               const PictureWriter& pictures) {
  if (IsAlmanacCommand(argc, argv)) return RunAlmanacCli(argc, argv, out, err);
  if (IsDayCommand(argc, argv)) return RunDayCli(argc, argv, out, err);
  Options o;
  CLI::App app{"Casts a Thai sidereal chart (and optionally a transit chart) and prints its positions,\n"
               "standard derivations and aspects.\n"
               "Example: tavorin-chart --date 07/01/2567 --time 9.05.07 --zone 7.00H --lat 13.45N --long 100.30E\n"
               "The almanac: tavorin-chart --events ... or --lagna-table ... (see tavorin-chart --events --help)",
               "tavorin-chart"};
  AddChartOptions(app, o.natal, "", false);
  app.add_option("--name", o.natal.name, "Name of the chart (at most 30 characters are kept), e.g. --name สมชาย");
  app.add_option("--place", o.natal.place, "Place name (at most 30 characters; --city gives the place's own name), e.g. --place กรุงเทพฯ");
  app.add_flag("--mean-node", o.meanNode,
               "Put the mean lunar node in Rahu's place (default: the true node, or a stored chart's own choice)");
  app.add_option("--stored", o.stored,
                 "Cast the stored chart of this name from the chart collection instead of --date.., e.g. --stored สมชาย");
  app.add_option("--store", o.storePath, "The chart collection file (default: " + DefaultChartStorePath() + ")");
  app.add_flag("--json", o.json, "Print one JSON object instead of tables");
  AddChartOptions(app, o.transit, "transit", false);
  app.add_option("--transit-name", o.transit.name, "Name of the transit chart, e.g. --transit-name ดวงจรขณะนี้");
  app.add_option("--transit-place", o.transit.place, "Place name of the transit chart");
  // Taken as text: the number parser would also read "0x3" or "+3".
  app.add_option("--orb", o.orb, "Orb limit of the aspect tables in whole degrees, 1..3 (default 3), e.g. --orb 2")
      ->check(CLI::IsMember({"1", "2", "3"}));
  app.add_option("--cross-direction", o.crossDirection,
                 "Which chart's points stand first in the cross aspects: natal-transit (default) or transit-natal")
      ->check(CLI::IsMember({"natal-transit", "transit-natal"}));
  AddPictureOptions(app, o.pictures);
  AddPeriodOptions(app, o.periods);
  AddSystemOption(app, o.system,
                  "a chart's places are those at its birth time read on that clock; with --stored, the stored "
                  "chart's own system");
  AddDayStartOption(app, o.dayStart, "");
  AddBatchOption(app, o.batch, o.jobs);
  AddCollectionOptions(app, o.collection);
  app.footer(
      "Pictures:   tavorin-chart --date 07/01/2567 --time 9.05.07 --zone 7.00H --lat 13.45N --long 100.30E "
      "--wheel chart.png\n"
      "Batch:      tavorin-chart --batch < charts.jsonl > casts.jsonl\n"
      "Collection: tavorin-chart --list | --export charts.json | --import charts.json | --delete NAME");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    // The parser's message quotes the value as given: cut it and show its
    // control characters escaped, so that it stays one readable line.
    const std::string line = QuotedForMessage(e.what(), 200);
    err << "tavorin-chart: " << line.substr(1, line.size() - 2) << " (see --help)\n";
    return 2;
  }

  if (o.batch) return RunBatchCommand(o, in, out, err);
  if (o.collection.Asked()) return RunCollectionCommandOf(o, out, err);

  ChartOptions& t = o.transit;
  const bool anyTransit =
      !(t.date + t.time + t.zone + t.lat + t.lon + t.where.tz + t.where.city + t.where.country).empty() ||
      t.where.later;
  NodeChoice node = o.meanNode ? NodeChoice::Mean : NodeChoice::True;
  PositionSystem system = SystemFromKey(o.system).value_or(PositionSystem::Lahiri);
  TChartEntry natalEntry;
  if (!o.stored.empty()) {
    if (AnyChartOption(o.natal)) {
      err << "tavorin-chart: --stored: give either a stored chart or --date, --time, --zone, --lat and --long\n";
      return 2;
    }
    try {
      const ChartStore store(o.storePath.empty() ? DefaultChartStorePath() : o.storePath);
      std::vector<StoredChart> named;
      for (auto& c : store.List())
        if (c.Entry.Name == o.stored) named.push_back(std::move(c));
      if (named.size() != 1) {
        err << "tavorin-chart: --stored " << QuotedForMessage(o.stored) << ": "
            << (named.empty() ? "no stored chart has this name" : "several stored charts have this name") << " in "
            << store.Path() << '\n';
        return 2;
      }
      if (const auto bad = StoredChartFailure(named.front())) {
        err << "tavorin-chart: --stored: " << EnglishMessage(*bad) << '\n';
        return 2;
      }
      natalEntry = named.front().Entry;
      if (!o.meanNode) node = named.front().Node;
      // A chart kept with its zone name tells the zone in force as a cast
      // with --tz does.
      try {
        o.natal.zoneInfo = KeptZone(natalEntry.ZoneName.str(), natalEntry.DateText.str(), natalEntry.TimeText.str(),
                                    natalEntry.ZoneText.str());
      } catch (const Failure& f) {
        err << "tavorin-chart: note: --stored: " << EnglishMessage(f.info()) << "; no zone_info\n";
      }
      if (o.system.empty()) system = named.front().System;
    } catch (const ChartStoreError& e) {
      err << "tavorin-chart: --stored: " << e.what() << '\n';
      return CollectionFailureStatus(e.info());
    }
  } else {
    if (const int status = ResolvePlace(o.natal, "", err)) return status;
    const std::pair<const char*, const std::string*> parts[] = {{"--date", &o.natal.date},
                                                                {"--time", &o.natal.time},
                                                                {"--zone", &o.natal.zone},
                                                                {"--lat", &o.natal.lat},
                                                                {"--long", &o.natal.lon}};
    for (const auto& [name, value] : parts) {
      if (value->empty()) {
        err << "tavorin-chart: " << name << " is required (or --stored NAME); see --help\n";
        return 2;
      }
    }
    if (auto why = Validate(o.natal, "")) {
      err << *why << '\n';
      return 2;
    }
    natalEntry = EntryFrom(o.natal);
  }
  const int orb = o.orb[0] - '0';
  if (anyTransit) {
    if (const int status = ResolvePlace(t, "transit", err)) return status;
    const std::pair<const char*, const std::string*> parts[] = {
        {"--transit-date", &t.date}, {"--transit-time", &t.time}, {"--transit-zone", &t.zone},
        {"--transit-lat", &t.lat},   {"--transit-long", &t.lon}};
    for (const auto& [name, value] : parts) {
      if (value->empty()) {
        err << "tavorin-chart: " << name << " is missing: a transit chart needs all five --transit-* options\n";
        return 2;
      }
    }
    if (auto why = Validate(t, "transit")) {
      err << *why << '\n';
      return 2;
    }
  }

  try {
    Ephelon eph;
    if (!eph.Warning().empty()) err << "tavorin-chart: warning: " << eph.Warning() << '\n';
    const TChartWin natal = CastChart(natalEntry, node, eph, system);
    std::optional<TChartWin> transit;
    if (anyTransit) transit = CastChart(EntryFrom(t), node, eph, system);
    const auto direction =
        o.crossDirection == "transit-natal" ? CrossDirection::TransitNatal : CrossDirection::NatalTransit;
    const DayStart dayStart = DayStartFromName(o.dayStart).value_or(DayStart::SixAm);
    std::optional<LifePeriods> life;
    CivilDate at;
    if (o.periods.periods || !o.pictures.periods.empty()) {
      std::string problem;
      const auto date = AtDate(o.periods.at, problem);
      if (!date) {
        err << Explain("--at", problem) << '\n';
        return 2;
      }
      at = *date;
      life = ComputeLifePeriods(BirthOf(natal, ThaiFactsOf(natal, dayStart, eph)), PeriodOptionsOf(o.periods));
    }

    if (o.pictures.Asked()) {
      if (!pictures) {
        err << "tavorin-chart: this program draws no pictures; tavorin-chart-pictures does\n";
        return 1;
      }
      PictureRequest request = o.pictures;
      const TChartWin none;
      if (!request.page.empty()) {
        request.pageLines = ThaiFactsSection(natal, transit ? *transit : none, dayStart, eph);
        request.pageCalendar = CalendarLines(natal, transit ? *transit : none, dayStart, eph);
      }
      if (life) {
        request.life = PeriodsPicture{*life, at, std::nullopt};
        if (transit) request.life->transit = CivilDate{transit->YearCE, transit->Month, transit->Day};
      }
      pictures(request, natal, transit ? *transit : none);
      if (!o.json && !o.periods.periods) return 0;
    }
    if (o.periods.periods) {
      PrintPeriods(out, *life, at, o.json);
      return 0;
    }
    if (o.json) {
      json doc = ChartDocument(natal, transit ? &*transit : nullptr, node, eph, orb, direction, dayStart);
      if (o.natal.zoneInfo) doc["zone_info"] = ZoneInfoJson(*o.natal.zoneInfo);
      if (transit && t.zoneInfo) doc["transit"]["zone_info"] = ZoneInfoJson(*t.zoneInfo);
      out << doc.dump(2) << '\n';
      return 0;
    }
    PrintChart(out, "ดวงกำเนิด", natal);
    PrintThaiFacts(out, ThaiFactsOf(natal, dayStart, eph));
    PrintAspects(out, "การทำมุมภายในดวงกำเนิด", ChartAspects(natal, orb));
    if (transit) {
      out << '\n';
      PrintChart(out, "ดวงจร", *transit);
      PrintThaiFacts(out, ThaiFactsOf(*transit, dayStart, eph));
      PrintAspects(out, "การทำมุมภายในดวงจร", ChartAspects(*transit, orb));
      PrintAspects(out,
                   direction == CrossDirection::NatalTransit ? "การทำมุม ดวงกำเนิด - ดวงจร" : "การทำมุม ดวงจร - ดวงกำเนิด",
                   CrossAspects(natal, *transit, orb, direction));
    }
    return 0;
  } catch (const Failure& e) {
    // A date beyond the ephemeris or the system's reckoning is a refusal of
    // the input like any other.
    err << "tavorin-chart: " << e.what() << '\n';
    const FailureKind kind = e.info().kind;
    return kind == FailureKind::EphemerisRange || kind == FailureKind::EntryTextBad || kind == FailureKind::OutOfRange
               ? 2
               : 1;
  } catch (const std::exception& e) {
    err << "tavorin-chart: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace

int RunChartCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err,
                const PictureWriter& pictures) {
  const int status = RunCommand(argc, argv, in, out, err, pictures);
  // What could not be written is lost: a full disk or a closed pipe is a
  // failure, not a cast done. A command that failed has said so already.
  if (status == 0 && !out.flush()) {
    err << "tavorin-chart: the output could not be written\n";
    return 1;
  }
  return status;
}

}  // namespace tavorin::cli
