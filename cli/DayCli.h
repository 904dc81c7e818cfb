// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart --day and --month: the astrologer's calendar of a day or a
// month at a place, as text or JSON.
#pragma once

#include <iosfwd>
#include <string>

#include "AlmanacDay.h"
#include "PlaceOptions.h"

namespace tavorin::cli {

// Whether the command line asks for the calendar (--day or --month).
bool IsDayCommand(int argc, const char* const* argv);
// Runs a calendar command line; returns the exit status (0 done, 1 the
// ephemeris failed, 2 bad input).
int RunDayCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// "MM/YYYY" of the Buddhist Era as its first day "01/MM/YYYY", checked as
// a date; empty when it is not a month of that form.
std::string FirstDayOfMonth(const std::string& month);

// The place options of the calendar commands (--day, --month, the month
// page), as given.
struct AlmanacPlaceArgs {
  std::string zone, lat, lon, place;
  PlaceOptions where;
};
// Sets the settings' place from the options, read at noon of firstDay
// ("DD/MM/YYYY"): กรุงเทพฯ unless --lat and --long or --city are given; a
// zone (--zone, --tz or the city's) for the clock times; the place's name
// (--place, the city's, else the latitude and longitude). Returns 0, or 2
// after one line on err.
int ReadAlmanacPlace(const AlmanacPlaceArgs& args, const std::string& firstDay, AlmanacDaySettings& settings,
                     std::ostream& err);

}  // namespace tavorin::cli
