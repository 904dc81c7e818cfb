// SPDX-License-Identifier: AGPL-3.0-or-later
// The one file that talks to the Swiss Ephemeris.
#include "Ephelon.h"

#include <swephexp.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "Arculet.h"
#include "Failure.h"
#include "ReadOnceStream.h"

namespace tavorin {
namespace {

constexpr double UtDayToJd = 2415019.5;
constexpr double Day2000ToJd = 2451543.5;
// Flags of every body computation: the data files, apparent position of
// date (light-time, aberration, nutation are the library's default).
constexpr int32 CalcFlags = SEFLG_SWIEPH;

std::atomic<int> liveOwners{0};

std::string Trim(const char* s) {
  std::string t(s);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\n')) t.pop_back();
  return t;
}

// The UT date of a Julian day, in the calendar of its time: Julian before
// the Gregorian reform (JD 2299160.5 is 15 October 1582, 0h).
std::string CalendarDate(double jdUt) {
  int y = 0, m = 0, d = 0;
  double h = 0;
  swe_revjul(jdUt, jdUt < 2299160.5 ? SE_JUL_CAL : SE_GREG_CAL, &y, &m, &d, &h);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d (JD ", y, m, d);
  char jd[32];  // the point is "." whatever the locale
  char* end = std::to_chars(jd, jd + sizeof jd, jdUt, std::chars_format::fixed, 5).ptr;
  return buf + std::string(jd, end) + ")";
}

[[noreturn]] void Fail(FailureKind kind, std::string detail, double jdUt) {
  FailureInfo info;
  info.kind = kind;
  info.detail = std::move(detail);
  info.date = CalendarDate(jdUt);
  throw Failure(std::move(info));
}

[[noreturn]] void FailLibrary(std::string detail) {
  FailureInfo info;
  info.kind = FailureKind::EphemerisLibrary;
  info.detail = std::move(detail);
  throw Failure(std::move(info));
}

}  // namespace

namespace {
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
}  // namespace

bool IsJulianDate(int day, int month, int year) {
  return year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day < 15)));
}

bool IsCivilLeapYear(int year) {
  if (year < 1582) return year % 4 == 0;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DayNumber(int day, int month, int year) {
  // Days from 1 March of year 0 (month counted from March, so that the
  // leap day ends the year), then shifted so that 1900-01-01 is 1.
  const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
  const long long mp = (static_cast<long long>(month) + 9) % 12;  // March = 0
  const long long doy = (153 * mp + 2) / 5 + day - 1;
  long long days;
  if (IsJulianDate(day, month, year)) {
    // 0000-03-01 Julian is two days before 0000-03-01 proleptic Gregorian.
    days = 365 * y + FloorDiv(y, 4) + doy - 2;
  } else {
    days = 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400) + doy;
  }
  // 1900-01-01 is day 693901 from 0000-03-01 (Gregorian).
  return static_cast<int>(days - 693901 + 1);
}

CivilDay DateOfDayNumber(long long dayNumber) {
  const long long z = dayNumber - 1 + 693901;  // days from 0000-03-01 Gregorian
  long long yoe, era, doy;
  if (dayNumber < GregorianReformDay) {
    const long long j = z + 2;  // days from 0000-03-01 Julian
    era = FloorDiv(j, 1461);    // four-year cycles
    const long long doe = j - era * 1461;
    yoe = (doe - doe / 1460) / 365;
    doy = doe - 365 * yoe;
    era *= 4;
  } else {
    era = FloorDiv(z, 146097);
    const long long doe = z - era * 146097;
    yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    era *= 400;
  }
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const long long year = yoe + era + (month <= 2 ? 1 : 0);
  return {day, month, static_cast<int>(year)};
}

int NodeDayNumber(int day, int month, int year) { return DayNumber(day, month, year); }

double CalcKetu(double U) {
  // The almanac's own frame: UT + 6h42m.
  const double jdLocal = U + UtDayToJd + (6.0 + 42.0 / 60.0) / 24.0;
  const double jdn = std::floor(jdLocal + 0.5);
  const double hours = (jdLocal + 0.5 - jdn) * 24.0;
  const long long H = static_cast<long long>(jdn) - 1954167;
  long long K = (H - 345) % 679;
  if (K < 0) K += 679;
  const double M = std::floor((static_cast<double>(K) + hours / 24.0) * 21600.0 / 679.0);
  double minutes = std::fmod(21600.0 - M, 21600.0);
  if (minutes < 0) minutes += 21600.0;
  return minutes / 60.0;
}

std::string Ephelon::DefaultDataPath() {
#ifdef TAVORIN_EPHE_DIR
  return TAVORIN_EPHE_DIR;
#else
  return "/usr/share/libswe/ephe";
#endif
}

std::string Ephelon::LibraryVersion() {
  char buf[AS_MAXCH];
  return swe_version(buf);
}

Ephelon::Ephelon(const std::string& dataPath) : path_(dataPath) {
  if (liveOwners.fetch_add(1) != 0) {
    liveOwners.fetch_sub(1);
    throw std::logic_error("Only one ephemeris owner may exist at a time");
  }
  swe_set_ephe_path(path_.c_str());
  swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);

  std::error_code ec;
  const bool dirOk = std::filesystem::is_directory(path_, ec);
  // Probe: the Sun at J2000. The returned flags say which ephemeris served.
  double xx[6];
  char serr[AS_MAXCH] = "";
  const int32 ret = swe_calc_ut(2451545.0, SE_SUN, CalcFlags, xx, serr);
  if (ret < 0) {
    liveOwners.fetch_sub(1);
    swe_close();
    FailLibrary(Trim(serr));
  }
  if (!dirOk || (ret & SEFLG_SWIEPH) == 0) {
    source_ = EphemerisSource::Analytic;
    warningInfo_.kind = FailureKind::EphemerisFilesMissing;
    warningInfo_.file = path_;
    warning_ = EnglishMessage(warningInfo_);
  }
}

Ephelon::~Ephelon() {
  swe_close();
  liveOwners.fetch_sub(1);
}

bool Ephelon::Fails(int returned) const {
  return returned < 0 || (source_ == EphemerisSource::Files && (returned & SEFLG_SWIEPH) == 0);
}

void Ephelon::CheckFlags(int returned, const char* what, const char* serr, double jdUt) {
  if (returned < 0) {
    if (source_ == EphemerisSource::Files)
      Fail(FailureKind::EphemerisRange, std::string(what) + ": " + Trim(serr), jdUt);
    Fail(FailureKind::EphemerisLibrary, std::string(what) + ": " + Trim(serr), jdUt);
  }
  if (source_ == EphemerisSource::Files && (returned & SEFLG_SWIEPH) == 0)
    Fail(FailureKind::EphemerisRange, what, jdUt);
}

double Ephelon::Planet(int body, double jdUt) {
  double xx[6];
  char serr[AS_MAXCH] = "";
  const int32 ret = swe_calc_ut(jdUt, body, CalcFlags, xx, serr);
  // The body's name is looked up only to tell of a failure.
  if (Fails(ret)) {
    char name[AS_MAXCH];
    CheckFlags(ret, swe_get_planet_name(body, name), serr, jdUt);
  }
  return xx[0];
}

double Ephelon::CalcAyanamsa(double U) {
  const double jd = U + UtDayToJd;
  double aya = 0;
  char serr[AS_MAXCH] = "";
  // Without SEFLG_NONUT the value includes nutation (the true ayanamsa).
  const int32 ret = swe_get_ayanamsa_ex_ut(jd, CalcFlags, &aya, serr);
  CheckFlags(ret, "the ayanamsa", serr, jd);
  return aya;
}

double Ephelon::CalcObliquity(double U) {
  const double jd = U + UtDayToJd;
  double xx[6];
  char serr[AS_MAXCH] = "";
  const int32 ret = swe_calc_ut(jd, SE_ECL_NUT, CalcFlags, xx, serr);
  if (ret < 0) CheckFlags(ret, "the obliquity", serr, jd);
  return xx[0];  // true obliquity
}

double Ephelon::CalcSiderealTime(int utWholeDay, double utHours, double longitudeEast) {
  const double jd = utWholeDay + utHours / 24.0 + UtDayToJd;
  double st = swe_sidtime(jd) * 15.0 + longitudeEast;  // apparent, degrees
  Norm360(st);
  return st;
}

double Ephelon::CalcMidheaven(double siderealTime, double obliquity) {
  double cusps[13];
  double ascmc[10];
  if (swe_houses_armc(siderealTime, 0.0, obliquity, 'E', cusps, ascmc) < 0)
    FailLibrary("cannot compute the midheaven");
  return ascmc[SE_MC];
}

double Ephelon::CalcAscendant(double siderealTime, double obliquity, double latitudeNorth) {
  double cusps[13];
  double ascmc[10];
  if (swe_houses_armc(siderealTime, latitudeNorth, obliquity, 'E', cusps, ascmc) < 0)
    FailLibrary("cannot compute the ascendant");
  return ascmc[SE_ASC];
}

OuterTerms Ephelon::CalcOuterTerms(double) { return {}; }

SunResult Ephelon::CalcSun(double d) {
  const double jd = d + Day2000ToJd;
  double xx[6];
  char serr[AS_MAXCH] = "";
  const int32 ret = swe_calc_ut(jd, SE_SUN, CalcFlags, xx, serr);
  CheckFlags(ret, "the Sun", serr, jd);
  return {xx[0], {xx[1], xx[2], 0}};
}

MoonResult Ephelon::CalcMoon(double d, double, const SunTerms&) {
  const double jd = d + Day2000ToJd;
  return {Planet(SE_MOON, jd), Planet(SE_MEAN_NODE, jd)};
}

double Ephelon::CalcMercury(double d, double, double) { return Planet(SE_MERCURY, d + Day2000ToJd); }
double Ephelon::CalcVenus(double d, double, double) { return Planet(SE_VENUS, d + Day2000ToJd); }
double Ephelon::CalcMars(double d, double, double) { return Planet(SE_MARS, d + Day2000ToJd); }
double Ephelon::CalcNeptune(double d, double, double) { return Planet(SE_NEPTUNE, d + Day2000ToJd); }
double Ephelon::CalcPluto(double d, double, double) { return Planet(SE_PLUTO, d + Day2000ToJd); }
double Ephelon::CalcJupiter(double d, double, double, const OuterTerms&) {
  return Planet(SE_JUPITER, d + Day2000ToJd);
}
double Ephelon::CalcSaturn(double d, double, double, const OuterTerms&) {
  return Planet(SE_SATURN, d + Day2000ToJd);
}
double Ephelon::CalcUranus(double d, double, double, double) { return Planet(SE_URANUS, d + Day2000ToJd); }

double Ephelon::CalcTrueNode(double nodeDay, double utHours) {
  return Planet(SE_TRUE_NODE, nodeDay + utHours / 24.0 + UtDayToJd);
}

std::optional<double> Ephelon::RiseOrSet(int which, double jdUt, double longitudeEast, double latitudeNorth) {
  double geopos[3] = {longitudeEast, latitudeNorth, 0.0};
  double when = 0;
  char serr[AS_MAXCH] = "";
  // Without SE_BIT_DISC_CENTER the library times the upper limb; without
  // SE_BIT_NO_REFRACTION it refracts with the given pressure and temperature.
  const int32 ret = swe_rise_trans(jdUt, SE_SUN, nullptr, CalcFlags, which, geopos, 1013.25, 10.0, &when, serr);
  if (ret == -2) return std::nullopt;  // circumpolar: no rise or set
  CheckFlags(ret < 0 ? ret : SEFLG_SWIEPH, which == SE_CALC_RISE ? "sunrise" : "sunset", serr, jdUt);
  if (when < jdUt || when - jdUt > 1.0) return std::nullopt;
  return when;
}

std::optional<double> Ephelon::CalcSunrise(double jdUt, double longitudeEast, double latitudeNorth) {
  return RiseOrSet(SE_CALC_RISE, jdUt, longitudeEast, latitudeNorth);
}

std::optional<double> Ephelon::CalcSunset(double jdUt, double longitudeEast, double latitudeNorth) {
  return RiseOrSet(SE_CALC_SET, jdUt, longitudeEast, latitudeNorth);
}

Ephelon::Motion Ephelon::CalcMotion(MovingBody body, double jdUt) {
  static constexpr int32 ids[] = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,     SE_MARS,     SE_JUPITER,
                                  SE_SATURN,  SE_URANUS, SE_NEPTUNE, SE_PLUTO,     SE_MEAN_NODE, SE_TRUE_NODE};
  const int32 id = ids[static_cast<int>(body)];
  double xx[6];
  char serr[AS_MAXCH] = "";
  const int32 ret = swe_calc_ut(jdUt, id, CalcFlags | SEFLG_SPEED, xx, serr);
  if (Fails(ret) || (ret & SEFLG_SPEED) == 0) {
    char name[AS_MAXCH];
    CheckFlags(ret, swe_get_planet_name(id, name), serr, jdUt);
    throw Failure({FailureKind::EphemerisLibrary, {}, {}, {}, {}, std::string("no speed for ") + name, 0});
  }
  return {xx[0], xx[3]};
}

}  // namespace tavorin

#ifdef TAVORIN_SWE_FOPEN_HOOK
// The Swiss Ephemeris is linked from its static archive with its fopen renamed
// to this (see libs/CMakeLists.txt). It reads its binary data files a few bytes
// at a time, seeking before each read: a stdio stream drops its buffer at each
// seek and asks the system again, and this stream asks once for each block.
// Any other file opens as it would have.
extern "C" std::FILE* tavorin_ephemeris_fopen(const char* path, const char* mode) {
  const std::string_view name(path), how(mode);
  if ((how == "r" || how == "rb") && name.size() > 4 && name.substr(name.size() - 4) == ".se1")
    if (std::FILE* stream = tavorin::OpenReadOnceStream(path)) return stream;
  return std::fopen(path, mode);
}
#endif
