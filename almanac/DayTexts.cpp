// SPDX-License-Identifier: AGPL-3.0-or-later
// The almanac day in Thai words.
#include "AlmanacDay.h"
#include "Calpl.h"

namespace tavorin {
namespace {

std::string YamLine(const char* title, const std::array<YamWatch, 8>& watches) {
  std::vector<std::string> parts;
  for (const auto& w : watches) parts.push_back(WatchClockText(w) + " " + std::string(w.Name));
  return std::string(title) + " " + JoinTexts(parts, ", ");
}

}  // namespace

std::string JoinTexts(const std::vector<std::string>& parts, std::string_view between) {
  std::string s;
  for (const auto& p : parts) {
    if (!s.empty()) s += between;
    s += p;
  }
  return s;
}

std::string CivilDateText(const AlmanacDay& day) {
  return "วัน" + std::string(WeekdayNames[static_cast<std::size_t>(day.Weekday)]) + "ที่ " + std::to_string(day.Day) +
         " " + std::string(MonthNames[static_cast<std::size_t>(day.Month)]) + " พ.ศ. " + std::to_string(day.YearBE);
}

std::string KalayogaLine(KalayogaKind kind, const KalayogaBase& b) {
  return std::string(KalayogaThaiName(kind)) + " วัน " + std::to_string(b.Weekday) + " ยาม " + std::to_string(b.Yam) +
         " ฤกษ์ " + std::to_string(b.Mansion) + " ราศี " + std::to_string(b.Sign) + " ดิถี " + std::to_string(b.Tithi);
}

std::string MansionLine(const MansionEntry& e) {
  return ClockText(e.FromMinute) + "–" + ClockText(e.ToMinute) + " ฤกษ์ที่ " + std::to_string(e.Mansion) + " " +
         std::string(MansionNames[static_cast<std::size_t>(e.Mansion - 1)]) + " หมวด" +
         std::string(MansionGroupName(e.Group)) + (e.Whole ? " บูรณฤกษ์" : " ฉินฤกษ์") + " (" +
         std::string(MansionGroupMeaning(e.Group)) + ")";
}

std::vector<std::string> AlmanacDayLines(const AlmanacDay& day) {
  std::vector<std::string> lines;
  lines.push_back(CivilDateText(day));
  lines.push_back("จันทรคติ " + day.LunarText + (day.HolyDay ? " วันพระ" : ""));
  if (!day.Observances.empty()) {
    std::vector<std::string> names;
    for (const Observance o : day.Observances) names.emplace_back(ObservanceThaiName(o));
    lines.push_back("วันสำคัญ " + JoinTexts(names, ", "));
  }
  if (!day.ThaloengSokClock.empty())
    lines.push_back("เถลิงศก จ.ศ. " + std::to_string(day.YearKalayoga.CsYear) + " เวลา " + day.ThaloengSokClock +
                    " (เวลาเฉลี่ยกรุงเทพฯ ตามคัมภีร์)");
  lines.push_back("เวลา 00:00 เป็นวัน" + std::string(WeekdayNames[static_cast<std::size_t>(day.AstroWeekday)]) +
                  " ทางโหราศาสตร์");
  lines.push_back("ดวงอาทิตย์ขึ้น " + (day.SunriseMinute ? ClockText(*day.SunriseMinute) : std::string("-")) + " ตก " +
                  (day.SunsetMinute ? ClockText(*day.SunsetMinute) : std::string("-")));
  lines.push_back("กาลโยค จ.ศ. " + std::to_string(day.YearKalayoga.CsYear));
  for (const KalayogaKind k : KalayogaKinds) lines.push_back("  " + KalayogaLine(k, day.YearKalayoga[k]));
  std::vector<std::string> marks;
  for (const DayMark m : day.Marks) marks.emplace_back(DayMarkThaiName(m));
  lines.push_back("วันและดิถี " + (marks.empty() ? std::string("-") : JoinTexts(marks, ", ")));
  lines.push_back("ฤกษ์บน");
  for (const auto& e : day.Mansions) lines.push_back("  " + MansionLine(e));
  lines.push_back(YamLine("ยามกลางวัน", day.Yam.Day));
  lines.push_back(YamLine("ยามกลางคืน", day.Yam.Night));
  return lines;
}

std::string AlmanacMonthLine(const AlmanacDay& day) {
  std::string s = (day.Day < 10 ? " " : "") + std::to_string(day.Day) + " " +
                  std::string(WeekdayNames[static_cast<std::size_t>(day.Weekday)]) + " " + day.LunarText;
  if (day.HolyDay) s += " วันพระ";
  for (const Observance o : day.Observances) s += " " + std::string(ObservanceThaiName(o));
  std::vector<std::string> marks;
  for (const DayMark m : day.Marks) marks.emplace_back(DayMarkShortName(m));
  if (!marks.empty()) s += " | " + JoinTexts(marks, " ");
  return s;
}

}  // namespace tavorin
