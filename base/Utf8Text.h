// SPDX-License-Identifier: AGPL-3.0-or-later
// UTF-8 text measured in characters (code points). A Thai vowel or tone
// mark is a character of its own, as in the Thai code page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

// Number of code points. A byte that does not start a valid sequence
// counts as one character.
std::size_t CharCount(std::string_view text);
// The first maxChars characters, never a broken sequence. A combining mark
// that stands past the cut is dropped with the rest; its base stays.
std::string CutToChars(std::string_view text, std::size_t maxChars);
// Characters from..from+count-1 (0-based), like CutToChars on a tail.
std::string CharSlice(std::string_view text, std::size_t from, std::size_t count);
// A Thai vowel or tone mark written above or below the letter before it:
// MAI HAN-AKAT, SARA I … PHINTHU, MAITAIKHU … YAMAKKAN.
bool IsThaiMarkAboveOrBelow(char32_t c);
// The width of a text in character cells, for lining texts up in columns:
// one cell a character, none for the Thai vowels and tone marks that stand
// above or below the line.
std::size_t DisplayWidth(std::string_view text);
// Rows of cells as lines of text in columns two cells apart (by
// DisplayWidth), each line ended by "\n" with no blanks at its end.
std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows);

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t ch);

// Decodes a line of a code page 874 file (TIS-620 with the Windows
// additions) to UTF-8. Undefined bytes become U+FFFD.
std::string Cp874ToUtf8(std::string_view bytes);
// Encodes UTF-8 text in code page 874. Returns false and names the first
// character that code page 874 cannot hold in badChar.
bool Utf8ToCp874(std::string_view text, std::string& out, std::string* badChar = nullptr);
// True when the bytes are valid UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);

}  // namespace tavorin
