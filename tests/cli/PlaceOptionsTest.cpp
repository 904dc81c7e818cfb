// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart --tz, --city, --country, --later and their transit twins.
// Offsets are those of the IANA tz database ("asia", "northamerica").
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "ChartCli.h"
#include "CliRun.h"

namespace tavorin::cli {
namespace {

using Result = test::CliResult;
using test::Lines;

Result RunChart(std::vector<std::string> args) { return test::RunCliWith(std::move(args)); }

nlohmann::json Json(const Result& r) {
  EXPECT_EQ(r.status, 0) << r.err;
  return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
}

TEST(PlaceOptions, ZoneNameGivesTheZoneInForceAtTheDate) {
  struct Case {
    const char* why;
    std::vector<std::string> args;
    const char* zone;
    int offset;
    const char* abbrev;
    bool ambiguous;
  } cases[] = {
      // Chiang Mai in 1915 kept Bangkok mean time, +6:42:04.
      {"a city in 1915", {"--date", "01/06/2458", "--time", "10.00.00", "--city", "Chiang Mai"}, "6.42H", 24124,
       "BMT", false},
      {"the same city in Thai", {"--date", "01/06/2458", "--time", "10.00.00", "--city", "เชียงใหม่"}, "6.42H",
       24124, "BMT", false},
      {"a zone name in July",
       {"--date", "15/07/2567", "--time", "12.00.00", "--tz", "America/Los_Angeles", "--lat", "34.03N", "--long",
        "118.15W"},
       "-7.00H", -25200, "PDT", false},
      {"the doubled hour, earlier",
       {"--date", "03/11/2567", "--time", "1.30.00", "--city", "Los Angeles", "--country", "us"}, "-7.00H", -25200,
       "PDT", true},
      {"the doubled hour, later",
       {"--date", "03/11/2567", "--time", "1.30.00", "--city", "Los Angeles", "--country", "US", "--later"}, "-8.00H",
       -28800, "PST", true},
      // asia: Singapore +7:30 from 1941 until 1982 Jan 1, then +8.
      {"Singapore in 1970",
       {"--date", "01/05/2513", "--time", "12.00.00", "--tz", "Asia/Singapore", "--lat", "1.17N", "--long", "103.51E"},
       "7.30H", 27000, "+0730", false},
      {"Singapore in 1985 by its name", {"--date", "01/05/2528", "--time", "12.00.00", "--city", "สิงคโปร์"}, "8.00H",
       28800, "+08", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto args = c.args;
    args.push_back("--json");
    const Result r = RunChart(args);
    const auto doc = Json(r);
    if (doc.empty()) continue;
    EXPECT_EQ(doc["entry"]["zone"], c.zone);
    EXPECT_EQ(doc["zone_info"]["offset_seconds"], c.offset);
    EXPECT_EQ(doc["zone_info"]["abbrev"], c.abbrev);
    EXPECT_EQ(doc["zone_info"]["ambiguous"], c.ambiguous);
    EXPECT_EQ(r.err.find("happens twice") != std::string::npos, c.ambiguous) << r.err;
  }
}

TEST(PlaceOptions, CityGivesPositionAndPlace) {
  const auto doc = Json(RunChart({"--date", "01/06/2458", "--time", "10.00.00", "--city", "Chiang Mai", "--json"}));
  // GeoNames: Chiang Mai 18.79038 N 98.98468 E.
  EXPECT_EQ(doc["entry"]["lat"], "18.47N");
  EXPECT_EQ(doc["entry"]["long"], "98.59E");
  EXPECT_EQ(doc["entry"]["place"], "เชียงใหม่");
  EXPECT_EQ(doc["zone_info"]["tz"], "Asia/Bangkok");
  // A given --place is kept.
  const auto named = Json(RunChart({"--date", "01/06/2458", "--time", "10.00.00", "--city", "Chiang Mai", "--place",
                               "บ้านเกิด", "--json"}));
  EXPECT_EQ(named["entry"]["place"], "บ้านเกิด");
  // The hand-typed zone has no zone_info.
  const auto typed = Json(RunChart({"--date", "07/01/2567", "--time", "9.05.07", "--zone", "7.00H", "--lat", "13.45N",
                               "--long", "100.30E", "--json"}));
  EXPECT_FALSE(typed.contains("zone_info"));
}

TEST(PlaceOptions, TransitTwins) {
  const auto doc = Json(RunChart({"--date", "07/01/2567", "--time", "9.05.07", "--zone", "7.00H", "--lat", "13.45N",
                             "--long", "100.30E", "--transit-date", "03/11/2567", "--transit-time", "1.30.00",
                             "--transit-city", "Los Angeles", "--transit-country", "US", "--transit-later", "--json"}));
  EXPECT_FALSE(doc.contains("zone_info"));
  EXPECT_EQ(doc["transit"]["entry"]["zone"], "-8.00H");
  EXPECT_EQ(doc["transit"]["zone_info"]["abbrev"], "PST");
  const auto tz = Json(RunChart({"--date", "07/01/2567", "--time", "9.05.07", "--tz", "Asia/Kathmandu", "--lat", "27.42N",
                            "--long", "85.19E", "--transit-date", "07/01/2567", "--transit-time", "9.05.07",
                            "--transit-tz", "Asia/Kathmandu", "--transit-lat", "27.42N", "--transit-long", "85.19E",
                            "--json"}));
  EXPECT_EQ(tz["entry"]["zone"], "5.45H");
  EXPECT_EQ(tz["transit"]["entry"]["zone"], "5.45H");
}

TEST(PlaceOptions, BadInputIsOneLineAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  } cases[] = {
      {{"--date", "10/03/2567", "--time", "2.30.00", "--tz", "America/Los_Angeles", "--lat", "34.03N", "--long",
        "118.15W"},
       "does not exist in America/Los_Angeles"},
      {{"--date", "10/03/2567", "--time", "12.00.00", "--tz", "Asia/Nowhere", "--lat", "34.03N", "--long", "118.15W"},
       "--tz: \"Asia/Nowhere\" is not a time zone"},
      {{"--date", "10/03/2567", "--time", "12.00.00", "--city", "Nowhereville"}, "no place called \"Nowhereville\""},
      {{"--date", "10/03/2567", "--time", "12.00.00", "--tz", "Asia/Bangkok", "--zone", "7.00H", "--lat", "13.45N",
        "--long", "100.30E"},
       "give either --tz or --zone"},
      {{"--date", "10/03/2567", "--time", "12.00.00", "--city", "Bangkok", "--lat", "13.45N"},
       "give either --city or --lat"},
      {{"--date", "31/02/2567", "--time", "12.00.00", "--city", "Bangkok"}, "--date: the date \"31/02/2567\""},
      {{"--date", "10/03/2567", "--time", "12.00.00", "--country", "TH", "--zone", "7.00H", "--lat", "13.45N",
        "--long", "100.30E"},
       "--country narrows --city"},
      {{"--date", "07/01/2567", "--time", "9.05.07", "--zone", "7.00H", "--lat", "13.45N", "--long", "100.30E",
        "--transit-date", "07/01/2567", "--transit-time", "9.05.07", "--transit-tz", "Mars/Olympus",
        "--transit-lat", "13.45N", "--transit-long", "100.30E"},
       "--transit-tz: \"Mars/Olympus\""},
  };
  for (const auto& c : cases) {
    const Result r = RunChart(c.args);
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(PlaceOptions, SeveralPlacesAreListedUntilNarrowed) {
  const Result r = RunChart({"--date", "10/03/2567", "--time", "12.00.00", "--city", "San Jose"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("California, United States of America"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Costa Rica"), std::string::npos) << r.err;
  EXPECT_GT(Lines(r.err), 2u);
  const Result cr = RunChart({"--date", "10/03/2567", "--time", "12.00.00", "--city", "San Jose", "--country", "CR"});
  EXPECT_EQ(cr.status, 2);  // two of the name in Costa Rica
  const auto one = Json(RunChart({"--date", "10/03/2567", "--time", "12.00.00", "--city", "San Jose, Alajuela",
                             "--country", "CR", "--json"}));
  EXPECT_EQ(one["zone_info"]["tz"], "America/Costa_Rica");
}

}  // namespace
}  // namespace tavorin::cli
