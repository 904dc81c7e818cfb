// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart --batch: many charts, one JSON object a line in and out.
//
// Each input line is a JSON object with the keys of the "entry" object of
// the --json output (date, time, zone, lat, long required; name and place
// optional), optionally "mean_node": true or false, and optionally a
// transit chart as transit_date, transit_time, transit_zone, transit_lat,
// transit_long (all five) with transit_name and transit_place. Each line
// gives one output line, in input order: the object --json prints for that
// chart, or {"line": N, "error": "..."} for a line that could not be cast
// (N counts input lines from 1). Blank lines are passed over. The input is
// read a line at a time, so memory stays the same however long it runs.
// The answers are written in blocks while more input is at hand and all of
// them before more input may be waited for.
//
// With --jobs N the lines are cast by N worker processes (BatchJobs.cpp):
// the answers are the same bytes in the same order, each written as soon as
// it and every answer before it are ready.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "Aspects.h"
#include "Calpl.h"
#include "ThaiCalendar.h"

namespace CLI {
class App;
}

namespace tavorin::cli {

struct BatchSettings {
  NodeChoice node = NodeChoice::True;  // for lines without "mean_node"
  int orb = 3;
  CrossDirection direction = CrossDirection::NatalTransit;
  DayStart dayStart = DayStart::SixAm;
  PositionSystem system = PositionSystem::Lahiri;
  int jobs = 1;  // worker processes; 0 for one per core
};

// A line longer than this is refused as a whole without being kept.
inline constexpr std::size_t MaxBatchLineBytes = 64 * 1024;
// Answers are written out in blocks of about this size.
inline constexpr std::size_t OutputBlockBytes = 64 * 1024;

void AddBatchOption(CLI::App& app, bool& batch, int& jobs);

// Casts every line; returns 0 when every line was cast, 1 otherwise.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchSettings& settings);

// ----- the pieces both ways of running share
struct BatchLine {
  long long number = 0;  // counts input lines from 1
  std::string text;      // without its end, at most MaxBatchLineBytes
  bool tooLong = false;  // more was passed over
};
// Reads the next line into line; false at the end of the input.
// beforeWaiting, when given, is called before any byte that may have to be
// waited for is read.
bool ReadBatchLine(std::istream& in, BatchLine& line, const std::function<void()>& beforeWaiting = {});
// A blank line gets no answer.
bool PassedOver(const BatchLine& line);

// Appends the answer to one line, with its end, to answers; true when the
// line was cast.
bool AnswerBatchLine(long long number, std::string_view text, bool tooLong, const BatchSettings& settings,
                     Ephelon& eph, std::string& answers);
// Flushes, reports the failed lines and gives the exit status.
int FinishBatch(std::ostream& out, std::ostream& err, long long failed, long long cast);

// The number of processes jobs asks for (0: the cores there are).
int BatchJobs(int jobs);
// RunBatch with settings.jobs worker processes.
int RunBatchJobs(std::istream& in, std::ostream& out, std::ostream& err, const BatchSettings& settings);

}  // namespace tavorin::cli
