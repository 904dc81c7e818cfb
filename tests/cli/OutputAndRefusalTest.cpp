// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart with outputs that cannot be written and with inputs given
// by a careless user or a script: every path answers, says what it refused
// in one readable line and exits 2 for bad input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <streambuf>

#include "CliRun.h"
#include "TempFolderTest.h"

namespace tavorin::cli::test {
namespace {
using nlohmann::json;

// An output that takes nothing: a full disk, or a pipe whose reader left.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

CliResult RunWithOutput(std::vector<std::string> args, std::istream& in, std::ostream& out) {
  args.insert(args.begin(), "tavorin-chart");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream err;
  const int status = RunChartCli(static_cast<int>(argv.size()), argv.data(), in, out, err, {});
  return {status, {}, err.str()};
}

class OutputAndRefusalTest : public TempFolderTest {};

TEST_F(OutputAndRefusalTest, AnOutputThatCannotBeWrittenFailsEveryCommand) {
  const std::string store = PathOf("charts.sqlite");
  std::ofstream(PathOf("in.json")) << json{{"format", "tavorin-charts"},
                                           {"version", 1},
                                           {"charts", json::array({{{"name", "สมชาย"},
                                                                    {"date", "05/02/2543"},
                                                                    {"time", "14.05.07"},
                                                                    {"zone", "7.00H"},
                                                                    {"lat", "13.45N"},
                                                                    {"long", "100.30E"},
                                                                    {"place", "กรุงเทพฯ"},
                                                                    {"node", "true"},
                                                                    {"stored_at", "2024-01-07T02:05:07Z"}}})}}
                                          .dump();
  ASSERT_EQ(RunCliWith({"--store", store, "--import", PathOf("in.json")}).status, 0);
  const std::vector<std::vector<std::string>> commands = {
      BangkokChart,
      Plus(BangkokChart, {"--json"}),
      {"--events", "--from", "01/03/2568", "--to", "31/03/2568", "--zone", "7.00H"},
      {"--lagna-table", "--date", "01/03/2568", "--zone", "7.00H", "--lat", "13.45N", "--long", "100.30E", "--json"},
      {"--store", store, "--list"},
      {"--store", store, "--list", "--json"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args.front() + " " + args.back());
    RefusingBuffer full;
    std::ostream out(&full);
    std::istringstream in;
    const CliResult r = RunWithOutput(args, in, out);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tavorin-chart: the output could not be written\n");
  }
}

// Keeps what is written until it is flushed, as a pipe's buffer does.
class HeldOutput : public std::streambuf {
 public:
  HeldOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
  std::string delivered;

 protected:
  int sync() override {
    delivered.append(pbase(), pptr());
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }
  int_type overflow(int_type c) override {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

 private:
  char buffer_[1 << 16];
};

// Hands out one line at a time and notes what had reached the reader of
// the answers each time the next line was asked for. With ends false the
// pieces are handed out as they are, line ends and all.
class LineByLineInput : public std::streambuf {
 public:
  LineByLineInput(std::vector<std::string> lines, const HeldOutput& out, bool ends = true)
      : lines_(std::move(lines)), out_(out), ends_(ends) {}
  std::vector<std::string> seenBeforeLine;

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    seenBeforeLine.push_back(out_.delivered);
    current_ = lines_[next_++] + (ends_ ? "\n" : "");
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  const HeldOutput& out_;
  bool ends_;
  std::size_t next_ = 0;
  std::string current_;
};

// A program that writes one line and waits for its answer once hung on a
// bad line: every answer reaches the pipe before the next line is read.
TEST_F(OutputAndRefusalTest, EveryBatchAnswerIsFlushedBeforeTheNextLineIsRead) {
  HeldOutput held;
  std::ostream out(&held);
  LineByLineInput lines({"not json",
                         R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})",
                         R"({"date":"31/02/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})",
                         "last"},
                        held);
  std::istream in(&lines);
  RunWithOutput({"--batch"}, in, out);
  ASSERT_EQ(lines.seenBeforeLine.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(std::count(lines.seenBeforeLine[i].begin(), lines.seenBeforeLine[i].end(), '\n'),
              static_cast<std::ptrdiff_t>(i))
        << "before line " << i + 1;
  EXPECT_NE(lines.seenBeforeLine[1].find(R"({"line":1,"error")"), std::string::npos);
  EXPECT_NE(lines.seenBeforeLine[2].find(R"("entry")"), std::string::npos);
}

// The answers are written out in blocks while more input is at hand; one
// whose next line has come only in part is still waited for with every
// answer before it delivered.
TEST_F(OutputAndRefusalTest, BatchAnswersAreDeliveredBeforeAPartLineIsWaitedFor) {
  const std::string good = R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})";
  HeldOutput held;
  std::ostream out(&held);
  LineByLineInput pieces({good + "\n" + good + "\n" + good.substr(0, 30), good.substr(30) + "\n" + good.substr(0, 1),
                          good.substr(1) + "\n"},
                         held, false);
  std::istream in(&pieces);
  RunWithOutput({"--batch"}, in, out);
  ASSERT_EQ(pieces.seenBeforeLine.size(), 3u);
  const std::size_t answered[] = {0, 2, 3};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(static_cast<std::size_t>(std::count(pieces.seenBeforeLine[i].begin(), pieces.seenBeforeLine[i].end(), '\n')),
              answered[i])
        << "before piece " << i + 1;
  EXPECT_EQ(std::count(held.delivered.begin(), held.delivered.end(), '\n'), 4);
}

// Keeps what is flushed, for another thread to wait for.
class SharedOutput : public HeldOutput {
 public:
  // Waits until that many answers have been delivered; false when they
  // have not come within the time.
  bool WaitForAnswers(std::ptrdiff_t answers, std::chrono::seconds time) {
    std::unique_lock lock(mutex_);
    return delivered_.wait_for(lock, time,
                               [&] { return std::count(delivered.begin(), delivered.end(), '\n') >= answers; });
  }
  std::string Text() {
    const std::lock_guard lock(mutex_);
    return delivered;
  }

 protected:
  int sync() override {
    {
      const std::lock_guard lock(mutex_);
      HeldOutput::sync();
    }
    delivered_.notify_all();
    return 0;
  }

 private:
  std::mutex mutex_;
  std::condition_variable delivered_;
};

// A caller that writes a line and waits for its answer before the next:
// gives line i once i answers have been delivered, or after a while without
// them, noting the line.
class WaitingInput : public std::streambuf {
 public:
  WaitingInput(std::vector<std::string> lines, SharedOutput& out) : lines_(std::move(lines)), out_(out) {}
  std::vector<std::size_t> notAnsweredBefore;

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    if (!out_.WaitForAnswers(static_cast<std::ptrdiff_t>(next_), std::chrono::seconds(20)))
      notAnsweredBefore.push_back(next_ + 1);
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  SharedOutput& out_;
  std::size_t next_ = 0;
  std::string current_;
};

// Worker processes hand the answers on as a single job does: a caller that
// waits for each answer before writing the next line gets every one.
TEST_F(OutputAndRefusalTest, WithJobsEveryAnswerComesBeforeTheNextLineIsWaitedFor) {
  const std::vector<std::string> lines = {
      R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})", "not json",
      R"({"date":"31/02/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})",
      R"({"date":"08/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})",
      R"({"date":"09/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})"};
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  const std::string expected = RunCliWith({"--batch"}, all).out;
  for (const char* jobs : {"2", "3"}) {
    SCOPED_TRACE(jobs);
    SharedOutput shared;
    std::ostream out(&shared);
    WaitingInput waiting(lines, shared);
    std::istream in(&waiting);
    const CliResult r = RunWithOutput({"--batch", "--jobs", jobs}, in, out);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(waiting.notAnsweredBefore, std::vector<std::size_t>{}) << "lines given with answers missing";
    EXPECT_EQ(shared.Text(), expected);
  }
}

// One answer per line of the batch, parsed.
std::vector<json> BatchAnswers(const std::string& input) {
  const CliResult r = RunCliWith({"--batch"}, input);
  std::vector<json> answers;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  return answers;
}

// A name or place over 30 characters was cut by the batch and refused by
// the single cast: both refuse it now, naming the same field. 31 Thai
// characters of which one is a mark over its base: 31 code points.
TEST_F(OutputAndRefusalTest, ALongNameIsRefusedOnEveryPath) {
  const std::string longText = "กรุงเทพมหานครอมรรัตนโกสินทร์มหิ";
  const json natal = {{"date", "07/01/2567"}, {"time", "9.05.07"},   {"zone", "7.00H"},
                      {"lat", "13.45N"},      {"long", "100.30E"}};
  const json transit = {{"transit_date", "07/01/2567"}, {"transit_time", "9.05.07"}, {"transit_zone", "7.00H"},
                        {"transit_lat", "13.45N"},      {"transit_long", "100.30E"}};
  const std::vector<std::string> transitArgs = {"--transit-date", "07/01/2567", "--transit-time", "9.05.07",
                                                "--transit-zone", "7.00H",      "--transit-lat",  "13.45N",
                                                "--transit-long", "100.30E"};
  for (const std::string key : {"name", "place", "transit_name", "transit_place"}) {
    SCOPED_TRACE(key);
    std::string option = "--" + key;
    std::replace(option.begin(), option.end(), '_', '-');
    const CliResult single = RunCliWith(Plus(Plus(BangkokChart, transitArgs), {option, longText}));
    EXPECT_EQ(single.status, 2);
    EXPECT_NE(single.err.find(option + ": "), std::string::npos) << single.err;

    json line = natal;
    line.update(transit);
    line[key] = longText;
    const auto answers = BatchAnswers(line.dump() + "\n");
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].contains("error")) << answers[0];
    EXPECT_EQ(answers[0]["error"].get<std::string>().rfind(key + ": ", 0), 0u) << answers[0];
  }
}

// The parser takes a NUL byte for the end of the text: what follows it
// was once never looked at.
TEST_F(OutputAndRefusalTest, ABatchLineWithANulByteIsRefusedWhole) {
  const std::string good = R"({"date":"07/01/2567","time":"9.05.07","zone":"7.00H","lat":"13.45N","long":"100.30E"})";
  for (const std::string& line : {good + std::string(1, '\0') + "garbage", good.substr(0, 20) + '\0' + good.substr(20)}) {
    const auto answers = BatchAnswers(line + "\n" + good + "\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], (json{{"line", 1}, {"error", "the line holds a NUL byte"}}));
    EXPECT_TRUE(answers[1].contains("entry"));
  }
}

// What the user typed comes back quoted, cut and with its control
// characters escaped, never raw: an escape sequence would drive the
// terminal, and 100 kB of text is no message.
TEST_F(OutputAndRefusalTest, EchoedInputIsQuotedAndCut) {
  const std::string hostile = "\x1b[2J\xff" + std::string(100000, 'x');
  const std::vector<std::vector<std::string>> commands = {
      {"--city", hostile, "--date", "07/01/2567", "--time", "9.05.07"},
      {"--tz", hostile, "--date", "07/01/2567", "--time", "9.05.07", "--lat", "13.45N", "--long", "100.30E"},
      {"--city", "Bangkok", "--country", hostile, "--date", "07/01/2567", "--time", "9.05.07"},
      {"--store", PathOf("charts.sqlite"), "--delete", hostile},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0] + " " + args[2]);
    const CliResult r = RunCliWith(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_LT(r.err.size(), 400u) << r.err.substr(0, 400);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.err.find('\xff'), std::string::npos);
    EXPECT_NE(r.err.find("\\x1B[2J"), std::string::npos) << r.err.substr(0, 400);
  }
}

TEST_F(OutputAndRefusalTest, WhatHasNoEffectOrIsNotPlainIsRefusedWithStatus2) {
  std::ofstream(PathOf("not-a-collection.sqlite")) << "these are not the charts you are looking for\n";
  const std::string bad = PathOf("not-a-collection.sqlite");
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      // --scale takes plain decimal digits: "08" is 8, "0x8" and "+8" no number.
      {Plus(BangkokChart, {"--scale", "08"}), 0},
      {Plus(BangkokChart, {"--scale", "0x8"}), 2},
      {Plus(BangkokChart, {"--scale", "+8"}), 2},
      {Plus(BangkokChart, {"--scale", "9"}), 2},
      // Options that would change nothing.
      {Plus(BangkokChart, {"--transit-country", "TH"}), 2},
      {Plus(BangkokChart, {"--transit-later"}), 2},
      {Plus(BangkokChart, {"--later"}), 2},
      {{"--batch", "--later"}, 2},
      {{"--batch", "--tz", "Asia/Bangkok"}, 2},
      {{"--stored", "สมชาย", "--later"}, 2},
      {{"--stored", "สมชาย", "--country", "TH"}, 2},
      // A collection file that is none is bad input like any other.
      {{"--store", bad, "--list"}, 2},
      {{"--store", bad, "--stored", "สมชาย"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 2] + " " + c.args.back());
    const CliResult r = RunCliWith(c.args, "");
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
}

// America/Santiago moved its clocks from 24:00 to 01:00 on 8 September
// 2024 (tzdata, southamerica: "Rule Chile 2023 max - Sep Sun>=2 4:00u
// 1:00 -"), so that day began at 04:00 UT, and ended at 03:00 UT of the
// next day (24:00 at -3:00). The almanac once refused it, naming --time.
TEST_F(OutputAndRefusalTest, ADayWhoseMidnightWasSkippedStartsAtItsFirstInstant) {
  const double dayStart = 2460561.5 + 4.0 / 24, dayEnd = 2460562.5 + 3.0 / 24;  // JD of 2024-09-08 04:00 UT, 09-09 03:00 UT
  const std::vector<std::vector<std::string>> commands = {
      {"--lagna-table", "--date", "08/09/2567", "--tz", "America/Santiago", "--lat", "33.27S", "--long", "70.40W",
       "--json"},
      {"--events", "--from", "08/09/2567", "--to", "08/09/2567", "--tz", "America/Santiago", "--kinds", "moon",
       "--json"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args.front());
    const CliResult r = RunCliWith(args);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const json& e : json::parse(r.out)) {
      EXPECT_GE(e["jd_ut"].get<double>(), dayStart) << e;
      EXPECT_LT(e["jd_ut"].get<double>(), dayEnd) << e;
    }
  }
  const json lagna = json::parse(RunCliWith(commands[0]).out);
  // The ascendant goes round once in a sidereal day: eleven or twelve
  // entries in the 23 hours of this day.
  EXPECT_GE(lagna.size(), 11u);
}

// Local mean times of the zone history beyond -12..+14 hours, from tzdata
// 2026f: "Zone America/Juneau 15:02:19 - LMT 1867 Oct 19" (northamerica)
// and "Zone Asia/Manila -15:56:08 - LMT 1844 Dec 31" (asia). The zone
// text holds whole minutes. A zone typed at that offset stays refused.
TEST_F(OutputAndRefusalTest, HistoricOffsetsBeyondTheTypedRangeAreTaken) {
  const struct {
    std::vector<std::string> args;
    int offset;
    const char* zoneText;
  } cases[] = {
      {{"--tz", "America/Juneau", "--lat", "58.18N", "--long", "134.25W", "--date", "01/06/2403"},
       15 * 3600 + 2 * 60 + 19, "15.02H"},
      {{"--tz", "Asia/Manila", "--lat", "14.35N", "--long", "120.58E", "--date", "01/06/2343"},
       -(15 * 3600 + 56 * 60 + 8), "-15.56H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const CliResult r = RunCliWith(Plus(c.args, {"--time", "12.00.00", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json doc = json::parse(r.out);
    EXPECT_EQ(doc["zone_info"]["offset_seconds"], c.offset);
    EXPECT_EQ(doc["entry"]["zone"], c.zoneText);
    const CliResult typed = RunCliWith({"--zone", c.zoneText, "--lat", c.args[3], "--long", c.args[5], "--date",
                                        c.args[7], "--time", "12.00.00"});
    EXPECT_EQ(typed.status, 2);
    EXPECT_NE(typed.err.find("--zone"), std::string::npos) << typed.err;
  }
}

}  // namespace
}  // namespace tavorin::cli::test
