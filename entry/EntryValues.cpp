// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EntryValues.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <string_view>

#include "Calpl.h"
#include "EntryChecks.h"
#include "Utf8Text.h"

namespace tavorin {

namespace {

// Right-aligned in `width` characters, filled with `fill`.
std::string RightAligned(int v, std::size_t width, char fill) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), fill);
  return s;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<int> ReadInt(std::string_view s) {
  s = Trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// "-5.30H" -> whole -5, minutes 30, letter 'H': the form the dialog writes.
struct DegreeText {
  int Whole;
  int Minutes;
  char Letter;
};

std::optional<DegreeText> ReadDegreeText(std::string_view s) {
  if (s.size() < 2) return std::nullopt;
  const char letter = s.back();
  s.remove_suffix(1);
  const auto dot = s.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto whole = ReadInt(s.substr(0, dot));
  const auto minutes = ReadInt(s.substr(dot + 1));
  if (!whole || !minutes) return std::nullopt;
  return DegreeText{*whole, *minutes, letter};
}

}  // namespace

TCivilDate CalendarDateFor(const TCivilDate& current, int month, int yearBE) {
  TCivilDate d = current;
  d.Month = std::clamp(month, 1, 12);
  const int yearCE = ChristianYear(YearRange.Clamp(yearBE), d.Month);
  if (yearCE >= CalendarYearRange.Min && yearCE <= CalendarYearRange.Max) d.Year = yearCE;
  d.Day = std::clamp(d.Day, 1, DaysInMonth(d.Month, d.Year));
  return d;
}

std::string ChristianYearCaption(int yearCE) { return "(ค.ศ. " + std::to_string(yearCE) + ")"; }

bool IsJulianMonth(int yearCE, int month) { return yearCE < 1582 || (yearCE == 1582 && month < 10); }

std::string CalendarCaption(int yearCE, int month) {
  if (!IsJulianMonth(yearCE, month)) return ChristianYearCaption(yearCE);
  return "(ค.ศ. " + std::to_string(yearCE) + " จูเลียน)";
}

std::string TwoDigits(int v) { return RightAligned(v, 2, '0'); }

std::string PlainNumber(int v) { return std::to_string(v).substr(0, 3); }

TChartEntry MakeChartEntry(const TEntryControls& c) {
  TChartEntry e;
  e.Name = c.Name;
  e.DateText = FormatDateText(c.Day, c.Month, c.YearBE);
  e.TimeText = FormatTimeText(c.Hour, c.Minute, c.Second);
  e.ZoneText = PlainNumber(c.ZoneWhole) + "." + TwoDigits(c.ZoneMinutes) + (c.HoursMode ? "H" : c.ZoneEast ? "E" : "W");
  e.LatText = PlainNumber(c.LatDegrees) + "." + TwoDigits(c.LatMinutes) + (c.North ? "N" : "S");
  e.LongText = PlainNumber(c.LongDegrees) + "." + TwoDigits(c.LongMinutes) + (c.East ? "E" : "W");
  e.Place = c.Place;
  return e;
}

void EntryToControls(const TChartEntry& entry, TEntryControls& c) {
  c.Name = entry.Name.str();
  c.Place = entry.Place.str();

  // "07/01/2567"
  const std::string_view date = entry.DateText.str();
  if (date.size() > 6 && date[2] == '/' && date[5] == '/') {
    const auto day = ReadInt(date.substr(0, 2));
    const auto month = ReadInt(date.substr(3, 2));
    const auto year = ReadInt(date.substr(6));
    if (day.value_or(0) >= 1 && day.value_or(0) <= 31 && month.value_or(0) >= 1 && month.value_or(0) <= 12 && year) {
      c.Day = day.value_or(1);
      c.Month = month.value_or(1);
      c.YearBE = YearRange.Clamp(year.value_or(0));
    }
  }

  // " 9.05.07", "09.05.07", "9.05.07" or the short "9.05".
  const std::string_view time = entry.TimeText.str();
  const auto dot1 = time.find('.');
  if (dot1 != std::string_view::npos) {
    const auto dot2 = time.find('.', dot1 + 1);
    const auto h = ReadInt(time.substr(0, dot1));
    const auto m = ReadInt(time.substr(dot1 + 1, dot2 == std::string_view::npos ? std::string_view::npos : dot2 - dot1 - 1));
    const auto s = dot2 == std::string_view::npos ? std::optional<int>(0) : ReadInt(time.substr(dot2 + 1));
    if (h && m && s) {
      c.Hour = HourRange.Clamp(*h);
      c.Minute = MinuteRange.Clamp(*m);
      c.Second = MinuteRange.Clamp(*s);
    }
  }

  if (const auto z = ReadDegreeText(entry.ZoneText.str()); z && (z->Letter == 'H' || z->Letter == 'E' || z->Letter == 'W')) {
    c.HoursMode = z->Letter == 'H';
    if (!c.HoursMode) c.ZoneEast = z->Letter == 'E';
    c.ZoneWhole = ZoneRange(c.HoursMode).Clamp(z->Whole);
    c.ZoneMinutes = MinuteRange.Clamp(z->Minutes);
  }
  if (const auto lat = ReadDegreeText(entry.LatText.str()); lat && (lat->Letter == 'N' || lat->Letter == 'S')) {
    c.North = lat->Letter == 'N';
    c.LatDegrees = LatitudeRange.Clamp(lat->Whole);
    c.LatMinutes = MinuteRange.Clamp(lat->Minutes);
  }
  if (const auto lon = ReadDegreeText(entry.LongText.str()); lon && (lon->Letter == 'E' || lon->Letter == 'W')) {
    c.East = lon->Letter == 'E';
    c.LongDegrees = LongitudeRange.Clamp(lon->Whole);
    c.LongMinutes = MinuteRange.Clamp(lon->Minutes);
  }
}

void SetHoursMode(TEntryControls& c, bool hoursMode) {
  c.HoursMode = hoursMode;
  c.ZoneWhole = ZoneRange(hoursMode).Clamp(c.ZoneWhole);
}

std::optional<int> ZoneMinutesEast(const TEntryControls& c) {
  if (c.HoursMode) return c.ZoneWhole * 60 + (c.ZoneWhole < 0 ? -c.ZoneMinutes : c.ZoneMinutes);
  // Minutes of arc, 15 of them to a minute of time.
  const int arc = c.ZoneWhole * 60 + c.ZoneMinutes;
  if (arc % 15 != 0) return std::nullopt;
  return (c.ZoneEast ? 1 : -1) * arc / 15;
}

bool ConvertZoneMode(TEntryControls& c, bool hoursMode) {
  if (hoursMode == c.HoursMode) return true;
  const std::optional<int> time = ZoneMinutesEast(c);
  if (!time) return false;
  TEntryControls out = c;
  out.HoursMode = hoursMode;
  if (hoursMode) {
    if (*time < ZoneHourRange.Min * 60 || *time > ZoneHourRange.Max * 60) return false;
    if (*time < 0 && *time > -60) return false;  // "-0.30H" has no whole number of its own
    out.ZoneWhole = *time / 60;  // toward zero: -330 minutes is -5 h 30
    out.ZoneMinutes = std::abs(*time % 60);
  } else {
    const int arc = std::abs(*time) * 15;
    if (arc > ZoneDegreeRange.Max * 60) return false;
    out.ZoneWhole = arc / 60;
    out.ZoneMinutes = arc % 60;
    out.ZoneEast = *time >= 0;
  }
  c = out;
  return true;
}

namespace {

// The whole number and minutes of a city field within 0..limit (the limit
// itself only with minutes 00), or the Failure that says why not.
std::optional<FailureInfo> CityFieldRange(const char* field, const std::string& text, const DegreeNumber& n,
                                          int lowest, int limit) {
  const bool whole = n.Whole >= lowest && n.Whole <= limit && n.Minutes <= 59;
  const bool atBound = n.Whole == limit || (lowest < 0 && n.Whole == lowest);
  if (whole && !(atBound && n.Minutes != 0)) return std::nullopt;
  FailureInfo info;
  info.kind = FailureKind::OutOfRange;
  info.field = field;
  info.value = text;
  info.detail = std::to_string(lowest) + ".00.." + std::to_string(limit) + ".00";  // minutes 00..59, as the field is read
  return info;
}

}  // namespace

std::optional<FailureInfo> TakeOverCity(const TCityRec& city, TEntryControls& c) {
  // Each field: its last character is the letter, the rest the number.
  auto split = [](const std::string& field) {
    const std::u32string chars = ToUtf32(field);
    const char32_t letter = chars.empty() ? U'\0' : chars.back();
    return std::pair{chars.empty() ? std::string() : ToUtf8(chars.substr(0, chars.size() - 1)), letter};
  };
  const auto [zoneText, zoneLetter] = split(city.CityZone);
  const auto [latText, latLetter] = split(city.CityLat);
  const auto [longText, longLetter] = split(city.CityLong);
  const auto unreadable = [](const char* field, const std::string& text) {
    FailureInfo info;
    info.kind = FailureKind::BadField;
    info.field = field;
    info.value = text;
    info.cause = FailureCause::DecimalForm;
    return info;
  };
  const auto zone = ReadDegreeNumber(zoneText);
  if (!zone) return unreadable("zone", zoneText);
  const auto lat = ReadDegreeNumber(latText);
  if (!lat) return unreadable("lat", latText);
  const auto lon = ReadDegreeNumber(longText);
  if (!lon) return unreadable("long", longText);

  // The ranges of the entry checks: hours -12..14 east, a meridian, a
  // latitude or a longitude never below 0. A line beyond them changes
  // nothing.
  const bool hours = zoneLetter == U'H' || (zoneLetter != U'E' && zoneLetter != U'W' && c.HoursMode);
  if (auto bad = hours ? CityFieldRange("zone", city.CityZone.str(), *zone, -12, 14)
                       : CityFieldRange("zone", city.CityZone.str(), *zone, 0, 180))
    return bad;
  if (auto bad = CityFieldRange("lat", city.CityLat.str(), *lat, 0, 90)) return bad;
  if (auto bad = CityFieldRange("long", city.CityLong.str(), *lon, 0, 180)) return bad;

  c.Place = city.CityName;
  if (zoneLetter == U'H') {
    SetHoursMode(c, true);
  } else if (zoneLetter == U'E' || zoneLetter == U'W') {
    SetHoursMode(c, false);
    c.ZoneEast = zoneLetter == U'E';
  }
  c.ZoneWhole = static_cast<int>(zone->Whole);
  c.ZoneMinutes = static_cast<int>(zone->Minutes);
  c.LatDegrees = static_cast<int>(lat->Whole);
  c.LatMinutes = static_cast<int>(lat->Minutes);
  if (latLetter == U'N' || latLetter == U'S') c.North = latLetter == U'N';
  c.LongDegrees = static_cast<int>(lon->Whole);
  c.LongMinutes = static_cast<int>(lon->Minutes);
  if (longLetter == U'E' || longLetter == U'W') c.East = longLetter == U'E';
  return std::nullopt;
}

}  // namespace tavorin
