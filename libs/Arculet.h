// SPDX-License-Identifier: AGPL-3.0-or-later
// Angle helpers shared by the reckoning, the tables and the wheel.
#pragma once

#include <string>

namespace tavorin {

// Reduces an angle in place into 0 <= x < 360.
void Norm360(double& angle);
// Reduces hours in place into 0 <= h < 24.
void Norm24(double& hours);

double SinDeg(double angle);
double CosDeg(double angle);

// A real written as degrees.minutes (13.45 is 13 degrees 45 minutes) to
// decimal degrees: 13.45 -> 13.75, -5.30 -> -5.5. The digits after the point
// are minutes; more than two of them are fractions of a minute.
double DegMinToDeg(double degMin);

// The Thai almanac form sign.degrees.minutes of a longitude: sign 0..11,
// degrees and minutes two digits each, minutes truncated. 0 -> "0.00.00",
// 135.5 -> "4.15.30", 359.99 -> "11.29.59". Never more than 8 characters.
// The longitude is reduced into 0..360 first.
std::string FormatLongitude(double longitude);

}  // namespace tavorin
