// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "CliRun.h"

namespace tavorin::cli {
namespace {

using nlohmann::json;
using test::RunCliWith;

std::set<std::string> Keys(const json& j) {
  std::set<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.insert(k);
  return keys;
}

TEST(DayCli, ADayAsJsonHasExactlyTheCalendarsKeys) {
  const auto r = RunCliWith({"--day", "17/12/2569", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json d = json::parse(r.out);
  EXPECT_EQ(Keys(d), (std::set<std::string>{"date", "weekday", "astro_weekday", "lunar", "lunar_text", "holy_day",
                                            "observances", "sunrise", "sunset", "kalayoga", "marks", "mansions",
                                            "yam"}));
  EXPECT_EQ(d["date"], "2026-12-17");
  EXPECT_EQ(d["weekday"], 4);
  EXPECT_EQ(d["astro_weekday"], 7);  // 00:00 is still Wednesday night
  EXPECT_EQ(Keys(d["kalayoga"]), (std::set<std::string>{"cs_year", "thongchai", "athibodi", "ubat", "lokawinat"}));
  EXPECT_EQ(d["kalayoga"]["cs_year"], 1388);
  EXPECT_EQ(Keys(d["kalayoga"]["ubat"]), (std::set<std::string>{"weekday", "yam", "sign", "tithi", "mansion"}));
  ASSERT_EQ(d["yam"]["day"].size(), 8u);
  ASSERT_EQ(d["yam"]["night"].size(), 8u);
  EXPECT_EQ(d["yam"]["day"][0], (json{{"start", "06:00"}, {"planet", 5}, {"name", "ครู"}}));
  EXPECT_EQ(d["yam"]["night"][4]["start"], "00:00");
  const json& m = d["mansions"];
  ASSERT_GE(m.size(), 1u);
  EXPECT_EQ(m.front()["from"], "00:00");
  EXPECT_EQ(m.back()["to"], "24:00");
  for (std::size_t i = 0; i < m.size(); ++i) {
    EXPECT_EQ(Keys(m[i]), (std::set<std::string>{"mansion", "name", "group", "group_name", "whole", "from", "to"}));
    if (i > 0) {
      EXPECT_EQ(m[i]["from"], m[i - 1]["to"]);
    }
  }
  const auto sunrise = d["sunrise"].get<std::string>();
  EXPECT_EQ(sunrise.size(), 5u);
  EXPECT_EQ(sunrise.substr(0, 3), "06:");
}

// B.E. 2482 ran from April 1939 to March 1940, so its February has the
// leap day of 1940, a Thursday.
TEST(DayCli, ADayBeforeB_E_2484IsReadByTheEraRule) {
  const auto r = RunCliWith({"--day", "29/02/2482", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json d = json::parse(r.out);
  EXPECT_EQ(d["date"], "1940-02-29");
  EXPECT_EQ(d["weekday"], 4);
}

TEST(DayCli, AMonthListsItsDaysAndMarksTheNativesKalakini) {
  const auto r = RunCliWith({"--month", "02/2567", "--json", "--native-weekday", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  const json days = json::parse(r.out)["days"];
  ASSERT_EQ(days.size(), 29u);
  EXPECT_EQ(days.front()["date"], "2024-02-01");
  EXPECT_EQ(days.back()["date"], "2024-02-29");
  for (const auto& d : days) {
    bool kalakini = false;
    for (const auto& mark : d["marks"]) kalakini = kalakini || mark == "kalakini";
    EXPECT_EQ(kalakini, d["weekday"] == 5) << d["date"];  // Sunday-born: Friday
  }
}

TEST(DayCli, TextNamesThePlaceSystemAndEverySection) {
  const auto r = RunCliWith({"--day", "16/04/2568", "--system", "suriyayatra", "--lat", "18.47N", "--long", "98.59E",
                             "--zone", "7.00H", "--place", "เชียงใหม่"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* part : {"ปฏิทินโหราศาสตร์ เชียงใหม่", "สุริยยาตร์", "วันเถลิงศก", "เถลิงศก จ.ศ. 1387 เวลา 08:27:36",
                           "กาลโยค จ.ศ. 1387", "ฤกษ์บน", "ยามกลางวัน 06:00", "ยามกลางคืน 18:00"})
    EXPECT_NE(r.out.find(part), std::string::npos) << part;
  // A place given by its latitude and longitude alone is named by them, as
  // on the month page and in the window.
  const auto unnamed = RunCliWith({"--day", "16/04/2568", "--lat", "18.47N", "--long", "98.59E", "--zone", "7.00H"});
  ASSERT_EQ(unnamed.status, 0) << unnamed.err;
  EXPECT_NE(unnamed.out.find("ปฏิทินโหราศาสตร์ 18.47N 98.59E  "), std::string::npos) << unnamed.out.substr(0, 200);
  // Chiang Mai sees the Sun rise later than Bangkok.
  const auto bangkok = json::parse(RunCliWith({"--day", "16/04/2568", "--json"}).out);
  const auto north = json::parse(RunCliWith({"--day", "16/04/2568", "--json", "--lat", "18.47N", "--long", "98.59E",
                                             "--zone", "7.00H"}).out);
  EXPECT_GT(north["sunrise"].get<std::string>(), bangkok["sunrise"].get<std::string>());
}

TEST(DayCli, BadInputIsRefusedWithAReason) {
  const std::vector<std::vector<std::string>> cases = {
      {"--day", "31/02/2568"},
      {"--day", "01/01/2568", "--month", "01/2568"},
      {"--month", "13/2568"},
      {"--month", "2568"},
      {"--day", "01/01/2568", "--lat", "13.45N"},
      {"--day", "01/01/2568", "--lat", "13.45N", "--long", "100.30E"},
      {"--day", "01/01/2568", "--system", "tropical"},
      {"--day", "01/01/2568", "--native-weekday", "8"},
      {"--day", "01/01/2568", "--place", "a\u202Eb"},  // turns the terminal's text around
  };
  for (const auto& args : cases) {
    const auto r = RunCliWith(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_NE(r.err.find("tavorin-chart: "), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace tavorin::cli
