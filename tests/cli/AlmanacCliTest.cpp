// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ChartCli.h"
#include "CliRun.h"

namespace tavorin::cli {
namespace {

using Result = test::CliResult;
using test::Lines;

Result RunAlmanac(std::vector<std::string> args) { return test::RunCliWith(std::move(args)); }

TEST(AlmanacCli, EventsAsJsonCarryTheFieldsInTimeOrder) {
  const auto r = RunAlmanac({"--events", "--from", "01/03/2568", "--to", "31/03/2568", "--zone", "7.00H", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  ASSERT_TRUE(doc.is_array());
  ASSERT_GT(doc.size(), 15u);
  double last = 0;
  bool sawSaturn = false;
  for (const auto& e : doc) {
    const std::string kind = e.at("kind");
    EXPECT_TRUE(kind == "ingress" || kind == "station" || kind == "new_moon" || kind == "full_moon") << kind;
    EXPECT_EQ(e.contains("sign"), kind == "ingress");
    if (kind == "station") {
      EXPECT_TRUE(e.at("direction") == "retrograde" || e.at("direction") == "direct");
    }
    const double jd = e.at("jd_ut");
    EXPECT_GE(jd, last);
    last = jd;
    EXPECT_EQ(std::string(e.at("date")).size(), 10u);
    EXPECT_EQ(std::string(e.at("time")).size(), 8u);
    // Saturn into มีน on 29 March 2025 at 9:46 PM IST, 23.16 in zone 7.00H
    // (dkscore.com, "Saturn's 2025 transition: Vedic insights").
    if (kind == "ingress" && e.at("body") == 9) {
      sawSaturn = true;
      EXPECT_EQ(e.at("sign"), 11);
      EXPECT_EQ(e.at("date"), "29/03/2568");
      const std::string time = e.at("time");
      EXPECT_GE(time, "23.13.00");
      EXPECT_LE(time, "23.19.00");
      EXPECT_FALSE(e.contains("direction"));
    }
  }
  EXPECT_TRUE(sawSaturn);
}

TEST(AlmanacCli, KindsAndTheNodeChooseWhatIsListed) {
  const auto moons =
      RunAlmanac({"--events", "--from", "01/01/2568", "--to", "31/12/2568", "--zone", "7.00H", "--kinds", "moon", "--json"});
  ASSERT_EQ(moons.status, 0) << moons.err;
  const auto doc = nlohmann::json::parse(moons.out);
  EXPECT_GE(doc.size(), 24u);  // 12 or 13 of each in a year
  EXPECT_LE(doc.size(), 26u);
  for (const auto& e : doc) EXPECT_TRUE(e.at("kind") == "new_moon" || e.at("kind") == "full_moon");

  // Rahu by the node in use: into กุมภ์ in May 2025, the mean node on 18
  // May (goodstarsjyotish.substack.com, "Rahu and Ketu are now in Aquarius
  // and Leo"; 19 May in tulsibagnoli.squarespace.com, which gives the true
  // node's shift on 29 May). Dates in universal time.
  auto rahu = [](const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--events", "--from", "01/01/2568", "--to", "31/12/2568",
                                     "--zone",   "0.00H",  "--kinds",    "ingress", "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto r = RunAlmanac(args);
    std::vector<std::pair<std::string, int>> found;
    for (const auto& e : nlohmann::json::parse(r.out))
      if (e.at("body") == 10) found.emplace_back(e.at("date"), e.at("sign"));
    return found;
  };
  const auto trueNode = rahu({});
  const auto meanNode = rahu({"--mean-node"});
  ASSERT_EQ(trueNode.size(), 1u);
  ASSERT_EQ(meanNode.size(), 1u);
  EXPECT_EQ(trueNode[0], (std::pair<std::string, int>{"29/05/2568", 10}));
  EXPECT_TRUE(meanNode[0].first == "18/05/2568" || meanNode[0].first == "19/05/2568") << meanNode[0].first;
  EXPECT_EQ(meanNode[0].second, 10);
}

TEST(AlmanacCli, EventsAsTextHaveATitleAHeaderAndOneLineAnEvent) {
  const auto text = RunAlmanac({"--events", "--from", "01/04/2568", "--to", "15/04/2568", "--zone", "7.00H"});
  const auto json =
      RunAlmanac({"--events", "--from", "01/04/2568", "--to", "15/04/2568", "--zone", "7.00H", "--json"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("ปฏิทินโหร 01/04/2568 - 15/04/2568\n", 0), 0u) << text.out;
  EXPECT_NE(text.out.find("วันที่"), std::string::npos);
  // Title, zone line, blank line, header: then one line an event.
  EXPECT_EQ(Lines(text.out), 4 + nlohmann::json::parse(json.out).size());
  // The Sun enters เมษ on 14 April 2025: Mesha Sankranti at 03:30 AM IST
  // (bharatarticles.com, "Mesha Sankranti 2025: Date, Muhurat, and
  // Significance"), 05:00 in zone 7.00H; publishers' ayanamsa conventions
  // move the minute, not the day.
  std::vector<std::vector<std::string>> sunIngresses;
  std::istringstream lines(text.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream cells(line);
    std::vector<std::string> row{std::istream_iterator<std::string>(cells), std::istream_iterator<std::string>()};
    if (row.size() == 5 && row[2] == "อาทิตย์" && row[3] == "ย้ายราศี") sunIngresses.push_back(row);
  }
  ASSERT_EQ(sunIngresses.size(), 1u) << text.out;
  EXPECT_EQ(sunIngresses[0][0], "14/04/2568");
  EXPECT_EQ(sunIngresses[0][4], "เมษ");
}

TEST(AlmanacCli, LagnaTableListsEachSignOnceOrTwiceInClockOrder) {
  const std::vector<std::string> base = {"--lagna-table", "--date", "01/01/2568", "--lat",
                                         "13.45N",        "--long", "100.30E",    "--zone", "7.00H"};
  const auto text = RunAlmanac(base);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("เวลาลัคนาเข้าราศี 01/01/2568", 0), 0u);
  auto withJson = base;
  withJson.push_back("--json");
  const auto r = RunAlmanac(withJson);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  ASSERT_GE(doc.size(), 12u);
  ASSERT_LE(doc.size(), 13u);
  EXPECT_EQ(Lines(text.out), 3 + doc.size());
  std::string last;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    EXPECT_EQ(doc[i].at("kind"), "lagna");
    EXPECT_EQ(doc[i].at("body"), 2);
    EXPECT_EQ(doc[i].at("date"), "01/01/2568");
    const std::string time = doc[i].at("time");
    EXPECT_GT(time, last);
    last = time;
    if (i > 0) {
      EXPECT_EQ(doc[i].at("sign"), (int(doc[i - 1].at("sign")) + 1) % 12);
    }
  }
}

// Los Angeles turned its clocks from 2:00 PST to 3:00 PDT on 10 March 2024
// (BE 2567), 10:00 UT (tz database, northamerica: "Rule US 2007 max - Mar
// Sun>=8 2:00 1:00 D"). The Moon was new on 10 March 2024 at 09:00 UT and
// full on 25 March at 07:00 UT (USNO, "Phases of the Moon 2024").
TEST(AlmanacCli, WithAZoneNameEachClockIsInTheOffsetInForceAtItsInstant) {
  const std::vector<std::string> range = {"--events", "--from", "01/03/2567", "--to",
                                          "31/03/2567", "--kinds", "moon", "--json"};
  auto named = range, fixed = range;
  named.insert(named.end(), {"--tz", "America/Los_Angeles"});
  fixed.push_back("--zone=-8.00H");
  const auto r = RunAlmanac(named), standard = RunAlmanac(fixed);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(standard.status, 0) << standard.err;
  const auto doc = nlohmann::json::parse(r.out), pst = nlohmann::json::parse(standard.out);
  ASSERT_EQ(doc.size(), 2u);
  ASSERT_EQ(pst.size(), 2u);
  const double change = 2460379.5 + 10.0 / 24;  // 10 March 2024 10:00 UT
  for (std::size_t i = 0; i < doc.size(); ++i) {
    EXPECT_EQ(doc[i].at("jd_ut"), pst[i].at("jd_ut"));
    const bool summer = double(doc[i].at("jd_ut")) >= change;
    EXPECT_EQ(doc[i].at("zone"), summer ? "-7.00H" : "-8.00H");
    EXPECT_FALSE(pst[i].contains("zone"));  // one zone for the whole range
  }
  // The new moon before the change reads alike; the full moon after it is
  // an hour later by the clocks, past midnight into the next day.
  EXPECT_EQ(doc[0].at("kind"), "new_moon");
  EXPECT_EQ(doc[0].at("date"), "10/03/2567");
  EXPECT_EQ(std::string(doc[0].at("time")).substr(0, 5), " 1.00");
  EXPECT_EQ(doc[0].at("time"), pst[0].at("time"));
  EXPECT_EQ(doc[1].at("kind"), "full_moon");
  EXPECT_EQ(doc[1].at("date"), "25/03/2567");
  EXPECT_EQ(std::string(doc[1].at("time")).substr(0, 5), " 0.00");
  EXPECT_EQ(pst[1].at("date"), "24/03/2567");
  EXPECT_EQ(std::string(pst[1].at("time")).substr(0, 5), "23.00");

  // The text names the zone and both offsets.
  named.pop_back();
  named.pop_back();
  named.erase(std::find(named.begin(), named.end(), "--json"));
  named.insert(named.end(), {"--tz", "America/Los_Angeles"});
  const auto text = RunAlmanac(named);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("America/Los_Angeles -8.00H ถึง -7.00H"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("25/03/2567   0.00"), std::string::npos) << text.out;

  // Where the clocks do not change, a zone name gives the zone's text.
  auto bangkok = range, seven = range;
  bangkok.insert(bangkok.end(), {"--tz", "Asia/Bangkok"});
  seven.push_back("--zone=7.00H");
  auto a = nlohmann::json::parse(RunAlmanac(bangkok).out), b = nlohmann::json::parse(RunAlmanac(seven).out);
  for (auto& e : a) e.erase("zone");
  EXPECT_EQ(a, b);
}

TEST(AlmanacCli, ALagnaTableOnTheDayOfAChangeRunsMidnightToMidnightByTheClocks) {
  // 10 March 2024 in Los Angeles is 23 hours long: 08:00 UT to 07:00 UT.
  const auto r = RunAlmanac({"--lagna-table", "--date", "10/03/2567", "--city", "Los Angeles", "--country", "US",
                             "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  ASSERT_GE(doc.size(), 11u);
  std::string lastTime;
  bool sawSummer = false;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const double jd = doc[i].at("jd_ut");
    EXPECT_GE(jd, 2460379.5 + 8.0 / 24);
    EXPECT_LT(jd, 2460380.5 + 7.0 / 24);
    EXPECT_EQ(doc[i].at("date"), "10/03/2567");
    const std::string time = doc[i].at("time");
    EXPECT_GT(time, lastTime);
    lastTime = time;
    const bool summer = jd >= 2460379.5 + 10.0 / 24;
    sawSummer = sawSummer || summer;
    EXPECT_EQ(doc[i].at("zone"), summer ? "-7.00H" : "-8.00H") << time;
    if (i > 0) {
      EXPECT_EQ(doc[i].at("sign"), (int(doc[i - 1].at("sign")) + 1) % 12);
    }
  }
  EXPECT_TRUE(sawSummer);
  // The text names both offsets and has a line a sign.
  const auto text = RunAlmanac({"--lagna-table", "--date", "10/03/2567", "--city", "Los Angeles", "--country", "US"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("America/Los_Angeles -8.00H ถึง -7.00H"), std::string::npos) << text.out;
  EXPECT_EQ(Lines(text.out), 3 + doc.size());
}

TEST(AlmanacCli, BadInputAndBadRangesExit2WithOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--events", "--from", "02/01/2568", "--to", "01/01/2568", "--zone", "7.00H"}, "before it begins"},
      {{"--events", "--from", "01/01/2500", "--to", "02/01/2600", "--zone", "7.00H"}, "longer than 100 years"},
      {{"--events", "--from", "01/01/9990", "--to", "02/01/9990", "--zone", "7.00H"}, "outside the range"},
      {{"--events", "--from", "31/02/2568", "--to", "02/03/2568", "--zone", "7.00H"}, "--from"},
      {{"--events", "--from", "01/01/2568", "--to", "02/01/2568"}, "--zone is required"},
      {{"--events", "--from", "01/01/2568", "--zone", "7.00H"}, "--to is required"},
      {{"--events", "--from", "01/01/2568", "--to", "02/01/2568", "--zone", "7.00H", "--kinds", "ingress,eclipse"},
       "\"eclipse\""},
      {{"--events", "--lagna-table", "--date", "01/01/2568", "--zone", "7.00H"}, "either --events or --lagna-table"},
      {{"--lagna-table", "--date", "01/01/2568", "--lat", "70.00N", "--long", "25.00E", "--zone", "2.00H"},
       "latitude"},
      {{"--lagna-table", "--date", "01/01/2568", "--lat", "13.45N", "--zone", "7.00H"}, "--long is required"},
      {{"--events", "--from", "01/01/2568", "--to", "02/01/2568", "--tz", "Asia/Nowhere"}, "Asia/Nowhere"},
      {{"--events", "--from", "01/01/2568", "--to", "02/01/2568", "--tz", "Asia/Bangkok", "--zone", "7.00H"},
       "either --tz or --zone"},
      {{"--events", "--from", "01/01/2568", "--to", "02/01/2568", "--city", "Bangkok"}, "--city is for --lagna-table"},
      {{"--events", "--from", "31/02/2568", "--to", "02/03/2568", "--tz", "Asia/Bangkok"}, "--from"},
      {{"--events", "--from", "01/01/2568", "--to", "2/3/2568", "--tz", "Asia/Bangkok"}, "--to"},
      {{"--lagna-table", "--date", "01/01/2568", "--city", "Xyzzyville"}, "Xyzzyville"},
      {{"--lagna-table", "--date", "01/01/2568", "--city", "Bangkok", "--lat", "13.45N"}, "either --city or --lat"},
  };
  for (const auto& c : cases) {
    const auto r = RunAlmanac(c.args);
    EXPECT_EQ(r.status, 2) << c.says << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace tavorin::cli
