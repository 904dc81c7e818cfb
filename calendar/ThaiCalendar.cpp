// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ThaiCalendar.h"

#include <stdexcept>

#include "EraReckoning.h"

namespace tavorin {

const std::array<std::string_view, 8> WeekdayNames = {
    "อาทิตย์", "จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์", "พุธกลางคืน",
};
const std::array<std::string_view, 12> AnimalNames = {
    "ชวด", "ฉลู", "ขาล", "เถาะ", "มะโรง", "มะเส็ง", "มะเมีย", "มะแม", "วอก", "ระกา", "จอ", "กุน",
};
const std::array<std::string_view, 12> HouseNames = {
    "ตนุ", "กดุมภะ", "สหัชชะ", "พันธุ", "ปุตตะ", "อริ", "ปัตนิ", "มรณะ", "ศุภะ", "กัมมะ", "ลาภะ", "วินาศ",
};
const std::array<std::string_view, 8> TaksaRoleNames = {
    "บริวาร", "อายุ", "เดช", "ศรี", "มูละ", "อุตสาหะ", "มนตรี", "กาลกิณี",
};
// อาทิตย์ ๑, จันทร์ ๒, อังคาร ๓, พุธ ๔, เสาร์ ๗, พฤหัส ๕, ราหู ๘, ศุกร์ ๖.
const std::array<int, 8> TaksaCircle = {Sun, Moon, Mars, Mercury, Saturn, Jupiter, Rahu, Venus};

namespace {

// DayNumber counts 1 January 1900 as 1; its JDN is 2415021.
constexpr std::int64_t DayNumberToJdn = 2415020;
constexpr int Wednesday = 3;

// The animal of a lunar year's months 5..12: 2020 (B.E. 2563) is ปีชวด.
int AnimalOfYear(int year) { return ((year - 2020) % 12 + 12) % 12; }

bool HasKaset(int body, int sign) {
  // Asked for every body in every house of every chart: the dignity table
  // is searched once.
  static const auto kaset = [] {
    std::array<std::array<bool, 12>, BodyCount> table{};
    for (int b = 0; b < BodyCount; ++b)
      for (int s = 0; s < 12; ++s)
        table[static_cast<std::size_t>(b)][static_cast<std::size_t>(s)] =
            DignityLabel(b, s).find("เกษตร") != std::string_view::npos;
    return table;
  }();
  return kaset[static_cast<std::size_t>(body)][static_cast<std::size_t>(sign)];
}

// Local clock hours of an instant, counted from the local midnight that
// begins day jdn.
double HoursFromLocalMidnight(double jdUt, std::int64_t jdn, double zoneHours) {
  const double midnightUt = static_cast<double>(jdn) - 0.5 - zoneHours / 24.0;
  return (jdUt - midnightUt) * 24.0;
}

ThaiChartFacts Facts(const TChartWin& chart, DayStart start, Ephelon* eph) {
  if (!chart.Computed) throw std::logic_error("ThaiFactsOf needs a computed chart");
  ThaiChartFacts f;
  f.Start = start;
  const std::int64_t civil = static_cast<std::int64_t>(chart.CivilDayNumber) + DayNumberToJdn;
  const double hours = chart.LocalHours;
  const double zoneHours = chart.ZoneDeg / 15.0;
  f.Weekday = WeekdayOfDay(civil);

  double dayStartHours = 0;   // of the civil date
  double eveningHours = 18;   // of the astrological day
  if (start == DayStart::SixAm) dayStartHours = 6;
  if (start == DayStart::Sunrise) {
    if (eph == nullptr) throw std::logic_error("the sunrise day start needs the ephemeris");
    const double midnight = static_cast<double>(civil) - 0.5 - zoneHours / 24.0;
    const auto rise = eph->CalcSunrise(midnight, chart.Longitude, chart.Latitude);
    dayStartHours = rise ? HoursFromLocalMidnight(*rise, civil, zoneHours) : 6.0;
    if (rise) f.SunriseHours = dayStartHours;
  }
  f.AstroDay = hours < dayStartHours ? civil - 1 : civil;
  if (start == DayStart::Sunrise) {
    const double midnight = static_cast<double>(f.AstroDay) - 0.5 - zoneHours / 24.0;
    const auto set = eph->CalcSunset(midnight, chart.Longitude, chart.Latitude);
    if (set) {
      eveningHours = HoursFromLocalMidnight(*set, f.AstroDay, zoneHours);
      f.SunsetHours = eveningHours;
    }
  }
  f.AstroWeekday = WeekdayOfDay(f.AstroDay);
  const double sinceAstroMidnight = hours + 24.0 * static_cast<double>(civil - f.AstroDay);
  if (f.AstroWeekday == Wednesday && sinceAstroMidnight >= eveningHours) f.AstroWeekday = WednesdayNight;

  f.Lunar = LunarDateOfDay(f.AstroDay);
  if (f.Lunar) f.Animal = AnimalOfYear(f.Lunar->Month >= 5 ? f.Lunar->Year : f.Lunar->Year - 1);
  f.CsYear = CsYearOfDay(f.AstroDay);

  const int ascSign = chart.Sign[Ascendant];
  for (int h = 0; h < 12; ++h) {
    House& house = f.Houses[static_cast<std::size_t>(h)];
    house.Index = h;
    house.Sign = (ascSign + h) % 12;
    for (int b = Sun; b <= Pluto; ++b) {
      if (HasKaset(b, house.Sign)) house.Lords.push_back(b);
      if (chart.Sign[static_cast<std::size_t>(b)] == house.Sign) house.Bodies.push_back(b);
    }
  }

  const int ruler = WeekdayPlanet(f.AstroWeekday);
  int at = 0;
  while (TaksaCircle[static_cast<std::size_t>(at)] != ruler) ++at;
  for (int r = 0; r < 8; ++r)
    f.Taksa[static_cast<std::size_t>(r)] = {r, TaksaCircle[static_cast<std::size_t>((at + r) % 8)]};
  return f;
}

std::string BodyList(const std::vector<int>& bodies) {
  if (bodies.empty()) return "-";
  std::string s;
  for (int b : bodies) {
    if (!s.empty()) s += ' ';
    s += BodyNames[static_cast<std::size_t>(b)];
  }
  return s;
}

}  // namespace

std::string_view DayStartName(DayStart start) {
  switch (start) {
    case DayStart::SixAm: return "6am";
    case DayStart::Sunrise: return "sunrise";
    case DayStart::Midnight: return "midnight";
  }
  return "6am";
}

std::optional<DayStart> DayStartFromName(std::string_view name) {
  for (DayStart s : {DayStart::SixAm, DayStart::Sunrise, DayStart::Midnight})
    if (DayStartName(s) == name) return s;
  return std::nullopt;
}

int WeekdayPlanet(int weekday) {
  static constexpr std::array<int, 8> planets = {Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu};
  return planets.at(static_cast<std::size_t>(weekday));
}

ThaiChartFacts ThaiFactsOf(const TChartWin& chart, DayStart start, Ephelon& eph) {
  return Facts(chart, start, &eph);
}

ThaiChartFacts ThaiFactsOf(const TChartWin& chart, DayStart start) { return Facts(chart, start, nullptr); }

std::string WeekdayText(const ThaiChartFacts& f) {
  std::string s = "วัน";
  s += WeekdayNames[static_cast<std::size_t>(f.AstroWeekday)];
  if (f.AstroWeekday == WednesdayNight) s += " (ราหู)";
  const int astroCivil = f.AstroWeekday == WednesdayNight ? Wednesday : f.AstroWeekday;
  if (astroCivil != f.Weekday) {
    s += " ตามปฏิทินเป็นวัน";
    s += WeekdayNames[static_cast<std::size_t>(f.Weekday)];
  }
  return s;
}

std::string LunarText(const ThaiChartFacts& f) {
  if (!f.Lunar) return "นอกช่วงปฏิทินจันทรคติ (พ.ศ. ๒๔๐๐–๒๗๐๐)";
  return LunarDateText(*f.Lunar);
}

std::string YearText(const ThaiChartFacts& f) {
  std::string s;
  if (f.Animal) {
    s += "ปี";
    s += AnimalNames[static_cast<std::size_t>(*f.Animal)];
    s += ' ';
  }
  s += "จ.ศ. " + ThaiDigits(f.CsYear);
  return s;
}

std::string CalendarLine(const ThaiChartFacts& f) {
  return WeekdayText(f) + "   " + LunarText(f) + "   " + YearText(f);
}

std::string HouseLine(const House& house) {
  std::string s(HouseNames[static_cast<std::size_t>(house.Index)]);
  s += " ราศี";
  s += SignNames[static_cast<std::size_t>(house.Sign)];
  s += " เจ้าเรือน " + BodyList(house.Lords);
  s += " ดาว " + BodyList(house.Bodies);
  return s;
}

std::string TaksaLine(const ThaiChartFacts& f) {
  std::string s;
  for (const auto& t : f.Taksa) {
    if (!s.empty()) s += ", ";
    s += TaksaRoleNames[static_cast<std::size_t>(t.Role)];
    s += ' ';
    s += BodyNames[static_cast<std::size_t>(t.Body)];
  }
  return s;
}

std::vector<std::string> ThaiFactLines(const ThaiChartFacts& f, bool transit) {
  std::vector<std::string> lines;
  lines.push_back((transit ? "" : "วันเกิด ") + WeekdayText(f));
  lines.push_back("จันทรคติ " + LunarText(f));
  lines.push_back(YearText(f));
  for (const auto& h : f.Houses) lines.push_back("ภพ " + HouseLine(h));
  lines.push_back("ทักษา " + TaksaLine(f));
  return lines;
}

std::vector<std::string> ThaiFactsSection(const TChartWin& natal, const TChartWin& transit, DayStart start,
                                          Ephelon& eph) {
  std::vector<std::string> lines;
  for (const bool isTransit : {false, true}) {
    const TChartWin& chart = isTransit ? transit : natal;
    if (!chart.Computed) continue;
    if (!lines.empty()) lines.emplace_back();
    lines.emplace_back(isTransit ? "ดวงจร" : "ดวงกำเนิด");
    for (auto& line : ThaiFactLines(ThaiFactsOf(chart, start, eph), isTransit)) lines.push_back(std::move(line));
  }
  return lines;
}

std::array<std::string, 2> CalendarLines(const TChartWin& natal, const TChartWin& transit, DayStart start,
                                         Ephelon& eph) {
  std::array<std::string, 2> lines;
  if (natal.Computed) lines[0] = CalendarLine(ThaiFactsOf(natal, start, eph));
  if (transit.Computed) lines[1] = CalendarLine(ThaiFactsOf(transit, start, eph));
  return lines;
}

}  // namespace tavorin
