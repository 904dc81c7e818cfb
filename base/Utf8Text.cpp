// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Utf8Text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>

namespace tavorin {
namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  std::size_t len = 0;
  char32_t min = 0;
  if (b0 < 0x80) return 1;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  char32_t cp = b0 & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Byte length of one character at i: a valid sequence, or one stray byte.
std::size_t CharLength(std::string_view text, std::size_t i) {
  if (static_cast<unsigned char>(text[i]) < 0x80) return 1;
  const std::size_t len = SequenceLength(text, i);
  return len == 0 ? 1 : len;
}

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

}  // namespace

std::size_t CharCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) ++n;
  return n;
}

std::string CharSlice(std::string_view text, std::size_t from, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < from && i < text.size(); ++n) i += CharLength(text, i);
  std::size_t j = i;
  for (std::size_t n = 0; n < count && j < text.size(); ++n) j += CharLength(text, j);
  return std::string(text.substr(i, j - i));
}

std::string CutToChars(std::string_view text, std::size_t maxChars) {
  // Every character takes a byte at least: a text of no more bytes than
  // that is whole.
  if (text.size() <= maxChars) return std::string(text);
  return CharSlice(text, 0, maxChars);
}

bool IsThaiMarkAboveOrBelow(char32_t c) {
  return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  for (char32_t c : ToUtf32(text))
    if (!IsThaiMarkAboveOrBelow(c)) ++width;
  return width;
}

std::string AlignedColumns(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], DisplayWidth(row[i]));
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size()) line.append(widths[i] + 2 - DisplayWidth(row[i]), ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line;
    text += '\n';
  }
  return text;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t len = SequenceLength(bytes, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = SequenceLength(text, i);
    if (len == 0) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    const auto b0 = static_cast<unsigned char>(text[i]);
    char32_t cp = len == 1 ? b0 : (b0 & (0x7F >> len));
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string ToUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += ToUtf8(c);
  return out;
}

std::string Cp874ToUtf8(std::string_view bytes) {
  std::unique_ptr<void, IconvCloser> cd(iconv_open("UTF-8", "CP874"));
  if (cd.get() == reinterpret_cast<void*>(-1)) {
    cd.release();
    throw std::runtime_error("The code page 874 converter is not available");
  }
  std::string out;
  for (unsigned char b : bytes) {
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      continue;
    }
    char in[1] = {static_cast<char>(b)};
    char buf[8];
    char* inp = in;
    std::size_t inLeft = 1;
    char* outp = buf;
    std::size_t outLeft = sizeof buf;
    if (iconv(static_cast<iconv_t>(cd.get()), &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
    } else {
      out.append(buf, static_cast<std::size_t>(outp - buf));
    }
  }
  return out;
}

bool Utf8ToCp874(std::string_view text, std::string& out, std::string* badChar) {
  std::unique_ptr<void, IconvCloser> cd(iconv_open("CP874", "UTF-8"));
  if (cd.get() == reinterpret_cast<void*>(-1)) {
    cd.release();
    throw std::runtime_error("The code page 874 converter is not available");
  }
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t len = SequenceLength(text, i);
    if (len == 0) {
      if (badChar) *badChar = std::string(text.substr(i, 1));
      return false;
    }
    std::string one(text.substr(i, len));
    char* inp = one.data();
    std::size_t inLeft = one.size();
    char buf[8];
    char* outp = buf;
    std::size_t outLeft = sizeof buf;
    if (iconv(static_cast<iconv_t>(cd.get()), &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) {
      if (badChar) *badChar = one;
      return false;
    }
    out.append(buf, static_cast<std::size_t>(outp - buf));
    i += len;
  }
  return true;
}

}  // namespace tavorin
