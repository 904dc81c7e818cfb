// SPDX-License-Identifier: AGPL-3.0-or-later
// --tz, --city, --country and --later of tavorin-chart (and their
// --transit-* twins): a zone name or a place turned into the entry's zone,
// latitude and longitude texts; and the --system and --day-start every
// command that casts takes.
#pragma once

#include <nlohmann/json.hpp>

#include <iosfwd>
#include <optional>
#include <string>

#include "ZoneHistory.h"

namespace CLI {
class App;
}

namespace tavorin::cli {

struct PlaceOptions {
  std::string tz;       // IANA zone name
  std::string city;     // a place of the atlas or the city list, Thai or Latin
  std::string country;  // ISO country code narrowing --city
  bool later = false;   // an ambiguous local time takes the later instant
  // The reading is the start of a day (an almanac's midnight): when the
  // clocks skipped it, the day starts at its first instant that exists.
  bool startOfDay = false;
};

// How a command declares the options of PlaceOptions.
struct PlaceOptionUse {
  std::string prefix;   // "" or "transit": --transit-tz and so on, "of the transit chart"
  std::string tzTakes;  // which offset of the named zone serves, e.g. "each clock time in the offset in force at its instant"
  std::string cityFor;  // the command --city serves, when not all: "--lagna-table"
  bool later = false;   // --later is offered
};
// Declares --tz, --city, --country (and --later) with the same help texts
// in every command.
void AddPlaceOptions(CLI::App& app, PlaceOptions& options, const PlaceOptionUse& use);
// --system, lahiri or suriyayatra; use names what the system serves in the
// command and ends the help.
void AddSystemOption(CLI::App& app, std::string& system, const std::string& use);
// --day-start, 6am, sunrise or midnight; more ends the help.
void AddDayStartOption(CLI::App& app, std::string& dayStart, const std::string& more);

// The entry texts the options give or leave.
struct PlaceTexts {
  std::string date, time, zone, lat, lon, place;
};

// Fills texts from the options: --city gives latitude, longitude, the
// place's name (unless texts.place is given) and its zone name; --tz (or
// the city's zone name, when neither --zone nor --tz is given) gives the
// zone text in force at texts.date and texts.time. zoneInfo is set when a
// zone name was used. Returns 0, or 2 after one line on err (unknown zone
// or place, several places of the name, a missing local time, options
// that exclude each other, --later where no zone name is given). prefix is "" or "transit".
int ResolvePlaceOptions(const PlaceOptions& options, const std::string& prefix, PlaceTexts& texts,
                        std::optional<ZoneInForce>& zoneInfo, std::ostream& err);

// Writes "tavorin-chart: " and the message as one line on err; returns status.
int Fail(std::ostream& err, const std::string& message, int status);

// {"tz", "offset_seconds", "abbrev", "ambiguous"} of a zone in force.
nlohmann::json ZoneInfoJson(const ZoneInForce& zone);

}  // namespace tavorin::cli
