// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include "EntryChecks.h"

namespace tavorin {
namespace {

TEST(EntryChecks, AcceptTheDialogsFormsAndRefuseTheRest) {
  struct Case {
    std::string (*check)(std::string_view);
    const char* text;
    bool ok;
  } cases[] = {
      {DateProblem, "07/01/2567", true},   {DateProblem, "29/02/2567", true},  // 2024 is a leap year
      {DateProblem, "29/02/2566", false},  {DateProblem, "31/04/2567", false}, {DateProblem, "7/1/2567", false},
      {DateProblem, "15/13/2567", false},  {DateProblem, "00/01/2567", false},
      // February of 2482 BE is February 1940 (the year then began in April),
      // a leap year; February of 2483 BE is 1941.
      {DateProblem, "29/02/2482", true},   {DateProblem, "29/02/2483", false},
      {TimeProblem, "14.05.07", true},     {TimeProblem, " 9.05.07", true},    {TimeProblem, "9.05.07", true},
      {TimeProblem, "09.05.07", true},     {TimeProblem, "24.00.00", false},   {TimeProblem, "12.60.00", false},
      {TimeProblem, "12.00", false},       {ZoneProblem, "7.00H", true},       {ZoneProblem, "105.00E", true},
      {ZoneProblem, "-5.30H", true},       {ZoneProblem, "14.00H", true},      {ZoneProblem, "-12.00H", true},
      {ZoneProblem, "14.30H", false},      {ZoneProblem, "7.60H", false},      {ZoneProblem, "181.00E", false},
      {ZoneProblem, "7.00X", false},       {LatitudeProblem, "13.45N", true},  {LatitudeProblem, "6.27S", true},
      {LatitudeProblem, "90.00N", true},   {LatitudeProblem, "90.01N", false}, {LatitudeProblem, "13.45E", false},
      {LongitudeProblem, "100.30E", true}, {LongitudeProblem, "75.00W", true}, {LongitudeProblem, "180.01E", false},
      {LongitudeProblem, "100.3E", false},
  };
  for (const auto& c : cases) {
    const std::string problem = c.check(c.text);
    EXPECT_EQ(problem.empty(), c.ok) << c.text << ": " << problem;
    if (!c.ok) {
      EXPECT_NE(problem.find(c.text), std::string::npos) << problem;  // names the text
    }
  }
}

}  // namespace
}  // namespace tavorin
