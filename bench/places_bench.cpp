// SPDX-License-Identifier: AGPL-3.0-or-later
// Zone lookup for a date, the atlas search of one keystroke, and the cost
// of reading the atlas (what the first search pays when the atlas was not
// read ahead).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Atlas.h"
#include "AtlasCache.h"
#include "CityList.h"
#include "EntryZone.h"
#include "ZoneHistory.h"

namespace {

using namespace tavorin;

void BM_ZoneAtLocalTime(benchmark::State& state) {
  const char* zones[] = {"Asia/Bangkok", "America/Los_Angeles", "Europe/London", "Asia/Kolkata"};
  int i = 0;
  for (auto _ : state) {
    const LocalDateTime t{1900 + i % 125, 1 + i % 12, 1 + i % 28, i % 24, 30, 0};
    benchmark::DoNotOptimize(ZoneAtLocalTime(zones[i % 4], t));
    ++i;
  }
}
BENCHMARK(BM_ZoneAtLocalTime);

void BM_ZoneForEntry(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ZoneForEntry("America/Los_Angeles", "03/11/2567", " 1.30.00"));
}
BENCHMARK(BM_ZoneForEntry);

PlaceFinder& Finder() {
  static PlaceFinder finder(CityListPlaceList(LoadCityList(DefaultCityListPlaces()).Lines), SystemAtlas());
  return finder;
}

// One keystroke: the whole query so far against every place, the first 50
// matches kept (what the dialog's list shows).
void BM_SearchKeystroke(benchmark::State& state, const char* query) {
  Finder().Search("a", 1);  // read the atlas outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(Finder().Search(query, 50));
}
BENCHMARK_CAPTURE(BM_SearchKeystroke, latin_one_letter, "s");
BENCHMARK_CAPTURE(BM_SearchKeystroke, latin_name, "los angeles");
BENCHMARK_CAPTURE(BM_SearchKeystroke, thai_name, "เชียงใหม่");
BENCHMARK_CAPTURE(BM_SearchKeystroke, no_match, "zzzq");

// Reading every place of the library and indexing it (the library's own
// first opening is paid once per process, in the first iteration).
void BM_ReadAtlas(benchmark::State& state) {
  for (auto _ : state) {
    LazyAtlas atlas([] { return ReadGeonamesAtlas(DefaultGeonamesThaiCatalogue()); });
    atlas.Open();
    benchmark::DoNotOptimize(atlas.Places().size());
  }
}
BENCHMARK(BM_ReadAtlas)->Unit(benchmark::kMillisecond);

// Opening the atlas from its kept copy, as every run after the first does:
// checking the stamp, reading the file and building places and index.
void BM_OpenAtlasFromCache(benchmark::State& state) {
  const std::string path = "/tmp/tavorin-places-bench-atlas.cache";
  const std::string catalogue = DefaultGeonamesThaiCatalogue();
  WriteAtlasCache(path, AtlasSourceStamp(catalogue), IndexAtlas(ReadGeonamesAtlas(catalogue)));
  for (auto _ : state) {
    LazyAtlas atlas(LazyAtlas::IndexedLoader([&] {
      return LoadAtlasThroughCache(path, AtlasSourceStamp(catalogue), [&] { return ReadGeonamesAtlas(catalogue); });
    }));
    atlas.Open();
    benchmark::DoNotOptimize(atlas.Places().size());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenAtlasFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
