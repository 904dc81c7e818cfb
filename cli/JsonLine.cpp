// SPDX-License-Identifier: AGPL-3.0-or-later
#include "JsonLine.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "Utf8Text.h"

namespace tavorin::cli {

JsonLine& JsonLine::Key(std::string_view key) {
  // Keys are the program's own names, plain ASCII: written as they are.
  if (needComma_) Put(',');
  Put('"');
  Put(key);
  Put('"');
  Put(':');
  needComma_ = false;
  return *this;
}

// Plain runs are copied whole and the few characters JSON needs escaped
// are escaped. Text that is not UTF-8 (rare: the entry checks refuse it)
// is handed to the library, which replaces what is broken.
void JsonLine::Escaped(std::string_view text) {
  if (!IsValidUtf8(text)) {
    Put(nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return;
  }
  static constexpr char Hex[] = "0123456789abcdef";
  Put('"');
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    Put(text.data() + plain, i - plain);
    plain = i + 1;
    char* p = Room(6);
    *p++ = '\\';
    switch (c) {
      case '\b': *p++ = 'b'; break;
      case '\t': *p++ = 't'; break;
      case '\n': *p++ = 'n'; break;
      case '\f': *p++ = 'f'; break;
      case '\r': *p++ = 'r'; break;
      case '"': *p++ = '"'; break;
      case '\\': *p++ = '\\'; break;
      default:
        *p++ = 'u';
        *p++ = '0';
        *p++ = '0';
        *p++ = Hex[c >> 4];
        *p++ = Hex[c & 0xF];
    }
    used_ = static_cast<std::size_t>(p - buffer_);
  }
  Put(text.data() + plain, text.size() - plain);
  Put('"');
}

JsonLine& JsonLine::Text(std::string_view text) {
  Separate();
  Escaped(text);
  return Done();
}

JsonLine& JsonLine::Number(double value) {
  Separate();
  if (!std::isfinite(value)) {
    Put("null", 4);
    return Done();
  }
  char* p = Room(MaxNumberChars);
  used_ = static_cast<std::size_t>(nlohmann::detail::to_chars(p, p + MaxNumberChars, value) - buffer_);
  return Done();
}

}  // namespace tavorin::cli
