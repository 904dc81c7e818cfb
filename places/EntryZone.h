// SPDX-License-Identifier: AGPL-3.0-or-later
// The zone in force for a chart entry's date and time texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ZoneHistory.h"

namespace tavorin {

// The clock reading of the entry's date text ("07/01/2567", Buddhist year,
// the era rule) and time text ("14.05.07", " 9.05.07"). Nothing when either
// text is not good (DateProblem, TimeProblem).
std::optional<LocalDateTime> EntryLocalTime(std::string_view dateText, std::string_view timeText);

// The zone in force for the zone name at the entry's date and time, and the
// zone text to write ("6.42H"). Nothing when the texts are not good; throws
// Failure (UnknownZone) for an unknown name.
struct EntryZone {
  ZoneInForce Zone;
  std::string ZoneText;
};
std::optional<EntryZone> ZoneForEntry(std::string_view zoneName, std::string_view dateText,
                                      std::string_view timeText, InstantChoice choice = InstantChoice::Earlier);

// The zone in force of a chart kept with its zone name (a stored chart, a
// chart cast from a place of the atlas): the reading of the zone name at the
// entry's date and time whose zone text is the entry's (the later of two
// readings when the chart was kept with it). Nothing when there is no zone
// name, or when the zone text is none of the name's readings: the zone was
// then edited by hand, which wins. Throws Failure (UnknownZone) for a name
// the database does not hold.
std::optional<ZoneInForce> KeptZone(std::string_view zoneName, std::string_view dateText,
                                    std::string_view timeText, std::string_view zoneText);

// What is shown beside the zone text of a chart kept with its zone name:
// the abbreviation ("PDT"), or the offset as the clocks had it when the
// zone text dropped seconds ("+6:42:04" beside "6.42H"). Empty when
// KeptZone finds nothing; the kept abbreviation alone when the database
// does not hold the name.
std::string KeptZoneNote(std::string_view zoneName, std::string_view dateText, std::string_view timeText,
                         std::string_view zoneText, std::string_view keptAbbrev);

// The clocks of a place over a range of time (an almanac): one zone text
// throughout, or a zone name whose offset in force is taken at each
// instant. Zone texts hold the offset to whole minutes, as a chart's zone
// text does, so that a chart cast at a clock shown lands on the instant.
struct PlaceClocks {
  std::string ZoneText;  // throughout, when ZoneName is empty
  std::string ZoneName;  // IANA name; empty: ZoneText throughout

  // The clocks of a chart entry's place: its zone name when the entry was
  // kept with it and its zone text is the name's reading (KeptZone), its
  // zone text alone otherwise (a zone edited by hand, a name the database
  // does not hold).
  static PlaceClocks OfEntry(std::string_view zoneName, std::string_view dateText, std::string_view timeText,
                             std::string_view zoneText);

  // The zone text in force at the instant (Julian day, UT).
  std::string ZoneTextAt(double jdUt) const;
  // The zone text in force at a clock reading of the entry's forms (the
  // earlier of two instants when the clocks read it twice); ZoneText when
  // there is no name or the texts are not good.
  std::string ZoneTextAtClock(std::string_view dateText, std::string_view timeText) const;
};

}  // namespace tavorin
