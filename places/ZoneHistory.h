// SPDX-License-Identifier: AGPL-3.0-or-later
// The zone in force at a place and time, from the IANA time zone database
// the system keeps (/usr/share/zoneinfo, or TZDIR). A zone name such as
// "Asia/Bangkok" stands for the whole history of a region's clocks: Bangkok
// kept its own mean time (+6:42:04) until 1 April 1920, Los Angeles moves
// its clocks twice a year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavorin {

// A clock reading: the Christian year (proleptic Gregorian), month 1..12,
// day, hour 0..23, minute and second.
struct LocalDateTime {
  int Year = 2000;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

enum class LocalTimeKind {
  Unique,     // the reading happened once
  Ambiguous,  // clocks were turned back: the reading happened twice
  Missing,    // clocks were moved forward: the reading never happened
};

// Which instant to take when a reading is ambiguous or missing. The two
// instants are the reading taken with the offset before and the offset
// after the change; Earlier is the one with the larger offset.
enum class InstantChoice { Earlier, Later };

// One offset of a zone: seconds east of Greenwich and its abbreviation
// ("BMT", "PDT", "+07").
struct ZoneOffset {
  int Seconds = 0;
  std::string Abbrev;
  bool Dst = false;
  friend bool operator==(const ZoneOffset&, const ZoneOffset&) = default;
};

struct ZoneInForce {
  std::string Name;  // the canonical IANA name of the zone asked for
  LocalTimeKind Kind = LocalTimeKind::Unique;
  ZoneOffset Chosen;  // the offset that turns the reading into the chosen instant
  ZoneOffset Other;   // the other reading's offset; Chosen again when Unique
  bool LaterChosen = false;
};

// True when name is of the form of a zone name ("Asia/Bangkok", "UTC",
// "Etc/GMT-7"): letters, digits, "_", "+", "-", "/" parts, no "." parts.
// It says nothing of whether the database holds it.
bool IsZoneNameForm(std::string_view name);

// The zone in force for the zone name at the local reading. Throws Failure
// (UnknownZone, value = name) when the name is not a zone of the database.
// Name is the zone's canonical IANA name: a link ("Asia/Saigon", "UTC")
// gives the zone it names ("Asia/Ho_Chi_Minh", "Etc/UTC"), as the
// database's list tzdata.zi tells; "localtime" (the machine's own zone),
// "posixrules", "Factory" and the posix/ and right/ copies are refused.
// This is the one function for "the offset of this place's clock at this
// local date and time"; every caller that has a zone name goes through it.
ZoneInForce ZoneAtLocalTime(std::string_view zoneName, const LocalDateTime& local,
                            InstantChoice choice = InstantChoice::Earlier);

// The offset in force at an instant (seconds since 1970-01-01 00:00 UT).
// Throws Failure (UnknownZone) like ZoneAtLocalTime.
ZoneOffset ZoneAtInstant(std::string_view zoneName, std::int64_t unixSeconds);
// The same at a Julian day in UT, the instant taken to the nearest whole
// second as the history counts.
ZoneOffset ZoneAtJulianDay(std::string_view zoneName, double jdUt);

// The zone text of the chart entry for an offset: whole hours, ".", two
// digits of minutes, "H", rounded to the nearest minute (half a minute
// rounds away from zero): +6:42:04 gives "6.42H", -5:00:00 "-5.00H",
// -0:20:00 "-0.20H".
std::string ZoneTextForOffset(int seconds);
// The seconds that ZoneTextForOffset drops or adds: offset minus the
// rounded minutes (4 for +6:42:04).
int ZoneTextDroppedSeconds(int seconds);
// The offset as a clock reading with a sign: "+6:42:04", "-8:00", "+5:45".
// Seconds show only when there are any.
std::string OffsetClockText(int seconds);

// The installed database's version ("2025b"), empty when it does not say.
std::string ZoneDatabaseVersion();

}  // namespace tavorin
