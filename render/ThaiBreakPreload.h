// SPDX-License-Identifier: AGPL-3.0-or-later
// Qt breaks Thai text into words with libthai, which reads its word
// dictionary (half a megabyte, read a few bytes at a time) the first time
// any Thai text is laid out: at start, the first label sized. This reads it
// on another thread while the application object connects to the display,
// into the same process-wide breaker Qt then uses.
#pragma once

#include <thread>

namespace tavorin {

class ThaiBreakPreload {
 public:
  // Starts reading at once. `library` is the file name dlopen is given; a
  // library that cannot be opened, or has no breaker, leaves Qt to load
  // the dictionary itself, as without the preload.
  explicit ThaiBreakPreload(const char* library = "libthai.so.0");
  ~ThaiBreakPreload();
  ThaiBreakPreload(const ThaiBreakPreload&) = delete;
  ThaiBreakPreload& operator=(const ThaiBreakPreload&) = delete;

  // Waits until the dictionary is read. Call before the first Thai text is
  // laid out: the library makes its shared breaker without a lock. Returns
  // whether the breaker was made here.
  bool Wait();

 private:
  std::thread thread_;
  bool made_ = false;
};

}  // namespace tavorin
