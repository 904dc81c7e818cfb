// SPDX-License-Identifier: AGPL-3.0-or-later
// The atlas cache reader: any bytes as the body of a cache file. Whatever
// it accepts is a whole atlas whose index names each place once, and
// writing it again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "AtlasCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavorin;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto atlas = ParseAtlasCacheBody(bytes);
  if (!atlas) return 0;
  if (atlas->Index.size() != atlas->Places.size()) __builtin_trap();
  std::vector<bool> named(atlas->Places.size(), false);
  for (const AtlasEntry& e : atlas->Index) {
    if (e.Index >= named.size() || named[e.Index]) __builtin_trap();
    named[e.Index] = true;
  }
  if (AtlasCacheBody(*atlas) != bytes) __builtin_trap();
  return 0;
}
