// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TransitStep.h"

#include <cmath>
#include <cstdint>

#include "Almanac.h"
#include "Calpl.h"
#include "EntryChecks.h"
#include "EntryZone.h"
#include "Failure.h"
#include "ZoneHistory.h"

namespace tavorin {
namespace {

TChartWin Read(const TChartEntry& entry) {
  TChartWin chart;
  chart.Entry = entry;
  ReadChartEntry(chart);
  ComputeDays(chart);
  return chart;
}

// The date text of a day, refused when its year has no four-digit
// Buddhist Era form (a text cut to four digits would name another year).
std::string CheckedDateText(int day, int month, int yearBE) {
  if (yearBE < 1 || yearBE > 9999)
    throw Failure({FailureKind::OutOfRange, {}, "date", std::to_string(day) + "/" + std::to_string(month) + "/" +
                   std::to_string(yearBE), {}, {}, 0, 0, FailureCause::BuddhistEraYears});
  return FormatDateText(day, month, yearBE);
}

}  // namespace

PlaceZone ZoneAt(const TChartEntry& place, double jdUt) {
  if (place.ZoneName.empty()) return {place.ZoneText.str(), place.ZoneAbbrev.str()};
  const ZoneOffset z = ZoneAtJulianDay(place.ZoneName.str(), jdUt);
  return {ZoneTextForOffset(z.Seconds), z.Abbrev};
}

double EntryInstant(const TChartEntry& entry) { return Read(entry).UtDay + 2415019.5; }

double JdFromUnixSeconds(double seconds) { return 2440587.5 + seconds / 86400.0; }

TChartEntry EntryAtInstant(const TChartEntry& place, double jdUt) {
  TChartEntry e = place;
  const PlaceZone zone = ZoneAt(place, jdUt);
  e.ZoneText = zone.Text;
  e.ZoneAbbrev = zone.Abbrev;
  const AlmanacClock t = LocalClock(jdUt, ZoneHours(e.ZoneText), false);
  e.DateText = CheckedDateText(t.day, t.month, t.yearBE);
  e.TimeText = LocalTimeText(t);
  return e;
}

SteppedEntry StepEntryTold(const TChartEntry& entry, StepUnit unit, int count) {
  const TChartWin c = Read(entry);
  const double jd = c.UtDay + 2415019.5;
  TChartEntry e = entry;
  switch (unit) {
    case StepUnit::Minute: return {EntryAtInstant(entry, jd + count / 1440.0), {}};
    case StepUnit::Hour: return {EntryAtInstant(entry, jd + count / 24.0), {}};
    case StepUnit::Day: {
      // The local calendar: the date count days on, read in the entry's
      // own zone, whatever the clocks do in between.
      const AlmanacClock t = LocalClock(jd + count, ZoneHours(entry.ZoneText.str()), false);
      e.DateText = CheckedDateText(t.day, t.month, t.yearBE);
      break;
    }
    case StepUnit::Month:
    case StepUnit::Year: {
      // The same day of the new month, or its last day.
      const int months = unit == StepUnit::Year ? 12 * count : count;
      const int index = c.YearCE * 12 + (c.Month - 1) + months;
      const int year = static_cast<int>(std::floor(index / 12.0));
      const int month = index - year * 12 + 1;
      const int day = std::min(c.Day, DaysInMonth(month, year));
      e.DateText = CheckedDateText(day, month, BuddhistYear(year, month));
      break;
    }
  }
  if (e.ZoneName.empty()) return {e, {}};  // the zone stays as entered
  // The same clock reading at the place: the zone in force for it.
  const auto zone = ZoneForEntry(e.ZoneName.str(), e.DateText.str(), e.TimeText.str());
  if (!zone) return {e, {}};
  e.ZoneText = zone->ZoneText;
  e.ZoneAbbrev = zone->Zone.Chosen.Abbrev;
  if (zone->Zone.Kind != LocalTimeKind::Missing) return {e, {}};
  // Skipped: the later of the two instants the reading could name is the
  // one read with the offset in force before the change.
  const auto later = ZoneForEntry(e.ZoneName.str(), e.DateText.str(), e.TimeText.str(), InstantChoice::Later);
  if (later) {
    e.ZoneText = later->ZoneText;
    e.ZoneAbbrev = later->Zone.Chosen.Abbrev;
  }
  std::string asked = e.TimeText.str();
  if (!asked.empty() && asked.front() == ' ') asked.erase(0, 1);
  return {EntryAtInstant(e, EntryInstant(e)), asked};
}

TChartEntry StepEntry(const TChartEntry& entry, StepUnit unit, int count) { return StepEntryTold(entry, unit, count).Entry; }

TChartEntry TransitPlace(const TChartEntry& lastEntered) {
  if (!lastEntered.LatText.empty() && !lastEntered.LongText.empty() && !lastEntered.ZoneText.empty() &&
      LatitudeProblem(lastEntered.LatText.str()).empty() && LongitudeProblem(lastEntered.LongText.str()).empty() &&
      ZoneProblem(lastEntered.ZoneText.str()).empty()) {
    TChartEntry e;
    e.LatText = lastEntered.LatText;
    e.LongText = lastEntered.LongText;
    e.ZoneText = lastEntered.ZoneText;
    e.ZoneName = lastEntered.ZoneName;
    e.ZoneAbbrev = lastEntered.ZoneAbbrev;
    e.Place = lastEntered.Place;
    e.Name = "ดวงจร";
    return e;
  }
  TChartEntry e;
  e.Name = "ดวงจร";
  e.LatText = "13.45N";
  e.LongText = "100.30E";
  e.ZoneText = "7.00H";
  e.Place = "กรุงเทพฯ";
  return e;
}

}  // namespace tavorin
