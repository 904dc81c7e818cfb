// SPDX-License-Identifier: AGPL-3.0-or-later
// What the chart data dialog does, stated on the values of its controls:
// the texts it writes into ChartEntry, the era rule between the Buddhist
// year, the month tabs and the calendar, the hours mode of the zone, and
// the taking over of a place from the city list. No Qt here; the dialog's
// handlers read their controls, call these and write the controls back.
#pragma once

#include <optional>
#include <string>

#include "CHDATA.h"
#include "CityList.h"
#include "Failure.h"

namespace tavorin {

struct SpinRange {
  int Min;
  int Max;
  int Clamp(double v) const { return v < Min ? Min : v > Max ? Max : static_cast<int>(v); }
};
inline constexpr SpinRange HourRange{0, 23};
inline constexpr SpinRange MinuteRange{0, 59};  // minutes and seconds
inline constexpr SpinRange ZoneDegreeRange{0, 180};
// The hours east that the entry checks, the city list and relocation accept.
inline constexpr SpinRange ZoneHourRange{-12, 14};
inline constexpr SpinRange LatitudeRange{0, 90};
inline constexpr SpinRange LongitudeRange{0, 180};
// The Buddhist year has no range of its own; this one only keeps the year
// arithmetic inside an int.
inline constexpr SpinRange YearRange{-999999999, 999999999};
// The years the calendar can show.
inline constexpr SpinRange CalendarYearRange{1, 9999};

constexpr SpinRange ZoneRange(bool hoursMode) { return hoursMode ? ZoneHourRange : ZoneDegreeRange; }

struct TCivilDate {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  friend bool operator==(const TCivilDate&, const TCivilDate&) = default;
};

// The calendar's date once the month becomes `month` and the Buddhist
// year is yearBE: the year by the era rule for the new month, unless the
// calendar cannot show it (then the year stays); a day that the new month
// lacks becomes its last day.
TCivilDate CalendarDateFor(const TCivilDate& current, int month, int yearBE);

// "(ค.ศ. 1995)"
std::string ChristianYearCaption(int yearCE);

// Whether the calendar shows the month in the Julian calendar: every month
// before October 1582 (the chart reads its dates as Julian; from 15 October
// 1582 they are Gregorian).
bool IsJulianMonth(int yearCE, int month);
// The caption under the Buddhist year: "(ค.ศ. 1995)", and for a Julian
// month "(ค.ศ. 1500 จูเลียน)".
std::string CalendarCaption(int yearCE, int month);

// The values of the dialog's controls that go into ChartEntry.
struct TEntryControls {
  std::string Name;                  // Edit1
  int Day = 1, Month = 1;            // Calendar1 (and TabSet1)
  int YearBE = 2538;                 // BESpin
  int Hour = 0, Minute = 0, Second = 0;  // HoSpin, MinSpin, SecSpin
  std::string Place;                 // Edit2
  int ZoneWhole = 0, ZoneMinutes = 0;    // SpinEdit5, SpinEdit6
  bool ZoneEast = true;              // RadioButton1 (else RadioButton2)
  bool HoursMode = false;            // CheckBox1
  int LatDegrees = 0, LatMinutes = 0;    // SpinEdit7, SpinEdit8
  bool North = true;                 // RadioButton3 (else RadioButton4)
  int LongDegrees = 0, LongMinutes = 0;  // SpinEdit9, SpinEdit10
  bool East = true;                  // RadioButton5 (else RadioButton6)
  friend bool operator==(const TEntryControls&, const TEntryControls&) = default;
};

// 7 -> "07", 45 -> "45".
std::string TwoDigits(int v);
// The number with no fill, a minus sign included, cut to three characters.
std::string PlainNumber(int v);

// The seven texts of ChartEntry as the dialog writes them on OK.
TChartEntry MakeChartEntry(const TEntryControls& c);

// The reverse: the controls that give back an entry the dialog wrote. A
// field that cannot be read leaves its controls as they are; values are
// brought into the controls' ranges.
void EntryToControls(const TChartEntry& entry, TEntryControls& c);

// Switches the zone between degrees of its meridian and hours. The number
// is not converted, only brought into the new range.
void SetHoursMode(TEntryControls& c, bool hoursMode);

// The offset the zone controls give in whole minutes of time east, or
// nothing when their meridian makes no whole minute (100.31E).
std::optional<int> ZoneMinutesEast(const TEntryControls& c);

// Converts the zone between degrees of its meridian and hours, 15 degrees
// to the hour, east positive: 105.00E is 7.00H, 100.30E is 6.42H, -5.30H
// is 82.30W. Returns false and leaves c as it was when the zone does not
// convert: minutes of arc that make no whole minute of time (100.31E),
// hours past -12..14 or degrees past 180 (14.00H is 210 degrees), or
// less than an hour west, which the controls cannot show as hours.
bool ConvertZoneMode(TEntryControls& c, bool hoursMode);

// Takes a place of the city list over into the controls: the name, then
// the zone's letter ("H" hours, "E"/"W" the meridian's side; the mode is
// set before the number meets its range), the zone, the latitude and the
// longitude, each number with its letter. A letter other than those
// changes nothing. All three numbers are read and checked before anything
// changes: when one cannot be read (BadField, its text as the value) or
// lies outside its range (OutOfRange: hours -12..14, a meridian or a
// longitude 0..180, a latitude 0..90, minutes 00..59), the controls stay
// as they were and that Failure is returned.
std::optional<FailureInfo> TakeOverCity(const TCityRec& city, TEntryControls& c);

}  // namespace tavorin
