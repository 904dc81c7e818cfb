// SPDX-License-Identifier: AGPL-3.0-or-later
#include "GeonamesLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <string>
#include <type_traits>

#include "Failure.h"

namespace tavorin {

namespace {

std::optional<GeonamesLibrary> OpenGeonames(std::string& why) {
  void* handle = dlopen(GeonamesLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* error = dlerror();
    why = error ? error : "";
    return std::nullopt;
  }
  GeonamesLibrary lib{};
  bool complete = true;
  const auto find = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (function == nullptr && complete) {
      complete = false;
      why = std::string("no function ") + name;
    }
  };
  find(lib.get_n_cities, "geonames_get_n_cities");
  find(lib.get_city, "geonames_get_city");
  find(lib.city_free, "geonames_city_free");
  find(lib.city_get_name, "geonames_city_get_name");
  find(lib.city_get_state, "geonames_city_get_state");
  find(lib.city_get_country_code, "geonames_city_get_country_code");
  find(lib.city_get_country, "geonames_city_get_country");
  find(lib.city_get_timezone, "geonames_city_get_timezone");
  find(lib.city_get_population, "geonames_city_get_population");
  find(lib.city_get_latitude, "geonames_city_get_latitude");
  find(lib.city_get_longitude, "geonames_city_get_longitude");
  // The handle stays open: the functions are used to the end.
  if (!complete) return std::nullopt;
  return lib;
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
