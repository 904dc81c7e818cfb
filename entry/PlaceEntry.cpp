// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PlaceEntry.h"

#include <cmath>
#include <cstdlib>

#include "CHDATA.h"
#include "EntryZone.h"
#include "Failure.h"

namespace tavorin {
namespace {

// "1.30.00" for the note: the clock reading as the user set it.
std::string ClockText(const TEntryControls& c) {
  return std::to_string(c.Hour) + "." + TwoDigits(c.Minute) + "." + TwoDigits(c.Second);
}

std::string OffsetWithAbbrev(const ZoneOffset& z) {
  return ZoneTextForOffset(z.Seconds) + (z.Abbrev.empty() ? "" : " (" + z.Abbrev + ")");
}

// Writes a zone text "6.42H" / "-5.30H" into the controls; false when the
// controls cannot hold it.
bool SetZoneControls(int seconds, TEntryControls& c) {
  const int minutes = static_cast<int>(std::lround(std::abs(seconds) / 60.0));
  const int whole = minutes / 60;
  if (seconds < 0 && whole == 0 && minutes % 60 != 0) {
    // West of Greenwich by less than an hour: the meridian, degrees and
    // minutes of arc (an hour is 15 degrees, a minute of time 15').
    SetHoursMode(c, false);
    c.ZoneEast = false;
    c.ZoneWhole = minutes * 15 / 60;
    c.ZoneMinutes = minutes * 15 % 60;
    return true;
  }
  const int signedWhole = seconds < 0 ? -whole : whole;
  if (signedWhole < ZoneHourRange.Min || signedWhole > ZoneHourRange.Max ||
      (signedWhole == ZoneHourRange.Max && minutes % 60 != 0))
    return false;
  SetHoursMode(c, true);
  c.ZoneWhole = signedWhole;
  c.ZoneMinutes = minutes % 60;
  return true;
}

}  // namespace

TZoneShown FollowZone(const TZoneFollow& follow, TEntryControls& c) {
  TZoneShown shown;
  if (follow.ZoneName.empty()) return shown;
  const std::string date = FormatDateText(c.Day, c.Month, c.YearBE);
  const std::string time = FormatTimeText(c.Hour, c.Minute, c.Second);
  std::optional<EntryZone> zone;
  try {
    zone = ZoneForEntry(follow.ZoneName, date, time);
  } catch (const Failure&) {
    shown.Caption = "ไม่มีเขตเวลา " + follow.ZoneName + " ในฐานข้อมูลเขตเวลา: ใส่เขตเวลาเอง";
    return shown;
  }
  if (!zone) {
    shown.Caption = "วันที่หรือเวลายังไม่ถูกต้อง: ยังหาเขตเวลาของ " + follow.ZoneName + " ไม่ได้";
    return shown;
  }
  const ZoneInForce& z = zone->Zone;
  shown.Zone = z;
  shown.Caption = "เขตเวลา " + z.Name + " " + z.Chosen.Abbrev + " " + OffsetClockText(z.Chosen.Seconds);
  if (const int dropped = ZoneTextDroppedSeconds(z.Chosen.Seconds); dropped > 0)
    shown.Caption += " ใช้ " + zone->ZoneText + " (ตัด " + std::to_string(dropped) + " วินาที)";
  else if (dropped < 0)
    shown.Caption += " ใช้ " + zone->ZoneText + " (ปัดเพิ่ม " + std::to_string(-dropped) + " วินาที)";
  if (follow.KeepsForm && ZoneMinutesEast(c) == static_cast<int>(std::lround(z.Chosen.Seconds / 60.0)))
    return shown;
  if (!SetZoneControls(z.Chosen.Seconds, c)) {
    shown.Caption += " ช่องเขตเวลารับค่านี้ไม่ได้: ใส่เองหรือใช้เขตใกล้เคียง";
    shown.Zone.reset();
    return shown;
  }
  if (z.Kind == LocalTimeKind::Ambiguous)
    shown.TimeNote = "เวลา " + ClockText(c) + " ของวันนี้มีสองครั้งในเขตนี้ (ตั้งนาฬิกาถอยหลัง) ใช้ครั้งแรก " +
                     OffsetWithAbbrev(z.Chosen) + " ถ้าเป็นครั้งหลัง ให้แก้เขตเวลาเป็น " +
                     ZoneTextForOffset(z.Other.Seconds) + " เอง";
  else if (z.Kind == LocalTimeKind::Missing)
    shown.TimeNote = "เวลา " + ClockText(c) + " ของวันนี้ไม่มีจริงในเขตนี้ (ตั้งนาฬิกาเดินหน้า) ใช้ " +
                     OffsetWithAbbrev(z.Chosen) + " ซึ่งเป็นเวลาที่เกิดก่อน ถ้าต้องการ " +
                     OffsetWithAbbrev(z.Other) + " ให้แก้เขตเวลาเอง";
  return shown;
}

TZoneFollow TakeOverPlace(const Place& p, TEntryControls& c) {
  c.Place = p.ThaiName.empty() ? p.Name : p.ThaiName;
  const auto lat = std::lround(std::fabs(p.Latitude) * 60.0);
  const auto lon = std::lround(std::fabs(p.Longitude) * 60.0);
  c.LatDegrees = LatitudeRange.Clamp(static_cast<double>(lat / 60));
  c.LatMinutes = static_cast<int>(lat % 60);
  c.North = p.Latitude >= 0 || lat == 0;
  c.LongDegrees = LongitudeRange.Clamp(static_cast<double>(lon / 60));
  c.LongMinutes = static_cast<int>(lon % 60);
  c.East = p.Longitude >= 0 || lon == 0;
  if (p.ZoneName.empty() && !p.ZoneText.empty()) {
    TCityRec line;
    line.CityName = c.Place;
    line.CityZone = p.ZoneText;
    line.CityLat = p.LatText;
    line.CityLong = p.LongText;
    TakeOverCity(line, c);
  }
  return TZoneFollow{p.ZoneName, false};
}

std::string PlaceLineText(const Place& p) {
  std::string s = p.ThaiName.empty() ? p.Name : p.ThaiName + "  " + p.Name;
  // The country by its code where the atlas gives one (the whole name is
  // long: "United States of America"); the city list's own country name.
  std::string where = p.Region.empty() || p.Region == p.Name ? "" : p.Region;
  const std::string& country = p.FromCityList || p.CountryCode.empty() ? p.Country : p.CountryCode;
  if (!country.empty()) where += (where.empty() ? "" : ", ") + country;
  s += "\n" + where + (where.empty() ? "" : "  ") + (p.ZoneName.empty() ? p.ZoneText : p.ZoneName);
  return s;
}

std::string HandZoneCaption(const TZoneFollow& follow) {
  if (follow.ZoneName.empty()) return {};
  return "แก้เขตเวลาเองแล้ว ไม่ตาม " + follow.ZoneName + " (เลือกสถานที่ใหม่เพื่อให้ตามอีก)";
}

}  // namespace tavorin
