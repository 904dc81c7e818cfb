// SPDX-License-Identifier: AGPL-3.0-or-later
#include "EntryZone.h"

#include "Calpl.h"
#include "EntryChecks.h"
#include "Failure.h"

namespace tavorin {

std::optional<LocalDateTime> EntryLocalTime(std::string_view date, std::string_view time) {
  if (!DateProblem(date).empty() || !TimeProblem(time).empty()) return std::nullopt;
  LocalDateTime t;
  t.Day = Digits(date, 0, 2);
  t.Month = Digits(date, 3, 2);
  t.Year = ChristianYear(Digits(date, 6, 4), t.Month);
  t.Hour = TimeHour(time);
  // Minutes and seconds are the last five characters: "MM.SS".
  t.Minute = Digits(time, time.size() - 5, 2);
  t.Second = Digits(time, time.size() - 2, 2);
  return t;
}

std::optional<EntryZone> ZoneForEntry(std::string_view zoneName, std::string_view date, std::string_view time,
                                      InstantChoice choice) {
  const auto local = EntryLocalTime(date, time);
  if (!local) return std::nullopt;
  EntryZone e;
  e.Zone = ZoneAtLocalTime(zoneName, *local, choice);
  e.ZoneText = ZoneTextForOffset(e.Zone.Chosen.Seconds);
  return e;
}

std::optional<ZoneInForce> KeptZone(std::string_view zoneName, std::string_view date, std::string_view time,
                                    std::string_view zoneText) {
  if (zoneName.empty()) return std::nullopt;
  for (const InstantChoice choice : {InstantChoice::Earlier, InstantChoice::Later}) {
    const auto zone = ZoneForEntry(zoneName, date, time, choice);
    if (zone && zone->ZoneText == zoneText) return zone->Zone;
  }
  return std::nullopt;
}

std::string KeptZoneNote(std::string_view zoneName, std::string_view date, std::string_view time,
                         std::string_view zoneText, std::string_view keptAbbrev) {
  try {
    const auto zone = KeptZone(zoneName, date, time, zoneText);
    if (!zone) return {};
    // The header has room for one of the two: the seconds matter more.
    if (ZoneTextDroppedSeconds(zone->Chosen.Seconds) != 0) return OffsetClockText(zone->Chosen.Seconds);
    return zone->Chosen.Abbrev;
  } catch (const Failure&) {
    return std::string(keptAbbrev);
  }
}

PlaceClocks PlaceClocks::OfEntry(std::string_view zoneName, std::string_view date, std::string_view time,
                                 std::string_view zoneText) {
  PlaceClocks c{std::string(zoneText), {}};
  try {
    if (KeptZone(zoneName, date, time, zoneText)) c.ZoneName = zoneName;
  } catch (const Failure&) {
    // A name the database does not hold: the zone text serves throughout.
  }
  return c;
}

std::string PlaceClocks::ZoneTextAt(double jdUt) const {
  if (ZoneName.empty()) return ZoneText;
  return ZoneTextForOffset(ZoneAtJulianDay(ZoneName, jdUt).Seconds);
}

std::string PlaceClocks::ZoneTextAtClock(std::string_view date, std::string_view time) const {
  if (ZoneName.empty()) return ZoneText;
  const auto zone = ZoneForEntry(ZoneName, date, time);
  return zone ? zone->ZoneText : ZoneText;
}

}  // namespace tavorin
