// SPDX-License-Identifier: AGPL-3.0-or-later
// The almanac day: everything a Thai astrological calendar prints for one
// civil day at one place — the weekday and the astrological weekday, the
// lunar date, sunrise and sunset, วันพระ and the Buddhist observances,
// วันสงกรานต์ and เถลิงศก, the Moon's ฤกษ์ through the day, the year's
// กาลโยค, the ดิถี marks and the two ยามอัฏฐกาล tables.
//
// Clock times are minutes from the local midnight that begins the civil
// day (0 … 1440), in the place's zone; instants are Julian days (UT).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Ephelon.h"
#include "LunarCalendar.h"
#include "PositionSystem.h"
#include "ThaiCalendar.h"

namespace tavorin {

// ------------------------------------------------------------ the place
// Where and how the day is reckoned. The default is กรุงเทพฯ.
struct AlmanacDaySettings {
  double Latitude = 13.75;         // north positive
  double Longitude = 100.516667;   // east positive
  double ZoneHours = 7.0;          // the zone's hours east of Greenwich
  std::string PlaceName = "กรุงเทพฯ";
  PositionSystem System = PositionSystem::Lahiri;
  DayStart Start = DayStart::SixAm;
  // The weekday (0 … 7, 7 = พุธกลางคืน) of a native's วันกาลกิณี, when a
  // natal chart is cast (KalakiniWeekday); the days it falls on are marked.
  std::optional<int> NativeKalakini;
};

// ------------------------------------------------------------ กาลโยค
enum class KalayogaKind { Thongchai, Athibodi, Ubat, Lokawinat };
inline constexpr std::array<KalayogaKind, 4> KalayogaKinds = {KalayogaKind::Thongchai, KalayogaKind::Athibodi,
                                                               KalayogaKind::Ubat, KalayogaKind::Lokawinat};
// "ธงชัย", "อธิบดี", "อุบาทว์", "โลกาวินาศ"; JSON keys "thongchai" ….
std::string_view KalayogaThaiName(KalayogaKind kind);
std::string_view KalayogaKey(KalayogaKind kind);

// What one base G of the year names.
struct KalayogaBase {
  long long Base = 0;  // G
  int Weekday = 7;     // 1 = อาทิตย์ … 7 = เสาร์
  int Yam = 8;         // 1 … 8
  int Sign = 0;        // 0 = เมษ
  int Tithi = 30;      // 1 … 15 ขึ้น, 16 … 30 แรม 1 … 15
  int Mansion = 27;    // 1 = อัศวินี … 27 = เรวดี
  friend bool operator==(const KalayogaBase&, const KalayogaBase&) = default;
};

struct Kalayoga {
  int CsYear = 0;
  std::array<KalayogaBase, 4> Bases{};  // indexed by KalayogaKind
  const KalayogaBase& operator[](KalayogaKind k) const { return Bases[static_cast<std::size_t>(k)]; }
};
// The กาลโยค of Chula Sakarat year cs (cs ≥ 0).
Kalayoga KalayogaOfYear(int csYear);
// What a base G names (the reductions of the table).
KalayogaBase KalayogaFromBase(long long base);

// ------------------------------------------------------------ marks
enum class DayMark {
  Thongchai, Athibodi, Ubat, Lokawinat,                          // กาลโยค weekday
  AmritChok, SiddhiChok, MahaSiddhiChok, ChaiChok, RachaChok,   // โชค
  Phikhat,                                                       // ดิถีพิฆาต
  MahaSunMonth, MahaSunSun,                                      // ดิถีมหาสูญ, the two forms
  Ayakam1, Ayakam2, Ayakam3,                                     // อายกรรมพลาย, days 1-3
  RiangMon,                                                      // ดิถีเรียงหมอน
  Kalakini,                                                      // the native's วันกาลกิณี
};
inline constexpr int DayMarkCount = 17;
// The JSON key ("thongchai" … "riang_mon", "kalakini").
std::string_view DayMarkKey(DayMark mark);
// The full Thai name ("วันธงชัย", "ดิถีอมฤตโชค", "ดิถีมหาสูญ (ตามเดือน)", …).
std::string_view DayMarkThaiName(DayMark mark);
// A short Thai word for a month grid cell ("ธงชัย", "อมฤต", "มหาสูญ", …).
std::string_view DayMarkShortName(DayMark mark);

// The ดิถี marks of a lunar day on an astrological weekday (0 … 7, 7 as 3),
// with the Sun's sign in the chosen system for มหาสูญ by the Sun: in the
// order of DayMark, without the กาลโยค and วันกาลกิณี marks.
std::vector<DayMark> TithiMarks(const LunarDate& lunar, int weekday, int sunSign);

// ------------------------------------------------------------ observances
enum class Observance { MakhaBucha, VisakhaBucha, AsalhaBucha, KhaoPhansa, OkPhansa, Songkran, ThaloengSok };
// "วันมาฆบูชา", "วันวิสาขบูชา", "วันอาสาฬหบูชา", "วันเข้าพรรษา",
// "วันออกพรรษา", "วันมหาสงกรานต์", "วันเถลิงศก".
std::string_view ObservanceThaiName(Observance o);
// Whether a lunar date is a วันพระ (ขึ้น ๘, ขึ้น ๑๕, แรม ๘, and the last
// day of the month).
bool IsHolyDay(const LunarDate& lunar);
// The Buddhist observances of a lunar date (no Songkran, no เถลิงศก).
std::vector<Observance> LunarObservances(const LunarDate& lunar);

// ------------------------------------------------------------ ฤกษ์
// The ฤกษ์ of a sidereal longitude at a moment.
struct MansionMoment {
  int Mansion = 1;  // 1 = อัศวินี … 27
  int Group = 0;    // 0 = ทลิทโท … 8 = สมโณ
  int Nathi = 0;    // นาทีฤกษ์ 0 … 59
  int Bat = 1;      // บาท 1 … 4
};
MansionMoment MansionOfLongitude(double siderealDegrees);
// Group of ฤกษ์ n (1 … 27) and whether it lies within one sign (บูรณ) or
// straddles two (ฉิน: the groups โจโร, เทศาตรี, เพชฌฆาต).
int MansionGroupOf(int mansion);
bool MansionWhole(int mansion);
// The group's name without padding, and its short meaning in Thai.
std::string_view MansionGroupName(int group);
std::string_view MansionGroupMeaning(int group);

// A ฤกษ์ the Moon stands in during the day.
struct MansionEntry {
  int Mansion = 1;
  int Group = 0;
  bool Whole = true;
  double FromJd = 0, ToJd = 0;  // the instants it is entered and left (UT)
  int FromMinute = 0;           // clipped to the day: 0 when entered before it
  int ToMinute = 1440;          // 1440 when left after it
  bool EnteredToday = false;    // entered within the day (FromMinute is its entry)
};

// ------------------------------------------------------------ ยาม
struct YamWatch {
  int StartMinute = 0;  // minutes from the civil day's midnight (night: may exceed 1440)
  int Planet = 1;       // 1 = อาทิตย์ … 7 = เสาร์
  std::string_view Name;
};
struct YamTable {
  std::array<YamWatch, 8> Day{};
  std::array<YamWatch, 8> Night{};
};
// The clock a watch starts at, "HH:MM": a night watch after midnight on
// the next day's clock ("00:00", not "24:00").
std::string WatchClockText(const YamWatch& watch);
// The ยามอัฏฐกาล of a civil weekday (0 = อาทิตย์ … 6): by clock from
// 06.00 and 18.00, or, when sunrise and sunset are given (minutes), the
// daylight and the night split into eight equal watches each.
YamTable YamOfWeekday(int weekday, std::optional<int> sunriseMinute = std::nullopt,
                      std::optional<int> sunsetMinute = std::nullopt,
                      std::optional<int> nextSunriseMinute = std::nullopt);

// ------------------------------------------------------------ the day
struct AlmanacDay {
  std::int64_t Jdn = 0;
  int Day = 1, Month = 1, YearBE = 2543;  // the civil date
  int Weekday = 0;                        // 0 = อาทิตย์
  // The astrological weekday in force at 00.00 of the civil date (0 … 7,
  // 7 = พุธกลางคืน): the day before's with the 06.00 and sunrise starts.
  int AstroWeekday = 0;
  std::optional<LunarDate> Lunar;         // nullopt outside the calendar's years
  std::string LunarText;                  // as the chart's facts word it
  bool HolyDay = false;
  std::vector<Observance> Observances;
  // วันเถลิงศก and วันมหาสงกรานต์ by the traditional reckoning (the days the
  // yearly announcement gives), on their days only. เถลิงศก has its instant
  // (UT) and its clock text "HH:MM:SS" on the reckoning's own clock, Bangkok
  // mean time (UTC+06:42), as the announcement prints it. For Songkran the
  // instant is the reckoning's true Sun entering เมษ; the announcements'
  // clock differs from it by minutes, so SongkranClock stays empty.
  std::optional<double> ThaloengSokJd;
  std::optional<double> SongkranJd;
  std::string ThaloengSokClock, SongkranClock;
  std::optional<int> SunriseMinute, SunsetMinute;
  int SunSign = 0;                        // at 24.00 local, in the chosen system
  Kalayoga YearKalayoga;                  // of the Chula Sakarat year in force
  std::vector<DayMark> Marks;             // in the order of DayMark
  std::vector<MansionEntry> Mansions;     // in time order
  YamTable Yam;
};

// The day of JDN jdn at the place. Throws Failure where the ephemeris does
// (a day outside it) or the สุริยยาตร์ reckoning does (before its era).
AlmanacDay AlmanacDayOf(Ephelon& eph, std::int64_t jdn, const AlmanacDaySettings& settings);
// The days of a civil month (Buddhist Era year).
std::vector<AlmanacDay> AlmanacMonth(Ephelon& eph, int month, int yearBE, const AlmanacDaySettings& settings);
// The JDN of a civil date of the Buddhist Era, read as a cast reads dates:
// the era rule (until 1940 the Buddhist year began on 1 April, so January
// to March of B.E. 2482 are those of 1940), Julian before 15 October 1582.
std::int64_t JdnOfCivilDate(int day, int month, int yearBE);
// The JDN of a civil month's first day and its number of days.
struct CivilMonthSpan {
  std::int64_t FirstJdn = 0;
  int Days = 30;
};
CivilMonthSpan CivilMonthOf(int month, int yearBE);

// The ฤกษ์ the Moon occupies at an instant, in the system.
MansionMoment MansionAtInstant(Ephelon& eph, double jdUt, PositionSystem system);

// The weekday (0 … 7, 7 = พุธกลางคืน) whose planet is กาลกิณี in the
// ทักษา of a native born on astrological weekday birthWeekday (0 … 7).
int KalakiniWeekday(int birthWeekday);

// ------------------------------------------------------------ texts (Thai)
// The day in full, one fact a line, for the command line and the window:
// the date, the lunar date and วันพระ, the observances, เถลิงศก, the
// astrological weekday at 00.00, sunrise and sunset, the year's กาลโยค,
// the marks, the ฤกษ์ entries and both ยาม tables.
std::vector<std::string> AlmanacDayLines(const AlmanacDay& day);
// One line of a month's list: the day, weekday, lunar date, วันพระ, the
// observances and the marks' short names.
std::string AlmanacMonthLine(const AlmanacDay& day);
// "วันพุธที่ 17 ธันวาคม พ.ศ. 2569".
std::string CivilDateText(const AlmanacDay& day);
// "ธงชัย วัน 3 ยาม 7 ฤกษ์ 12 ราศี 3 ดิถี 3".
std::string KalayogaLine(KalayogaKind kind, const KalayogaBase& base);
// "06:12–13:40 ฤกษ์ที่ 12 อุตรผัคคุณี หมวดโจโร ฉินฤกษ์".
std::string MansionLine(const MansionEntry& entry);

// The texts with `between` between each two.
std::string JoinTexts(const std::vector<std::string>& parts, std::string_view between);

// "HH:MM" of a minute count: 1440 is "24:00", later minutes wrap to the
// next day's clock.
std::string ClockText(int minute);

}  // namespace tavorin
