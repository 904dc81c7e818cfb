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
#include "Utf8Text.h"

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

struct BadLine {
  std::string message;
};

constexpr std::array<std::string_view, 15> KnownKeys = {
    "name",         "date",         "time",         "zone",         "lat",
    "long",         "place",        "mean_node",    "transit_date", "transit_time",
    "transit_zone", "transit_lat",  "transit_long", "transit_name", "transit_place"};

constexpr std::size_t NoKey = KnownKeys.size();
std::size_t KeyIndex(std::string_view key) {
  return static_cast<std::size_t>(std::find(KnownKeys.begin(), KnownKeys.end(), key) - KnownKeys.begin());
}

// The value of each known key of a line, by its place in KnownKeys.
struct LineValue {
  enum class Kind { Absent, Text, True, False, Other };
  Kind kind = Kind::Absent;
  std::string_view text;  // of a Text
};
using LineValues = std::array<LineValue, KnownKeys.size()>;

// Reads the common line without the JSON library: one flat object of
// known keys, each once, whose values are texts without escapes or
// control characters, true or false. False for any other line (the values
// then half read), which the library reads and words the faults of.
bool ReadPlainLine(std::string_view s, LineValues& values) {
  std::size_t i = 0;
  const auto blanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  };
  const auto at = [&](char c) { return i < s.size() && s[i] == c; };
  const auto text = [&](std::string_view& out) {
    if (!at('"')) return false;
    const std::size_t start = ++i;
    for (; i < s.size() && s[i] != '"'; ++i)
      if (static_cast<unsigned char>(s[i]) < 0x20 || s[i] == '\\') return false;
    if (i == s.size()) return false;
    out = s.substr(start, i++ - start);
    return IsValidUtf8(out);
  };
  blanks();
  if (!at('{')) return false;
  ++i;
  blanks();
  if (at('}')) {
    ++i;
  } else {
    for (;;) {
      std::string_view key;
      if (!text(key)) return false;
      const std::size_t k = KeyIndex(key);
      if (k == NoKey || values[k].kind != LineValue::Kind::Absent) return false;
      blanks();
      if (!at(':')) return false;
      ++i;
      blanks();
      LineValue& value = values[k];
      if (at('"')) {
        if (!text(value.text)) return false;
        value.kind = LineValue::Kind::Text;
      } else if (s.substr(i, 4) == "true") {
        i += 4;
        value.kind = LineValue::Kind::True;
      } else if (s.substr(i, 5) == "false") {
        i += 5;
        value.kind = LineValue::Kind::False;
      } else {
        return false;
      }
      blanks();
      if (at('}')) {
        ++i;
        break;
      }
      if (!at(',')) return false;
      ++i;
      blanks();
    }
  }
  blanks();
  return i == s.size();
}

// The values of a line; parsed keeps the texts of a line the library read.
void ReadLineValues(std::string_view line, json& parsed, LineValues& values) {
  values = {};
  if (ReadPlainLine(line, values)) return;
  values = {};
  parsed = json::parse(line, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) throw BadLine{"the line is not a JSON object"};
  // In the library's order of the keys, so that the first unknown one is named.
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    const std::size_t k = KeyIndex(it.key());
    if (k == NoKey) throw BadLine{"unknown key \"" + it.key() + "\""};
    LineValue& value = values[k];
    if (it->is_string()) {
      value = {LineValue::Kind::Text, it->get_ref<const std::string&>()};
    } else if (it->is_boolean()) {
      value.kind = it->get<bool>() ? LineValue::Kind::True : LineValue::Kind::False;
    } else {
      value.kind = LineValue::Kind::Other;
    }
  }
}

std::string_view Text(const LineValues& values, const std::string& key, bool required) {
  const LineValue& value = values[KeyIndex(key)];
  if (value.kind == LineValue::Kind::Absent) {
    if (required) throw BadLine{key + " is missing"};
    return {};
  }
  if (value.kind != LineValue::Kind::Text) throw BadLine{key + " must be a text"};
  return value.text;
}

// The entry under keys prefix + "date" and so on, checked as the command
// line checks its options.
TChartEntry EntryOf(const LineValues& values, const std::string& prefix) {
  const std::string_view date = Text(values, prefix + "date", true), time = Text(values, prefix + "time", true),
                         zone = Text(values, prefix + "zone", true), lat = Text(values, prefix + "lat", true),
                         lon = Text(values, prefix + "long", true);
  const std::pair<const char*, std::string> problems[] = {{"date", DateProblem(date)},
                                                          {"time", TimeProblem(time)},
                                                          {"zone", ZoneProblem(zone)},
                                                          {"lat", LatitudeProblem(lat)},
                                                          {"long", LongitudeProblem(lon)}};
  for (const auto& [key, problem] : problems)
    if (!problem.empty()) throw BadLine{prefix + key + ": " + problem};
  // Name and place are refused, not cut, as on the command line.
  const std::string_view name = Text(values, prefix + "name", false), place = Text(values, prefix + "place", false);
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
  json parsed;
  LineValues values;
  ReadLineValues(text, parsed, values);
  NodeChoice node = settings.node;
  switch (values[KeyIndex("mean_node")].kind) {
    case LineValue::Kind::Absent: break;
    case LineValue::Kind::True: node = NodeChoice::Mean; break;
    case LineValue::Kind::False: node = NodeChoice::True; break;
    case LineValue::Kind::Text:
    case LineValue::Kind::Other: throw BadLine{"mean_node must be true or false"};
  }
  const TChartEntry natalEntry = EntryOf(values, "");
  bool anyTransit = false;
  for (const char* key : {"transit_date", "transit_time", "transit_zone", "transit_lat", "transit_long"})
    anyTransit = anyTransit || values[KeyIndex(key)].kind != LineValue::Kind::Absent;
  std::optional<TChartEntry> transitEntry;
  if (anyTransit) transitEntry = EntryOf(values, "transit_");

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
