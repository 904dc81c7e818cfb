// SPDX-License-Identifier: AGPL-3.0-or-later
// Compact JSON written straight into a string, byte for byte as the JSON
// library's dump() writes the same values: its number forms, its escapes,
// invalid UTF-8 replaced. The caller gives an object's keys in the
// library's (sorted) order. Used where building the library's tree for
// every chart would cost more than casting it (the batch).
//
// The pieces are gathered in a small buffer of the writer's own and
// appended to the string a block at a time: the string holds everything
// written once the outermost object or array is closed, after a value
// written outside any, and when the writer goes.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace tavorin::cli {

class JsonLine {
 public:
  explicit JsonLine(std::string& out) : out_(out) {}
  ~JsonLine() { Flush(); }
  JsonLine(const JsonLine&) = delete;
  JsonLine& operator=(const JsonLine&) = delete;

  JsonLine& Open() { return Opening('{'); }
  JsonLine& Close() { return Closing('}'); }
  JsonLine& OpenArray() { return Opening('['); }
  JsonLine& CloseArray() { return Closing(']'); }

  // A plain ASCII name that needs no escape. A literal's length is known
  // here, so its bytes are copied as one block of fixed size.
  template <std::size_t N>
  JsonLine& Key(const char (&key)[N]) {
    static_assert(N + 3 <= BufferSize);
    char* p = Room(N + 3);
    if (needComma_) *p++ = ',';
    *p++ = '"';
    std::memcpy(p, key, N - 1);
    p += N - 1;
    *p++ = '"';
    *p++ = ':';
    used_ = static_cast<std::size_t>(p - buffer_);
    needComma_ = false;
    return *this;
  }
  JsonLine& Key(std::string_view key);

  JsonLine& Text(std::string_view text);
  // A text of the program's own vocabulary (names, labels, marks, digits):
  // valid UTF-8 with nothing JSON escapes, written as it is without the
  // scan Text makes. Never for a text that came from outside.
  JsonLine& Word(std::string_view word) {
    Separate();
    Put('"');
    Put(word);
    Put('"');
    return Done();
  }
  JsonLine& Int(long long value) {
    Separate();
    char* p = Room(MaxIntChars);
    // Most are indices, signs and counts below 100.
    if (value >= 0 && value < 10) {
      *p++ = static_cast<char>('0' + value);
    } else if (value >= 10 && value < 100) {
      *p++ = static_cast<char>('0' + value / 10);
      *p++ = static_cast<char>('0' + value % 10);
    } else {
      p = std::to_chars(p, p + MaxIntChars, value).ptr;
    }
    used_ = static_cast<std::size_t>(p - buffer_);
    return Done();
  }
  JsonLine& Number(double value);
  JsonLine& Bool(bool value) {
    Separate();
    if (value)
      Put("true", 4);
    else
      Put("false", 5);
    return Done();
  }
  JsonLine& Null() {
    Separate();
    Put("null", 4);
    return Done();
  }

 private:
  static constexpr std::size_t BufferSize = 1024;
  static constexpr std::size_t MaxIntChars = 20;     // "-9223372036854775808"
  static constexpr std::size_t MaxNumberChars = 64;  // what the library's own writer keeps room for

  // Room for n more bytes in the buffer (n <= BufferSize), appending what
  // it holds to the string first when it is short of that.
  char* Room(std::size_t n) {
    if (BufferSize - used_ < n) Flush();
    return buffer_ + used_;
  }
  void Flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }
  void Put(char c) { *Room(1) = c, ++used_; }
  void Put(const char* text, std::size_t size) {
    if (size > BufferSize) {
      Flush();
      out_.append(text, size);
      return;
    }
    std::memcpy(Room(size), text, size);
    used_ += size;
  }
  void Put(std::string_view text) { Put(text.data(), text.size()); }
  void Separate() {
    if (needComma_) Put(',');
    needComma_ = true;
  }
  JsonLine& Opening(char c) {
    Separate();
    Put(c);
    ++depth_;
    needComma_ = false;
    return *this;
  }
  JsonLine& Closing(char c) {
    Put(c);
    --depth_;
    needComma_ = true;
    return Done();
  }
  // A value is complete: outside every object and array, the string gets it.
  JsonLine& Done() {
    if (depth_ == 0) Flush();
    return *this;
  }
  void Escaped(std::string_view text);

  std::string& out_;
  char buffer_[BufferSize];
  std::size_t used_ = 0;
  int depth_ = 0;
  bool needComma_ = false;
};

}  // namespace tavorin::cli
