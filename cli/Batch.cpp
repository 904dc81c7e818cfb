// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Batch.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "ChartDocument.h"
#include "EntryChecks.h"
#include "Ephelon.h"

namespace tavorin::cli {

namespace {

using nlohmann::json;

// Reads one line (without its end) into line, keeping at most
// MaxBatchLineBytes of it; tooLong tells that more was passed over.
// Returns false at the end of the input.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong, const std::function<void()>& beforeWaiting) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  const bool watch = static_cast<bool>(beforeWaiting);
  bool any = false;
  for (;;) {
    // Nothing read ahead and nothing at hand: the next byte may be waited for.
    if (watch && buffer->in_avail() <= 0) beforeWaiting();
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    any = true;
    if (c == '\n') break;
    if (line.size() < MaxBatchLineBytes)
      line.push_back(static_cast<char>(c));
    else
      tooLong = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Answers are written out in blocks of about this size.
constexpr std::size_t OutputBlockBytes = 64 * 1024;

struct BadLine {
  std::string message;
};

constexpr std::array<std::string_view, 15> KnownKeys = {
    "name",         "date",         "time",         "zone",         "lat",
    "long",         "place",        "mean_node",    "transit_date", "transit_time",
    "transit_zone", "transit_lat",  "transit_long", "transit_name", "transit_place"};

std::string Text(const json& line, const std::string& key, bool required) {
  const auto it = line.find(key);
  if (it == line.end()) {
    if (required) throw BadLine{key + " is missing"};
    return {};
  }
  if (!it->is_string()) throw BadLine{key + " must be a text"};
  return it->get<std::string>();
}

// The entry under keys prefix + "date" and so on, checked as the command
// line checks its options.
TChartEntry EntryOf(const json& line, const std::string& prefix) {
  const std::string date = Text(line, prefix + "date", true), time = Text(line, prefix + "time", true),
                    zone = Text(line, prefix + "zone", true), lat = Text(line, prefix + "lat", true),
                    lon = Text(line, prefix + "long", true);
  const std::pair<const char*, std::string> problems[] = {{"date", DateProblem(date)},
                                                          {"time", TimeProblem(time)},
                                                          {"zone", ZoneProblem(zone)},
                                                          {"lat", LatitudeProblem(lat)},
                                                          {"long", LongitudeProblem(lon)}};
  for (const auto& [key, problem] : problems)
    if (!problem.empty()) throw BadLine{prefix + key + ": " + problem};
  // Name and place are refused, not cut, as on the command line.
  const std::string name = Text(line, prefix + "name", false), place = Text(line, prefix + "place", false);
  if (auto problem = NameProblem(name); !problem.empty()) throw BadLine{prefix + "name: " + problem};
  if (auto problem = PlaceProblem(place); !problem.empty()) throw BadLine{prefix + "place: " + problem};
  TChartEntry e;
  e.Name = name;
  e.DateText = date;
  e.TimeText = time;
  e.ZoneText = zone;
  e.LatText = lat;
  e.LongText = lon;
  e.Place = place;
  return e;
}

// Casts the chart of one line and appends its object to out.
void CastLine(std::string_view text, const BatchSettings& settings, Ephelon& eph, std::string& out) {
  // The parser stops at a NUL byte as at the end of the text.
  if (text.find('\0') != std::string_view::npos) throw BadLine{"the line holds a NUL byte"};
  json line = json::parse(text, nullptr, false);
  if (line.is_discarded() || !line.is_object()) throw BadLine{"the line is not a JSON object"};
  for (const auto& [key, value] : line.items()) {
    if (std::find(KnownKeys.begin(), KnownKeys.end(), key) == KnownKeys.end())
      throw BadLine{"unknown key \"" + key + "\""};
  }
  NodeChoice node = settings.node;
  if (const auto it = line.find("mean_node"); it != line.end()) {
    if (!it->is_boolean()) throw BadLine{"mean_node must be true or false"};
    node = it->get<bool>() ? NodeChoice::Mean : NodeChoice::True;
  }
  const TChartEntry natalEntry = EntryOf(line, "");
  bool anyTransit = false;
  for (const char* key : {"transit_date", "transit_time", "transit_zone", "transit_lat", "transit_long"})
    anyTransit = anyTransit || line.contains(key);
  std::optional<TChartEntry> transitEntry;
  if (anyTransit) transitEntry = EntryOf(line, "transit_");

  const TChartWin natal = CastChart(natalEntry, node, eph, settings.system);
  std::optional<TChartWin> transit;
  if (transitEntry) transit = CastChart(*transitEntry, node, eph, settings.system);
  WriteChartDocument(out, natal, transit ? &*transit : nullptr, node, eph, settings.orb, settings.direction,
                     settings.dayStart);
}

// {"line": N, "error": "..."}, the number first, with its line end.
std::string ErrorLine(long long number, const std::string& message) {
  // Texts out of the input were checked as UTF-8 by the parser; replace
  // anything else rather than lose the line.
  const nlohmann::ordered_json object = {{"line", number}, {"error", message}};
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

void AddBatchOption(CLI::App& app, bool& batch, int& jobs) {
  CLI::Option* batchFlag = app.add_flag("--batch", batch,
               "Cast many charts: read one JSON object a line from standard input (the keys of \"entry\" in the\n"
               "--json output, optionally \"mean_node\" and transit_date, transit_time, transit_zone,\n"
               "transit_lat, transit_long, transit_name, transit_place) and print one --json object a line;\n"
               "a bad line prints {\"line\": N, \"error\": \"...\"} and the rest go on. Exit status 1 when a\n"
               "line was not cast. e.g. echo '{\"date\":\"07/01/2567\",\"time\":\"9.05.07\",\"zone\":\"7.00H\","
               "\"lat\":\"13.45N\",\"long\":\"100.30E\"}' | tavorin-chart --batch");
  app.add_option("--jobs", jobs,
                 "With --batch: cast on this many processes at once, 0 for one per core (default 1); the answers\n"
                 "come out the same and in the same order, e.g. --jobs 2")
      ->check(CLI::Range(0, 1024))
      ->needs(batchFlag);
}

bool AnswerBatchLine(long long number, std::string_view text, bool tooLong, const BatchSettings& settings,
                     Ephelon& eph, std::string& answers) {
  const std::size_t start = answers.size();
  try {
    if (tooLong) throw BadLine{"the line is longer than " + std::to_string(MaxBatchLineBytes) + " bytes"};
    CastLine(text, settings, eph, answers);
    answers += '\n';
    return true;
  } catch (const BadLine& bad) {
    answers.resize(start);
    answers += ErrorLine(number, bad.message);
  } catch (const std::exception& e) {
    answers.resize(start);
    answers += ErrorLine(number, e.what());
  }
  return false;
}

bool ReadBatchLine(std::istream& in, BatchLine& line, const std::function<void()>& beforeWaiting) {
  if (!ReadLine(in, line.text, line.tooLong, beforeWaiting)) return false;
  ++line.number;
  return true;
}

bool PassedOver(const BatchLine& line) { return !line.tooLong && IsBlank(line.text); }

int FinishBatch(std::ostream& out, std::ostream& err, long long failed, long long cast) {
  out.flush();
  if (!out) {
    err << "tavorin-chart: --batch: the output could not be written\n";
    return 1;
  }
  if (failed > 0) err << "tavorin-chart: --batch: " << failed << " of " << (failed + cast) << " charts were not cast\n";
  return failed == 0 ? 0 : 1;
}

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchSettings& settings) {
  if (BatchJobs(settings.jobs) > 1) return RunBatchJobs(in, out, err, settings);
  Ephelon eph;
  if (!eph.Warning().empty()) err << "tavorin-chart: warning: " << eph.Warning() << '\n';
  BatchLine line;
  // The answers not yet written. A caller may write one line and wait for
  // its answer, so they are written out whenever the input may be waited
  // for, and in blocks while the input is at hand.
  std::string answers;
  const auto writeOut = [&] {
    out.write(answers.data(), static_cast<std::streamsize>(answers.size()));
    out.flush();
    answers.clear();
  };
  long long failed = 0, cast = 0;
  while (ReadBatchLine(in, line, writeOut)) {
    if (PassedOver(line)) continue;
    ++(AnswerBatchLine(line.number, line.text, line.tooLong, settings, eph, answers) ? cast : failed);
    if (answers.size() >= OutputBlockBytes) writeOut();
  }
  writeOut();
  return FinishBatch(out, err, failed, cast);
}

}  // namespace tavorin::cli
