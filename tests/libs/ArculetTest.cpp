// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include "Arculet.h"

namespace tavorin {
namespace {

TEST(Arculet, NormalisesIntoHalfOpenRanges) {
  struct Case {
    double in, out360;
  } cases[] = {{0, 0}, {360, 0}, {720.5, 0.5}, {-0.5, 359.5}, {-360, 0}, {-1e-17, 0}, {359.999, 359.999}};
  for (const auto& c : cases) {
    double x = c.in;
    Norm360(x);
    EXPECT_DOUBLE_EQ(x, c.out360) << c.in;
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 360);
  }
  double h = -4;
  Norm24(h);
  EXPECT_DOUBLE_EQ(h, 20);
  h = 24;
  Norm24(h);
  EXPECT_DOUBLE_EQ(h, 0);
}

TEST(Arculet, DegreesMinutesReadTheDigitsAfterThePointAsMinutes) {
  struct Case {
    double in, out;
  } cases[] = {
      {13.45, 13.75}, {-5.30, -5.5}, {100.30, 100.5}, {9.30, 9.5}, {7.00, 7.0}, {0.59, 59.0 / 60}, {13.455, 13.7583333333333},
  };
  for (const auto& c : cases) EXPECT_NEAR(DegMinToDeg(c.in), c.out, 1e-12) << c.in;
  // Binary noise in the minutes is gone: 13.45 gives 13.75 exactly.
  EXPECT_EQ(DegMinToDeg(13.45), 13.75);
}

TEST(Arculet, FormatLongitudeIsTheAlmanacFormWithMinutesTruncated) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {
      {0, "0.00.00"},           {135.5, "4.15.30"},  {359.99, "11.29.59"},
      {29.9999999, "0.29.59"},  // never rounded up into the next sign
      {359.9999999999, "11.29.59"}, {30, "1.00.00"}, {-0.5, "11.29.30"}, {720 + 45.25, "1.15.15"},
  };
  for (const auto& c : cases) {
    const std::string text = FormatLongitude(c.in);
    EXPECT_EQ(text, c.out) << c.in;
    EXPECT_LE(text.size(), 8u);
  }
}

TEST(Arculet, SineAndCosineInDegrees) {
  EXPECT_NEAR(SinDeg(30), 0.5, 1e-15);
  EXPECT_NEAR(CosDeg(60), 0.5, 1e-15);
  // The wheel's point X(6): 115 * sin(195 deg) = -29.764..., cut toward zero.
  EXPECT_EQ(static_cast<int>(115 * SinDeg(195)), -29);
}

}  // namespace
}  // namespace tavorin
