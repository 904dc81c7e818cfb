// SPDX-License-Identifier: AGPL-3.0-or-later
// Display width and columns of UTF-8 text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utf8Text.h"

namespace tavorin {
namespace {

TEST(DisplayWidth, CountsOneCellACharacterAndNoneForThaiMarksAboveAndBelow) {
  const struct {
    const char* text;
    std::size_t width;
  } cases[] = {
      // clang-format off
      {"", 0},
      {"abc", 3},
      {"4.15.30 พ", 9},
      {"วันที่", 3},   // sara i and mai ek above
      {"เกตุ", 3},     // sara u below
      {"กุมภ์", 3},     // sara u below, thanthakhat above
      {"ลัคนา", 4},    // mai han-akat above
      {"พื้นดวง", 5},   // sara ue and mai tho stacked above one letter
      {"น้ำ", 2},       // sara am stands on the line and takes its cell
      {"ฤกษ์", 3},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
}

// A cut counts code points and never breaks a sequence; a byte that
// starts no valid sequence is one character of its own.
TEST(CutToChars, CountsCodePointsAndKeepsSequencesWhole) {
  const struct {
    const char* text;
    std::size_t maxChars;
    const char* cut;
  } cases[] = {
      // clang-format off
      {"", 0, ""},
      {"abc", 3, "abc"},
      {"abcd", 3, "abc"},
      {"กข", 2, "กข"},                  // 6 bytes, 2 characters: whole
      {"กขค", 2, "กข"},
      {"กิ่ง", 2, "กิ"},                 // the tone mark past the cut goes, its base stays
      {"a\xFF\xFE" "b", 3, "a\xFF\xFE"},  // stray bytes, one character each
      {"\xE0\xB8", 2, "\xE0\xB8"},    // a Thai letter cut short: two stray bytes
      {"\xE0\xB8", 1, "\xE0"},
      {"ab\xE0\xB8\x81", 3, "ab\xE0\xB8\x81"},
      {"ab\xE0\xB8\x81", 2, "ab"},
      {"\xC0\xAF", 1, "\xC0"},         // an overlong form is no sequence
      // clang-format on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutToChars(c.text, c.maxChars), c.cut) << c.text << " " << c.maxChars;
    EXPECT_EQ(CharSlice(c.text, 0, c.maxChars), c.cut) << c.text << " " << c.maxChars;
  }
  EXPECT_EQ(CharCount("a\xFF\xE0\xB8กิ่ง"), 8u);
  EXPECT_EQ(CharSlice("กิ่งก้าน", 4, 3), "ก้า");
  EXPECT_EQ(CharSlice("a\xFF" "bc", 1, 2), "\xFF" "b");
}

TEST(AlignedColumns, LinesUpCellsByDisplayWidthAndTrimsLineEnds) {
  const std::vector<std::vector<std::string>> rows = {
      {"ดาว", "พื้นดวง"},
      {"อาทิตย์", "1.15.00  "},
      {"พุธ", "6.20.15 พ", "x"},
      {},
  };
  // The first column is 5 cells wide (อาทิตย์), the second 9.
  EXPECT_EQ(AlignedColumns(rows),
            "ดาว    พื้นดวง\n"
            "อาทิตย์  1.15.00\n"
            "พุธ     6.20.15 พ  x\n"
            "\n");
  EXPECT_EQ(AlignedColumns({}), "");
}

}  // namespace
}  // namespace tavorin
