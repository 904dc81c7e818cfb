// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ThaiBreakPreload.h"

#include <cstddef>
#include <system_error>

#include "RunTimeLibrary.h"

namespace tavorin {

namespace {

// int th_brk_find_breaks(ThBrk* brk, const thchar_t* s, int pos[], size_t n)
// With no breaker given, it uses (and on first use makes) the shared one
// with the default dictionary: the one Qt's word breaking calls for.
using FindBreaks = int (*)(void*, const unsigned char*, int*, std::size_t);

bool MakeSharedBreaker(const char* library) {
  // Kept open: Qt opens the same library and keeps using the breaker.
  RunTimeLibrary thai(library);
  FindBreaks find = nullptr;
  thai.Find(find, "th_brk_find_breaks");
  if (!thai.Complete()) return false;
  // "สวัสดี" in TIS-620, libthai's own encoding.
  static const unsigned char text[] = {0xca, 0xc7, 0xd1, 0xca, 0xb4, 0xd5, 0};
  int breaks[8];
  return find(nullptr, text, breaks, 8) >= 0;
}

}  // namespace

ThaiBreakPreload::ThaiBreakPreload(const char* library) {
  try {
    thread_ = std::thread([this, library] { made_ = MakeSharedBreaker(library); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the dictionary when it first needs it.
  }
}

ThaiBreakPreload::~ThaiBreakPreload() { Wait(); }

bool ThaiBreakPreload::Wait() {
  if (thread_.joinable()) thread_.join();
  return made_;
}

}  // namespace tavorin
