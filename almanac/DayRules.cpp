// SPDX-License-Identifier: AGPL-3.0-or-later
// The almanac day's rules that need no ephemeris: กาลโยค, the ดิถี marks,
// วันพระ and the observances, the groups of the ฤกษ์, the ยามอัฏฐกาล and
// วันกาลกิณี.
#include <cmath>
#include <cstdio>

#include "AlmanacDay.h"
#include "Calpl.h"

namespace tavorin {
namespace {

// A remainder that is never negative.
long long Mod(long long a, long long m) { return ((a % m) + m) % m; }

// Weekday columns: อาทิตย์ … เสาร์ (0 … 6).
using WeekRow = std::array<int, 7>;

// The ดิถี of good fortune, by weekday. Verses of the three first as
// published at watthakhanun.com/webboard/showpost.php?p=99569 (from
// horasadhome.com/rerg.html): อมฤตโชค "อัษฎา สุริเยศ, จันทร์ตรี, ภุมเมศเก้า,
// พุธสอง, ครูสี่, ศุกร์หนึ่ง, เสาร์ห้า"; มหาสิทธิโชค "สิบสี่ สูรย์, ทวาทศ จันทร์,
// ภุมเมศสิบสาม, พุธสี่, เจ็ดชีว์, ศุกร์สิบ, เสาร์สิบห้า"; สิทธิโชค "สิบเอ็ดสุริยะ,
// จันทร์ห้า, สิบสี่ภูม์เมศ, พุธทศ, เก้าวันครู, ศุกร์สิบเอ็ด, สี่เสาร์". ชัยโชค and
// ราชาโชค as Thai astrological calendars print them; no published text of
// these two rows was found to quote.
constexpr WeekRow AmritChok = {8, 3, 9, 2, 4, 1, 5};
constexpr WeekRow SiddhiChok = {11, 5, 14, 10, 9, 11, 4};
constexpr WeekRow MahaSiddhiChok = {14, 12, 13, 4, 7, 10, 15};
constexpr WeekRow ChaiChok = {8, 3, 11, 10, 4, 1, 11};
constexpr WeekRow RachaChok = {6, 3, 9, 6, 10, 1, 5};
// ดิถีพิฆาต (Sunday to Thursday as Thai astrological calendars print them;
// no published text of the row was found to quote): Friday and Saturday are
// given differently by different almanacs, so those days carry no mark (0).
constexpr WeekRow Phikhat = {12, 11, 7, 3, 6, 0, 0};

// ดิถีมหาสูญ by lunar month (index 1 … 12): เดือน ๓, ๖ → ๔ ค่ำ; ๗, ๑๐ → ๘;
// ๕, ๘ → ๖; ๑๑, ๒ → ๑๒; ๙, ๑๒ → ๑๐; อ้าย, ๔ → ๒, "ห้ามทั้งขึ้น ทั้งแรม"
// (the verse at mahamongkol.com/m/tag.php?id=321, ดิถีมหาสูญ).
constexpr std::array<int, 13> MahaSunByMonth = {0, 2, 12, 4, 2, 6, 4, 8, 6, 10, 8, 12, 10};
// ดิถีมหาสูญ by the Sun's sign (0 = เมษ), the form of the royal calendar
// of 1896.
constexpr std::array<int, 12> MahaSunBySign = {6, 4, 8, 6, 10, 8, 12, 10, 2, 12, 4, 2};
// อายกรรมพลาย: the first of its three days by lunar month (1 … 12), as Thai
// astrological calendars print it; no published text of the table was
// found to quote.
constexpr std::array<int, 13> AyakamFirst = {0, 9, 7, 4, 1, 13, 10, 4, 6, 3, 1, 13, 2};

// The ยาม names of the planets 1 … 7 (mahamodo.com/modo/astrology/astrology6.htm
// gives the day names: สุริชะ จันเทา ภุมมะ พุธะ ครู ศุกระ เสารี).
constexpr std::array<std::string_view, 7> DayYamNames = {"สุริชะ", "จันเทา", "ภุมมะ", "พุธะ", "ครู", "ศุกระ", "เสารี"};
constexpr std::array<std::string_view, 7> NightYamNames = {"รวิ", "ศศิ", "ภุมโม", "พุโธ", "ชีโว", "ศุกโกร", "โสโร"};

}  // namespace

// ------------------------------------------------------------ กาลโยค
std::string_view KalayogaThaiName(KalayogaKind kind) {
  switch (kind) {
    case KalayogaKind::Thongchai: return "ธงชัย";
    case KalayogaKind::Athibodi: return "อธิบดี";
    case KalayogaKind::Ubat: return "อุบาทว์";
    case KalayogaKind::Lokawinat: return "โลกาวินาศ";
  }
  return "";
}

std::string_view KalayogaKey(KalayogaKind kind) {
  switch (kind) {
    case KalayogaKind::Thongchai: return "thongchai";
    case KalayogaKind::Athibodi: return "athibodi";
    case KalayogaKind::Ubat: return "ubat";
    case KalayogaKind::Lokawinat: return "lokawinat";
  }
  return "";
}

// คัมภีร์กาลโยค as horasaadrevision.com (index.php?lay=show&ac=article&Id=156345)
// and Thai Wikipedia "กาลโยค" give it: each base divided by 7, 8, 12, 30
// and 27 names the weekday, ยาม, sign, ดิถี and ฤกษ์; a remainder 0 stands
// for the last of its count (weekday 7 = เสาร์, ยาม 8, ดิถี 30, ฤกษ์ 27)
// except the sign, where 0 is เมษ.
KalayogaBase KalayogaFromBase(long long base) {
  KalayogaBase b;
  b.Base = base;
  const auto last = [base](long long m) { const long long r = Mod(base, m); return static_cast<int>(r == 0 ? m : r); };
  b.Weekday = last(7);
  b.Yam = last(8);
  b.Sign = static_cast<int>(Mod(base, 12));
  b.Tithi = last(30);
  b.Mansion = last(27);
  return b;
}

Kalayoga KalayogaOfYear(int csYear) {
  const long long cs = csYear;
  Kalayoga k;
  k.CsYear = csYear;
  k.Bases[static_cast<std::size_t>(KalayogaKind::Thongchai)] = KalayogaFromBase(cs * 10 + 3);
  k.Bases[static_cast<std::size_t>(KalayogaKind::Athibodi)] = KalayogaFromBase(Mod(cs, 498));
  k.Bases[static_cast<std::size_t>(KalayogaKind::Ubat)] = KalayogaFromBase(cs * 10 + 2);
  k.Bases[static_cast<std::size_t>(KalayogaKind::Lokawinat)] = KalayogaFromBase(cs + 1120);
  return k;
}

// ------------------------------------------------------------ marks
std::string_view DayMarkKey(DayMark mark) {
  switch (mark) {
    case DayMark::Thongchai: return "thongchai";
    case DayMark::Athibodi: return "athibodi";
    case DayMark::Ubat: return "ubat";
    case DayMark::Lokawinat: return "lokawinat";
    case DayMark::AmritChok: return "amrit_chok";
    case DayMark::SiddhiChok: return "siddhi_chok";
    case DayMark::MahaSiddhiChok: return "maha_siddhi_chok";
    case DayMark::ChaiChok: return "chai_chok";
    case DayMark::RachaChok: return "racha_chok";
    case DayMark::Phikhat: return "phikhat";
    case DayMark::MahaSunMonth: return "maha_sun_month";
    case DayMark::MahaSunSun: return "maha_sun_sun";
    case DayMark::Ayakam1: return "ayakam_1";
    case DayMark::Ayakam2: return "ayakam_2";
    case DayMark::Ayakam3: return "ayakam_3";
    case DayMark::RiangMon: return "riang_mon";
    case DayMark::Kalakini: return "kalakini";
  }
  return "";
}

std::string_view DayMarkThaiName(DayMark mark) {
  switch (mark) {
    case DayMark::Thongchai: return "วันธงชัย";
    case DayMark::Athibodi: return "วันอธิบดี";
    case DayMark::Ubat: return "วันอุบาทว์";
    case DayMark::Lokawinat: return "วันโลกาวินาศ";
    case DayMark::AmritChok: return "ดิถีอมฤตโชค";
    case DayMark::SiddhiChok: return "ดิถีสิทธิโชค";
    case DayMark::MahaSiddhiChok: return "ดิถีมหาสิทธิโชค";
    case DayMark::ChaiChok: return "ดิถีชัยโชค";
    case DayMark::RachaChok: return "ดิถีราชาโชค";
    case DayMark::Phikhat: return "ดิถีพิฆาต";
    case DayMark::MahaSunMonth: return "ดิถีมหาสูญ (ตามเดือน)";
    case DayMark::MahaSunSun: return "ดิถีมหาสูญ (ตามราศีอาทิตย์)";
    case DayMark::Ayakam1: return "อายกรรมพลาย วันที่ ๑";
    case DayMark::Ayakam2: return "อายกรรมพลาย วันที่ ๒";
    case DayMark::Ayakam3: return "อายกรรมพลาย วันที่ ๓";
    case DayMark::RiangMon: return "ดิถีเรียงหมอน";
    case DayMark::Kalakini: return "วันกาลกิณีของเจ้าชะตา";
  }
  return "";
}

std::string_view DayMarkShortName(DayMark mark) {
  switch (mark) {
    case DayMark::Thongchai: return "ธงชัย";
    case DayMark::Athibodi: return "อธิบดี";
    case DayMark::Ubat: return "อุบาทว์";
    case DayMark::Lokawinat: return "โลกาฯ";
    case DayMark::AmritChok: return "อมฤต";
    case DayMark::SiddhiChok: return "สิทธิ";
    case DayMark::MahaSiddhiChok: return "มหาสิทธิ";
    case DayMark::ChaiChok: return "ชัยโชค";
    case DayMark::RachaChok: return "ราชาโชค";
    case DayMark::Phikhat: return "พิฆาต";
    case DayMark::MahaSunMonth: return "มหาสูญ";
    case DayMark::MahaSunSun: return "มหาสูญ(ร)";
    case DayMark::Ayakam1:
    case DayMark::Ayakam2:
    case DayMark::Ayakam3: return "อายกรรม";
    case DayMark::RiangMon: return "เรียงหมอน";
    case DayMark::Kalakini: return "กาลกิณี";
  }
  return "";
}

std::vector<DayMark> TithiMarks(const LunarDate& lunar, int weekday, int sunSign) {
  const auto w = static_cast<std::size_t>(weekday == WednesdayNight ? 3 : weekday);
  const int d = lunar.Day;
  std::vector<DayMark> marks;
  const std::pair<DayMark, const WeekRow*> rows[] = {
      {DayMark::AmritChok, &AmritChok}, {DayMark::SiddhiChok, &SiddhiChok}, {DayMark::MahaSiddhiChok, &MahaSiddhiChok},
      {DayMark::ChaiChok, &ChaiChok},   {DayMark::RachaChok, &RachaChok},   {DayMark::Phikhat, &Phikhat},
  };
  for (const auto& [mark, row] : rows)
    if ((*row)[w] == d) marks.push_back(mark);
  const auto month = static_cast<std::size_t>(lunar.Month);
  if (MahaSunByMonth[month] == d) marks.push_back(DayMark::MahaSunMonth);
  if (MahaSunBySign[static_cast<std::size_t>(sunSign)] == d) marks.push_back(DayMark::MahaSunSun);
  const int first = AyakamFirst[month];
  if (d >= first && d < first + 3) marks.push_back(static_cast<DayMark>(static_cast<int>(DayMark::Ayakam1) + d - first));
  // ดิถีเรียงหมอน: ขึ้น ๗, ๑๐, ๑๓ and แรม ๔, ๘, ๑๐, ๑๔ (sookjai.com topic 115637,
  // "ดิถีเรียงหมอน", after อาจารย์พลูหลวง).
  const bool riang = lunar.Waxing ? (d == 7 || d == 10 || d == 13) : (d == 4 || d == 8 || d == 10 || d == 14);
  if (riang) marks.push_back(DayMark::RiangMon);
  return marks;
}

// ------------------------------------------------------------ observances
std::string_view ObservanceThaiName(Observance o) {
  switch (o) {
    case Observance::MakhaBucha: return "วันมาฆบูชา";
    case Observance::VisakhaBucha: return "วันวิสาขบูชา";
    case Observance::AsalhaBucha: return "วันอาสาฬหบูชา";
    case Observance::KhaoPhansa: return "วันเข้าพรรษา";
    case Observance::OkPhansa: return "วันออกพรรษา";
    case Observance::Songkran: return "วันมหาสงกรานต์";
    case Observance::ThaloengSok: return "วันเถลิงศก";
  }
  return "";
}

bool IsHolyDay(const LunarDate& lunar) {
  if (lunar.Day == 8 || lunar.Day == 15) return true;
  if (lunar.Waxing || lunar.Day != 14) return false;
  // แรม ๑๔ is the last day of a month that has no แรม ๑๕.
  LunarDate fifteenth = lunar;
  fifteenth.Day = 15;
  return !DayOfLunarDate(fifteenth).has_value();
}

std::vector<Observance> LunarObservances(const LunarDate& l) {
  std::vector<Observance> out;
  const bool two8 = l.YearType == LunarYearType::ExtraMonth;
  const bool full = l.Waxing && l.Day == 15;
  if (full && l.Month == (two8 ? 4 : 3)) out.push_back(Observance::MakhaBucha);
  if (full && l.Month == (two8 ? 7 : 6)) out.push_back(Observance::VisakhaBucha);
  // The eighth month that holds the rains retreat: เดือน ๘ หลัง in a year of two.
  const bool rainsMonth = l.Month == 8 && l.SecondEighth == two8;
  if (full && rainsMonth) out.push_back(Observance::AsalhaBucha);
  if (!l.Waxing && l.Day == 1 && rainsMonth) out.push_back(Observance::KhaoPhansa);
  if (full && l.Month == 11) out.push_back(Observance::OkPhansa);
  return out;
}

// ------------------------------------------------------------ ฤกษ์
int MansionGroupOf(int mansion) { return static_cast<int>(Mod(mansion - 1, 9)); }

// Four pada of 3°20′ make a ฤกษ์ and nine pada a sign, so the ฤกษ์ whose
// group is โจโร (2), เทศาตรี (4) or เพชฌฆาต (6) straddle two signs
// (zodietcwise.blogspot.com/2020/07/blog-post_24.html: บูรณฤกษ์, ฉินฤกษ์).
bool MansionWhole(int mansion) {
  const int g = MansionGroupOf(mansion);
  return g != 2 && g != 4 && g != 6;
}

std::string_view MansionGroupName(int group) {
  std::string_view name = MansionGroupNames.at(static_cast<std::size_t>(group));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

std::string_view MansionGroupMeaning(int group) {
  static constexpr std::array<std::string_view, 9> meanings = {
      "ผู้ถาม", "ทรัพย์สิน", "การต่อสู้ ไม่ใช้ในงานมงคล", "ที่ดินและสิ่งปลูกสร้าง", "การเดินทาง",
      "ความงามและกิจของสตรี", "การตัดขาดเด็ดขาด ไม่ใช้ในงานมงคล", "ยศและอำนาจ", "ศาสนาและการศึกษา",
  };
  return meanings.at(static_cast<std::size_t>(group));
}

// A ฤกษ์ is 800′ (60 นาทีฤกษ์ of 13⅓′); a บาท is 15 นาทีฤกษ์.
MansionMoment MansionOfLongitude(double siderealDegrees) {
  double arcmin = std::fmod(siderealDegrees * 60.0, 21600.0);
  if (arcmin < 0) arcmin += 21600.0;
  MansionMoment m;
  const int index = std::min(26, static_cast<int>(arcmin / 800.0));
  m.Mansion = index + 1;
  m.Group = MansionGroupOf(m.Mansion);
  m.Nathi = std::min(59, static_cast<int>(std::floor((arcmin - 800.0 * index) * 60.0 / 800.0)));
  m.Bat = m.Nathi / 15 + 1;
  return m;
}

// ------------------------------------------------------------ ยาม
// The first watch of each half is the weekday's planet; a day watch moves
// on by five in the planets 1 … 7, a night watch by four, so that the
// eighth comes back to the first (mahamodo.com/modo/astrology/astrology6.htm,
// "การเรียงยาม").
YamTable YamOfWeekday(int weekday, std::optional<int> sunriseMinute, std::optional<int> sunsetMinute,
                      std::optional<int> nextSunriseMinute) {
  const int base = (weekday == WednesdayNight ? 3 : weekday) + 1;
  YamTable t;
  const bool bySun = sunriseMinute && sunsetMinute && nextSunriseMinute;
  const double dayFrom = bySun ? *sunriseMinute : 360, dayTo = bySun ? *sunsetMinute : 1080;
  const double nightTo = bySun ? *nextSunriseMinute : 1800;
  int dayPlanet = base, nightPlanet = base;
  for (int i = 0; i < 8; ++i) {
    auto& d = t.Day[static_cast<std::size_t>(i)];
    d.StartMinute = static_cast<int>(std::lround(dayFrom + (dayTo - dayFrom) * i / 8.0));
    d.Planet = dayPlanet;
    d.Name = DayYamNames[static_cast<std::size_t>(dayPlanet - 1)];
    auto& n = t.Night[static_cast<std::size_t>(i)];
    n.StartMinute = static_cast<int>(std::lround(dayTo + (nightTo - dayTo) * i / 8.0));
    n.Planet = nightPlanet;
    n.Name = NightYamNames[static_cast<std::size_t>(nightPlanet - 1)];
    dayPlanet = static_cast<int>(Mod(dayPlanet - 1 + 5, 7)) + 1;
    nightPlanet = static_cast<int>(Mod(nightPlanet - 1 + 4, 7)) + 1;
  }
  return t;
}

std::string WatchClockText(const YamWatch& watch) { return ClockText(watch.StartMinute % 1440); }

// ------------------------------------------------------------ กาลกิณี
int KalakiniWeekday(int birthWeekday) {
  const int ruler = WeekdayPlanet(birthWeekday);
  int at = 0;
  while (TaksaCircle[static_cast<std::size_t>(at)] != ruler) ++at;
  const int planet = TaksaCircle[static_cast<std::size_t>((at + 7) % 8)];
  for (int w = 0; w < 8; ++w)
    if (WeekdayPlanet(w) == planet) return w;
  return 0;
}

std::string ClockText(int minute) {
  if (minute == 1440) return "24:00";
  const int m = static_cast<int>(Mod(minute, 1440));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", m / 60, m % 60);
  return buf;
}

}  // namespace tavorin
