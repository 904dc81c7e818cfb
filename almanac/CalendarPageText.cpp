// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CalendarPageText.h"

#include "Calpl.h"
#include "EraReckoning.h"

namespace tavorin {

namespace {

// The planets 1 … 7 of the ยาม tables and the กาลโยค weekdays.
std::string_view PlanetName(int planet) { return BodyNames[static_cast<std::size_t>(planet + 2)]; }
std::string_view WeekdayName(int weekday1to7) { return WeekdayNames[static_cast<std::size_t>(weekday1to7 - 1)]; }

std::string TithiText(int tithi) {
  return tithi <= 15 ? "ขึ้น " + ThaiDigits(tithi) + " ค่ำ" : "แรม " + ThaiDigits(tithi - 15) + " ค่ำ";
}

std::string YamLineWithPlanets(const char* title, const std::array<YamWatch, 8>& watches) {
  std::vector<std::string> parts;
  for (const auto& w : watches)
    parts.push_back(WatchClockText(w) + " " + std::string(w.Name) + " (" + std::string(PlanetName(w.Planet)) + ")");
  return std::string(title) + JoinTexts(parts, ", ");
}

}  // namespace

std::string CalendarMonthTitle(int month, int yearBE) {
  return std::string(MonthNames[static_cast<std::size_t>(month)]) + " พ.ศ. " + ThaiDigits(yearBE);
}

std::string_view DayStartThaiText(DayStart start) {
  switch (start) {
    case DayStart::SixAm: return "06.00 น.";
    case DayStart::Sunrise: return "ดวงอาทิตย์ขึ้น";
    case DayStart::Midnight: return "เที่ยงคืน";
  }
  return "06.00 น.";
}

std::vector<std::string> CalendarWeekdayHeads() {
  std::vector<std::string> heads;
  for (int w = 0; w < 7; ++w) heads.emplace_back(WeekdayNames[static_cast<std::size_t>(w)]);
  return heads;
}

CalendarCell CalendarCellOf(const AlmanacDay& day) {
  CalendarCell cell;
  if (day.Lunar) cell.Lunar = LunarDateText(*day.Lunar);
  if (day.HolyDay) cell.Holy.emplace_back("วันพระ");
  for (Observance o : day.Observances) cell.Holy.emplace_back(ObservanceThaiName(o));
  for (DayMark m : day.Marks) cell.Marks.emplace_back(DayMarkShortName(m));
  return cell;
}

std::vector<std::string> CalendarCellHint(const AlmanacDay& day) {
  std::vector<std::string> lines;
  if (day.Lunar) lines.push_back(LunarDateText(*day.Lunar));
  if (day.HolyDay) lines.emplace_back("วันพระ");
  for (Observance o : day.Observances) lines.emplace_back(ObservanceThaiName(o));
  for (DayMark m : day.Marks) lines.emplace_back(DayMarkThaiName(m));
  return lines;
}

std::vector<std::string> CalendarDayLines(const AlmanacDay& day, const AlmanacDaySettings& settings) {
  std::vector<std::string> lines;
  lines.push_back("วัน" + std::string(WeekdayNames[static_cast<std::size_t>(day.Weekday)]) + " ที่ " +
                  ThaiDigits(day.Day) + " " + std::string(MonthNames[static_cast<std::size_t>(day.Month)]) +
                  " พ.ศ. " + ThaiDigits(day.YearBE) + " ณ " + settings.PlaceName);
  // The astrological weekday the civil day opens in, at 00.00: the day
  // before until the day start when that is 06.00 or sunrise.
  lines.push_back("วันทางโหราศาสตร์ ณ 00.00 น.: วัน" +
                  std::string(WeekdayNames[static_cast<std::size_t>(day.AstroWeekday)]) + " (เริ่มวัน " +
                  std::string(DayStartThaiText(settings.Start)) + ")");
  lines.push_back("จันทรคติ: " + (day.Lunar ? LunarDateText(*day.Lunar) : std::string("นอกช่วงปีของปฏิทิน")));
  std::vector<std::string> holy;
  if (day.HolyDay) holy.emplace_back("วันพระ");
  for (Observance o : day.Observances) holy.emplace_back(ObservanceThaiName(o));
  if (!holy.empty()) lines.push_back(JoinTexts(holy, ", "));
  if (day.ThaloengSokJd) {
    const double local = *day.ThaloengSokJd + 0.5 + settings.ZoneHours / 24.0;
    const int minute = static_cast<int>((local - static_cast<double>(static_cast<std::int64_t>(local))) * 1440.0);
    lines.push_back("เถลิงศก เวลา " + ClockText(minute) + " น.");
  }
  lines.push_back("ดวงอาทิตย์ขึ้น " + (day.SunriseMinute ? ClockText(*day.SunriseMinute) : std::string("—")) +
                  " น. ตก " + (day.SunsetMinute ? ClockText(*day.SunsetMinute) : std::string("—")) + " น.");
  std::vector<std::string> marks;
  for (DayMark m : day.Marks) marks.emplace_back(DayMarkThaiName(m));
  lines.push_back("ฤกษ์ยามของวัน: " + (marks.empty() ? std::string("—") : JoinTexts(marks, ", ")));
  lines.push_back("ฤกษ์บน (" + std::string(SystemThaiName(settings.System)) + "):");
  for (const auto& e : day.Mansions) {
    const std::string when = e.EnteredToday ? "เข้า " + ClockText(e.FromMinute) : "ตั้งแต่ต้นวัน";
    lines.push_back("  " + when + " น. ฤกษ์ที่ " + ThaiDigits(e.Mansion) + " " +
                    std::string(MansionNames[static_cast<std::size_t>(e.Mansion - 1)]) + " หมู่" +
                    std::string(MansionGroupName(e.Group)) + (e.Whole ? " (บูรณ)" : " (ฉิน)") + ": " +
                    std::string(MansionGroupMeaning(e.Group)));
  }
  lines.push_back(YamLineWithPlanets("ยามกลางวัน: ", day.Yam.Day));
  lines.push_back(YamLineWithPlanets("ยามกลางคืน: ", day.Yam.Night));
  lines.push_back("กาลโยค จ.ศ. " + ThaiDigits(day.YearKalayoga.CsYear) + ":");
  for (KalayogaKind k : KalayogaKinds) {
    const KalayogaBase& b = day.YearKalayoga[k];
    lines.push_back("  " + std::string(KalayogaThaiName(k)) + ": วัน" + std::string(WeekdayName(b.Weekday)) +
                    " ยาม " + ThaiDigits(b.Yam) + " ราศี" + std::string(SignNames[static_cast<std::size_t>(b.Sign)]) +
                    " ดิถี " + TithiText(b.Tithi) + " ฤกษ์ " +
                    std::string(MansionNames[static_cast<std::size_t>(b.Mansion - 1)]));
  }
  return lines;
}

MonthGridShape MonthGridShapeOf(int month, int yearBE) {
  const CivilMonthSpan span = CivilMonthOf(month, yearBE);
  MonthGridShape s;
  s.Days = span.Days;
  s.FirstColumn = WeekdayOfDay(span.FirstJdn);
  s.Rows = (s.FirstColumn + s.Days + 6) / 7;
  return s;
}

std::pair<int, int> StepMonth(int month, int yearBE, int step) {
  // Stepped in the Christian year: until 1940 the Buddhist year turned on
  // 1 April, not on 1 January.
  const int index = ChristianYear(yearBE, month) * 12 + (month - 1) + step;
  const int m = index % 12 + 1;
  return {m, BuddhistYear(index / 12, m)};
}

double InstantOfDayMinute(std::int64_t jdn, int minute, double zoneHours) {
  return static_cast<double>(jdn) - 0.5 + minute / 1440.0 - zoneHours / 24.0;
}

}  // namespace tavorin
