// SPDX-License-Identifier: AGPL-3.0-or-later
// The ephemeris operations the chart reckoning is written against.
//
// Day numbers: U is UtDay (days from 1899-12-31 0h UT, JD(UT) - 2415019.5)
// and d is Day2000 (days from 1999-12-31 0h UT, JD(UT) - 2451543.5).
// Longitudes are apparent geocentric longitudes of date (light-time,
// aberration, nutation), tropical, in degrees, 0 <= x < 360.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Failure.h"

namespace tavorin {

// Calendar: day count with 1 January 1900 = 1 (31 December 1899 = 0), in
// the calendar of the date's own time, as astronomers and almanacs read
// it: Gregorian from 15 October 1582, Julian before (so 4 October 1582 is
// the day before 15 October 1582). Any month and day are accepted
// arithmetically; the ten days 5 to 14 October 1582, which no one lived,
// count as Julian dates.
int DayNumber(int day, int month, int year);
// The day of the Gregorian reform, 15 October 1582.
inline constexpr int GregorianReformDay = -115859;
// Whether the day, month and year fall before the reform (Julian).
bool IsJulianDate(int day, int month, int year);
// The leap years of that calendar: every fourth year before 1582, the
// Gregorian rule from 1582 on.
bool IsCivilLeapYear(int year);
struct CivilDay {
  int day, month, year;
  friend bool operator==(const CivilDay&, const CivilDay&) = default;
};
// The inverse of DayNumber: Julian dates before the reform day.
CivilDay DateOfDayNumber(long long dayNumber);
// The day count CalcTrueNode takes: the same count as DayNumber.
int NodeDayNumber(int day, int month, int year);

// Thai Ketu (not the south node), as the Thai almanacs reckon it: a mean
// point moving backwards one sign in about 57 days, in whole arcminutes,
// already sidereal. Pure arithmetic, no ephemeris files needed.
double CalcKetu(double U);

enum class EphemerisSource { Files, Analytic };

// The S and T values of the Sun and outer-term operations.
// S1 is the Sun's ecliptic latitude (degrees) and S2 its distance (AU):
// real quantities of the same computation, carried along but not needed
// by the planet operations of this library; S3 is unused (0). T1, T2, T3
// are unused (always 0): the planets come from the data files whole.
struct SunTerms {
  double S1 = 0, S2 = 0, S3 = 0;
};
struct OuterTerms {
  double T1 = 0, T2 = 0, T3 = 0;
};
struct SunResult {
  double longitude = 0;
  SunTerms terms;
};
struct MoonResult {
  double longitude = 0;
  double meanNode = 0;
};

// The owner of the Swiss Ephemeris state. One at a time in a process
// (the library keeps global state): constructing a second while one
// lives throws std::logic_error. The data path is set once, here.
//
// At construction a probe computation tells whether the data files are
// really used. If they are not (directory missing, files unreadable) the
// library falls back to its built-in analytic theory; Source() is then
// Analytic and Warning() says so. In Files mode, a computation that does
// not come from the files (a date outside their range) throws a Failure
// of kind EphemerisRange (date: the UT date, Julian calendar before
// 15 October 1582; detail: the quantity) rather than passing a less exact
// value on silently. An error of the library itself is EphemerisLibrary.
class Ephelon {
 public:
  explicit Ephelon(const std::string& dataPath = DefaultDataPath());
  ~Ephelon();
  Ephelon(const Ephelon&) = delete;
  Ephelon& operator=(const Ephelon&) = delete;

  static std::string DefaultDataPath();

  EphemerisSource Source() const { return source_; }
  const std::string& DataPath() const { return path_; }
  // Empty when the data files are in use; otherwise the English sentence
  // of WarningInfo().
  const std::string& Warning() const { return warning_; }
  // EphemerisFilesMissing (file: the data path) when the analytic theory
  // serves; kind Internal with nothing in it when the files are in use.
  const FailureInfo& WarningInfo() const { return warningInfo_; }
  // The library's own version text.
  static std::string LibraryVersion();

  // Ayanamsa (Lahiri, true: with nutation), so that sidereal = tropical - it.
  double CalcAyanamsa(double U);
  // True obliquity of the ecliptic of date, degrees.
  double CalcObliquity(double U);
  // Local apparent sidereal time, as an angle in degrees (0..360).
  double CalcSiderealTime(int utWholeDay, double utHours, double longitudeEast);
  double CalcMidheaven(double siderealTime, double obliquity);
  double CalcAscendant(double siderealTime, double obliquity, double latitudeNorth);

  OuterTerms CalcOuterTerms(double d);
  SunResult CalcSun(double d);
  MoonResult CalcMoon(double d, double sun, const SunTerms& s);
  double CalcMercury(double d, double sun, double s2);
  double CalcVenus(double d, double sun, double s2);
  double CalcMars(double d, double sun, double s2);
  double CalcNeptune(double d, double sun, double s2);
  double CalcPluto(double d, double sun, double s2);
  double CalcJupiter(double d, double sun, double s2, const OuterTerms& t);
  double CalcSaturn(double d, double sun, double s2, const OuterTerms& t);
  double CalcUranus(double d, double sun, double s2, double t2);
  // nodeDay as NodeDayNumber gives it (taken as a real), plus UT hours.
  double CalcTrueNode(double nodeDay, double utHours);

  // The first sunrise (or sunset) after the instant jdUt (JD, UT) at the
  // place: the Sun's upper limb on the true horizon with standard
  // refraction (1013.25 hPa, 10 °C), no local horizon height. Empty when
  // the Sun does not rise (or set) within a day of jdUt: polar day or night.
  std::optional<double> CalcSunrise(double jdUt, double longitudeEast, double latitudeNorth);
  std::optional<double> CalcSunset(double jdUt, double longitudeEast, double latitudeNorth);
  // For searches in time (the almanac): the apparent tropical longitude of
  // a body at the instant jdUt (Julian day, UT), 0 <= x < 360, and its
  // speed in longitude in degrees per day (negative while retrograde).
  enum class MovingBody { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, MeanNode, TrueNode };
  struct Motion {
    double longitude = 0;
    double speed = 0;
  };
  Motion CalcMotion(MovingBody body, double jdUt);

 private:
  double Planet(int body, double jdUt);
  std::optional<double> RiseOrSet(int which, double jdUt, double longitudeEast, double latitudeNorth);
  // Whether the flags returned tell of a failure that CheckFlags throws for.
  bool Fails(int returned) const;
  void CheckFlags(int returned, const char* what, const char* serr, double jdUt);

  std::string path_;
  std::string warning_;
  FailureInfo warningInfo_;
  EphemerisSource source_ = EphemerisSource::Files;
};

}  // namespace tavorin
