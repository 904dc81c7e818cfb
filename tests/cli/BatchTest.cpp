// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart --batch: each line cast as --json casts it, bad lines
// answered in place, the exit status telling whether all were cast.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <regex>
#include <sstream>

#include "Batch.h"
#include "CliRun.h"

namespace tavorin::cli::test {
namespace {

using nlohmann::json;

std::vector<json> OutputLines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

const char* const Bangkok =
    R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E","name":"สมชาย","place":"กรุงเทพฯ"})";

TEST(Batch, EachGoodLineIsTheObjectJsonPrintsForThatChart) {
  const std::string input =
      std::string(Bangkok) + "\n" +
      R"({"date":"10/08/2543","time":"12.00.00","zone":"105.00E","lat":"13.45N","long":"100.30E","mean_node":true})" +
      "\r\n" +
      R"({"date":"10/08/2543","time":"12.00.00","zone":"7.00H","lat":"13.45N","long":"100.30E",)"
      R"("transit_date":"07/01/2567","transit_time":"9.05.07","transit_zone":"7.00H","transit_lat":"13.45N",)"
      R"("transit_long":"100.30E","transit_name":"ดวงจร"})";  // the last line without its end
  const CliResult batch = RunCliWith({"--batch", "--orb", "2"}, input);
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_TRUE(batch.err.empty()) << batch.err;
  const std::vector<json> lines = OutputLines(batch.out);
  ASSERT_EQ(lines.size(), 3u);

  const std::vector<std::string> sameCharts[] = {
      {"--date", "07/01/2567", "--time", "9.05.07", "--zone", "7.00H", "--lat", "13.45N", "--long", "100.30E",
       "--name", "สมชาย", "--place", "กรุงเทพฯ"},
      {"--date", "10/08/2543", "--time", "12.00.00", "--zone", "105.00E", "--lat", "13.45N", "--long", "100.30E",
       "--mean-node"},
      {"--date", "10/08/2543", "--time", "12.00.00", "--zone", "7.00H", "--lat", "13.45N", "--long", "100.30E",
       "--transit-date", "07/01/2567", "--transit-time", "9.05.07", "--transit-zone", "7.00H", "--transit-lat",
       "13.45N", "--transit-long", "100.30E", "--transit-name", "ดวงจร"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const CliResult single = RunCliWith(Plus(sameCharts[i], {"--json", "--orb", "2"}));
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(lines[i], json::parse(single.out)) << "line " << i + 1;
  }
  EXPECT_EQ(lines[1]["node"], "mean");
  EXPECT_TRUE(lines[2].contains("aspects"));
  EXPECT_FALSE(lines[0].contains("transit"));
}

// The batch writes each object itself, key by key: its text must be the
// JSON library's own compact text of the same object (the keys sorted, the
// library's number forms), whatever the chart holds.
TEST(Batch, EachLineIsTheJsonLibrarysOwnTextOfItsObject) {
  const std::string input = std::string(Bangkok) + "\n" +
      // A name with a quote and a backslash, west and south, a zone west of Greenwich.
      R"({"name":"a \"b\" \\ c","date":"01/01/2300","time":"0.00.00","zone":"-3.00H","lat":"23.33S","long":"46.38W"})"
      "\n"
      // Before the lunar calendar's years: no lunar date and no animal.
      R"({"date":"15/10/2125","time":"23.59.59","zone":"7.00H","lat":"65.00N","long":"25.00E"})"
      "\n"
      R"({"date":"10/08/2543","time":"12.00.00","zone":"7.00H","lat":"13.45N","long":"100.30E","mean_node":true,)"
      R"("transit_date":"07/01/2567","transit_time":"9.05.07","transit_zone":"7.00H","transit_lat":"18.47N",)"
      R"("transit_long":"98.59E"})"
      "\n";
  const std::vector<std::string> settings[] = {
      {"--batch"},
      {"--batch", "--system", "suriyayatra"},
      {"--batch", "--day-start", "sunrise", "--cross-direction", "transit-natal", "--orb", "3"},
  };
  for (const auto& args : settings) {
    const CliResult batch = RunCliWith(args, input);
    ASSERT_EQ(batch.status, 0) << batch.err;
    std::istringstream lines(batch.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
      EXPECT_EQ(line, json::parse(line).dump()) << args.back() << ", line " << count + 1;
    EXPECT_EQ(count, 4);
  }
}

TEST(Batch, ABadLineIsAnsweredInItsPlaceAndTheRestGoOn) {
  const std::string tooLong = R"({"name":")" + std::string(MaxBatchLineBytes, 'x') + R"("})";
  struct Case {
    std::string line;
    const char* error;  // what the answer names
  } cases[] = {
      {R"({"date":"31/02/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})",
       "date: the date \"31/02/2567\" does not exist"},
      {R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N"})", "long is missing"},
      {R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","lon":"100.30E"})",
       "unknown key \"lon\""},
      {R"({"date":"07/01/2567","time":9.05,"zone":"7.00H","lat":"13.45N","long":"100.30E"})",
       "time must be a text"},
      {R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E","mean_node":"yes"})",
       "mean_node must be true or false"},
      {R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E","transit_date":"07/01/2567"})",
       "transit_time is missing"},
      {R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"99.00N","long":"100.30E"})",
       "lat: the latitude \"99.00N\""},
      {R"(["07/01/2567"])", "not a JSON object"},
      {"{\"date\": \"07/01/2567", "not a JSON object"},
      {"{\"name\":\"\xff\"}", "not a JSON object"},  // not UTF-8
      {tooLong, "longer than 65536 bytes"},
      // Buddhist year 9999 is 9456 CE, past the end of any Swiss Ephemeris
      // data file: the cast's own failure, worded by the core.
      {R"({"date":"01/01/9999","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})",
       "outside the range"},
  };
  std::string input = std::string(Bangkok) + "\n\n";  // a good line, then a blank one passed over
  for (const auto& c : cases) input += c.line + "\n";
  input += std::string(Bangkok) + "\n";
  const CliResult r = RunCliWith({"--batch"}, input);
  EXPECT_EQ(r.status, 1);
  const std::vector<json> lines = OutputLines(r.out);
  ASSERT_EQ(lines.size(), std::size(cases) + 2);
  EXPECT_EQ(lines.front()["entry"]["name"], "สมชาย");
  EXPECT_EQ(lines.back(), lines.front());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const json& answer = lines[i + 1];
    SCOPED_TRACE(cases[i].error);
    EXPECT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer["line"], i + 3);  // input line numbers, the blank line counted
    EXPECT_NE(answer["error"].get<std::string>().find(cases[i].error), std::string::npos) << answer["error"];
  }
  // The number comes first, as documented.
  EXPECT_EQ(r.out.find("{\"line\":3,\"error\":"), r.out.find('\n') + 1);
  EXPECT_NE(r.err.find(std::to_string(std::size(cases)) + " of " + std::to_string(std::size(cases) + 2)),
            std::string::npos)
      << r.err;
}

// The same line with each key's first letter written as an escape, which
// the batch reads with the JSON library whatever the line holds.
std::string EscapedKeys(const std::string& line) {
  static const std::regex key(R"re("([a-z])([a-z_]*)"(\s*):)re");
  std::string out;
  auto at = line.cbegin();
  for (std::sregex_iterator it(line.begin(), line.end(), key), end; it != end; ++it) {
    const std::smatch& m = *it;
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(m.str(1)[0]));
    out.append(at, m[0].first);
    out += "\"" + std::string(escaped) + m.str(2) + "\"" + m.str(3) + ":";
    at = m[0].second;
  }
  return out.append(at, line.cend());
}

// Most lines are read without the JSON library; any line must be taken
// exactly as the library takes it: the same charts, the same refusals.
TEST(Batch, ALineIsReadAsTheJsonLibraryReadsIt) {
  const std::string natal = R"("date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E")";
  const std::string transit =
      R"("transit_date":"10/08/2543","transit_time":"12.00.00","transit_zone":"7.00H","transit_lat":"18.47N","transit_long":"98.59E")";
  const std::string lines[] = {
      Bangkok,
      " \t{ \"date\" : \"07/01/2567\" ,\"time\":\"9.05.07\",\r\"zone\":\"7.00H\",\"lat\":\"13.45N\" , \"long\":\"100.30E\" }  ",
      "{" + natal + R"(,"mean_node":true})",
      "{" + natal + R"(,"mean_node":false,"name":"",)" + transit + R"(,"transit_name":"ดวงจร","transit_place":"ก๊ก"})",
      "{}",
      " { } ",
      R"({"date":"07/01/2567","time":true,"zone":"7.00H","lat":"13.45N","long":"100.30E"})",
      "{" + natal + R"(,"mean_node":"true"})",
      "{" + natal + R"(,"mean_node":null})",
      "{" + natal + R"(,"mean_node":1})",
      R"({"date":"07/01/2567","time":9.05,"zone":"7.00H","lat":"13.45N","long":"100.30E"})",
      R"({"date":"01/01/2300","date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})",
      "{" + natal + R"(,"lon":"100.30E","aaa":1})",
      "{" + natal + ",}",
      "{" + natal + "} {}",
      "{" + natal,
      "{" + natal + R"(,"mean_node":truex})",
      "{" + natal + R"(,"mean_node" true})",
      "{" + natal + R"(,"name":"ab\u0e2a"})",
      "{" + natal + ",\"name\":\"a\tb\"}",
      "{" + natal + ",\"name\":\"\xE0\xB8\"}",
      "{" + natal + ",\"name\":\"\xED\xA0\x80\"}",
      "\xEF\xBB\xBF{" + natal + "}",  // a byte order mark
      "[" + natal + "]",
  };
  std::string plain, twins;
  for (const std::string& line : lines) {
    plain += line + "\n";
    twins += EscapedKeys(line) + "\n";
  }
  ASSERT_NE(twins, plain);
  const CliResult a = RunCliWith({"--batch"}, plain), b = RunCliWith({"--batch"}, twins);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.err, b.err);
  EXPECT_EQ(a.status, b.status);
  // Not all alike: charts and each kind of refusal among them.
  const std::vector<json> answers = OutputLines(a.out);
  ASSERT_EQ(answers.size(), std::size(lines));
  EXPECT_EQ(answers[0]["entry"]["place"], "กรุงเทพฯ");
  EXPECT_EQ(answers[2]["node"], "mean");
  EXPECT_EQ(answers[3]["transit"]["entry"]["place"], "ก๊ก");
  EXPECT_EQ(answers[4]["error"], "date is missing");
  EXPECT_EQ(answers[6]["error"], "time must be a text");
  EXPECT_EQ(answers[11]["entry"]["date"], "07/01/2567");  // the later of two
  EXPECT_EQ(answers[12]["error"], "unknown key \"aaa\"");
  EXPECT_EQ(answers[13]["error"], "the line is not a JSON object");
  EXPECT_EQ(answers[18]["entry"]["name"], "abส");
}

TEST(Batch, StandsAloneAndAnEmptyInputIsAllCast) {
  for (const auto& extra : std::vector<std::vector<std::string>>{
           BangkokChart, {"--stored", "สมชาย"}, {"--wheel", "w.png"}, {"--transit-date", "07/01/2567"}}) {
    const CliResult r = RunCliWith(Plus({"--batch"}, extra), Bangkok);
    EXPECT_EQ(r.status, 2) << extra.front();
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("--batch"), std::string::npos) << r.err;
  }
  const CliResult empty = RunCliWith({"--batch"}, "\n  \n");
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_TRUE(empty.out.empty());
}

// Worker processes change nothing in the answers: the same bytes in the
// same order, bad lines answered in their places, the same status and
// summary, whatever the number of jobs and however the lines fall to them.
TEST(Batch, JobsGiveByteForByteTheAnswersOfOneJob) {
  std::string input;
  // Enough lines for each worker to get several runs of them.
  for (int i = 0; i < 48; ++i) {
    // Good lines of spread dates, and between them lines that fail in each
    // way: in the reading, in the checks, in the cast itself.
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%d", i % 28 + 1, i % 12 + 1, 2400 + 13 * i);
    input += R"({"date":")" + std::string(date) + R"(","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})" +
             "\n";
    if (i % 3 == 0) input += R"({"date":"31/02/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})" "\n";
    if (i % 4 == 1) input += "not json\n\n";
    if (i % 5 == 2) input += R"({"date":"01/01/9999","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})" "\n";
  }
  input += R"({"name":")" + std::string(MaxBatchLineBytes, 'x') + "\"}\n";
  input += std::string(Bangkok).substr(0, std::string(Bangkok).size() - 1) +
           R"(,"transit_date":"07/01/2567","transit_time":"9.05.07","transit_zone":"7.00H","transit_lat":"18.47N","transit_long":"98.59E"})";
  const CliResult one = RunCliWith({"--batch"}, input);
  ASSERT_EQ(one.status, 1);
  ASSERT_NE(one.out.find("\"error\""), std::string::npos);
  for (const char* jobs : {"2", "3", "0"}) {
    const CliResult many = RunCliWith({"--batch", "--jobs", jobs}, input);
    EXPECT_EQ(many.status, one.status) << "--jobs " << jobs;
    EXPECT_EQ(many.out, one.out) << "--jobs " << jobs;
    EXPECT_EQ(many.err, one.err) << "--jobs " << jobs;
  }
  // More jobs than lines, and no lines at all.
  EXPECT_EQ(RunCliWith({"--batch", "--jobs", "4"}, Bangkok).out, RunCliWith({"--batch"}, Bangkok).out);
  const CliResult empty = RunCliWith({"--batch", "--jobs", "2"}, "\n");
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_TRUE(empty.out.empty());
}

TEST(Batch, JobsGoWithTheBatchAlone) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           Plus(BangkokChart, {"--jobs", "2"}), {"--batch", "--jobs", "-1"}, {"--batch", "--jobs", "two"}}) {
    const CliResult r = RunCliWith(args, Bangkok);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("--jobs"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tavorin::cli::test
