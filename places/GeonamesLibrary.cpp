// SPDX-License-Identifier: AGPL-3.0-or-later
#include "GeonamesLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "Failure.h"
#include "RunTimeLibrary.h"

namespace tavorin {

namespace {

std::optional<GeonamesLibrary> OpenGeonames(std::string& why) {
  RunTimeLibrary library(GeonamesLibraryFile);
  GeonamesLibrary lib{};
  library.Find(lib.get_n_cities, "geonames_get_n_cities");
  library.Find(lib.get_city, "geonames_get_city");
  library.Find(lib.city_free, "geonames_city_free");
  library.Find(lib.city_get_name, "geonames_city_get_name");
  library.Find(lib.city_get_state, "geonames_city_get_state");
  library.Find(lib.city_get_country_code, "geonames_city_get_country_code");
  library.Find(lib.city_get_country, "geonames_city_get_country");
  library.Find(lib.city_get_timezone, "geonames_city_get_timezone");
  library.Find(lib.city_get_population, "geonames_city_get_population");
  library.Find(lib.city_get_latitude, "geonames_city_get_latitude");
  library.Find(lib.city_get_longitude, "geonames_city_get_longitude");
  return library.Found(lib, why);
}

}  // namespace

const GeonamesLibrary& Geonames() {
  static std::string why;
  static const std::optional<GeonamesLibrary> lib = OpenGeonames(why);
  if (!lib) {
    FailureInfo info;
    info.kind = FailureKind::AtlasUnavailable;
    info.cause = FailureCause::AtlasLibraryMissing;
    info.file = GeonamesLibraryFile;
    info.detail = why;
    throw Failure(std::move(info));
  }
  return *lib;
}

std::string GeonamesLibraryPath() {
  try {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(Geonames().get_n_cities), &info) != 0 && info.dli_fname != nullptr)
      return info.dli_fname;
  } catch (const Failure&) {
  }
  return {};
}

}  // namespace tavorin
