// SPDX-License-Identifier: AGPL-3.0-or-later
// The compact JSON writer against the JSON library's own dump of the same
// values: escapes, number forms, text that is not UTF-8.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>

#include "Calpl.h"
#include "JsonLine.h"
#include "ThaiCalendar.h"

namespace tavorin::cli {
namespace {

using nlohmann::json;

std::string Dumped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

TEST(JsonLine, TextsAreEscapedAsTheLibraryEscapesThem) {
  const std::string texts[] = {
      "",
      "พระอาทิตย์ ๑",
      "quote \" backslash \\ slash /",
      std::string("controls \b\f\n\r\t \x01\x1f end\x7f", 23),
      std::string("nul \0 inside", 12),
      "\xE0\xB8",              // a Thai letter cut short
      "\xC0\xAF overlong",     // an overlong form of "/"
      "\xED\xA0\x80 surrogate",
      "\xF4\x90\x80\x80 past U+10FFFF",
      "ok \xF0\x9F\x98\x80 four bytes",
  };
  for (const std::string& text : texts) {
    std::string out;
    JsonLine(out).Text(text);
    EXPECT_EQ(out, Dumped(json(text))) << Dumped(json(text));
  }
}

TEST(JsonLine, NumbersTakeTheLibrarysForms) {
  const double numbers[] = {0.0,   -0.0,    1.0,      24.191042906507285, 335.8089570934927, 1e-5,   0.0001,
                            1e15,  1e16,    1e21,     -123456.789,        5e-324,            1e308,  0.1 + 0.2,
                            std::numeric_limits<double>::quiet_NaN(),     std::numeric_limits<double>::infinity()};
  for (double x : numbers) {
    std::string out;
    JsonLine(out).Number(x);
    EXPECT_EQ(out, Dumped(json(x)));
  }
  for (long long n : {0LL, -1LL, 2451545LL, std::numeric_limits<long long>::min()}) {
    std::string out;
    JsonLine(out).Int(n);
    EXPECT_EQ(out, Dumped(json(n)));
  }
}

TEST(JsonLine, NestedObjectsAndArraysTakeTheirCommas) {
  std::string out;
  JsonLine j(out);
  j.Open().Key("a").OpenArray().Int(1).Open().Close().OpenArray().CloseArray().Null().CloseArray();
  j.Key("b").Open().Key("c").Bool(true).Key("d").Bool(false).Close().Close();
  EXPECT_EQ(out, Dumped(json::parse(R"({"a":[1,{},[],null],"b":{"c":true,"d":false}})")));
}

// The writer gathers its output in a buffer of its own: texts longer than
// the buffer, escapes falling on its edge and documents many times its size
// must come out whole and in order.
TEST(JsonLine, LongTextsAndDocumentsComeOutWhole) {
  std::string thai;
  for (int i = 0; i < 700; ++i) thai += "กิ่ง";  // 8,400 bytes
  std::string quotes(3000, '"');
  std::string edge = std::string(1021, 'a') + "\\\n\x01" + std::string(2000, 'b');
  std::string controls;
  for (int i = 0; i < 1500; ++i) controls += static_cast<char>(i % 32);
  const std::string texts[] = {thai, quotes, edge, controls, thai + "\xE0\xB8"};
  for (const std::string& text : texts) {
    for (std::size_t before : {0u, 1u, 1000u, 1023u}) {
      // Something already in the buffer, so that the text starts at
      // different places in it.
      std::string out;
      json expected = json::array();
      {
        JsonLine j(out);
        j.OpenArray();
        if (before > 0) {
          j.Text(std::string(before, 'x'));
          expected.push_back(std::string(before, 'x'));
        }
        j.Text(text).Int(7);
        expected.push_back(text);
        expected.push_back(7);
        j.CloseArray();
      }
      EXPECT_EQ(out, Dumped(expected)) << text.size() << " bytes after " << before;
    }
  }

  std::string out;
  json expected = json::array();
  {
    JsonLine j(out);
    j.OpenArray();
    for (int i = 0; i < 2000; ++i) {
      j.Open().Key("index").Int(i).Key("name").Word("ดาว").Key("place").Number(i / 7.0).Close();
      expected.push_back({{"index", i}, {"name", "ดาว"}, {"place", i / 7.0}});
    }
    j.CloseArray();
  }
  EXPECT_EQ(out, Dumped(expected));
}

// Word writes the program's own vocabulary without looking at it: each of
// its tables must be text the library would write unchanged.
TEST(JsonLine, TheVocabularyWrittenAsWordsNeedsNoEscape) {
  std::vector<std::string> words = {std::string(MotionDirect), std::string(MotionRetrograde)};
  for (int b = 0; b < BodyCount; ++b) {
    words.emplace_back(BodyNames[static_cast<std::size_t>(b)]);
    words.push_back(BodySymbol(b));
    for (int sign = 0; sign < 12; ++sign) words.emplace_back(DignityLabel(b, sign));
  }
  for (const auto* table : {&HouseNames, &AnimalNames}) words.insert(words.end(), table->begin(), table->end());
  for (const auto* table : {&WeekdayNames, &TaksaRoleNames}) words.insert(words.end(), table->begin(), table->end());
  for (const std::string& word : words) {
    std::string out;
    JsonLine(out).Word(word);
    EXPECT_EQ(out, Dumped(word)) << word;
  }
}

}  // namespace
}  // namespace tavorin::cli
