// SPDX-License-Identifier: AGPL-3.0-or-later
// The system's geonames library, opened when the atlas is first read
// rather than when the program starts: it brings GIO and half a dozen
// libraries with it that nothing else here uses.
#pragma once

#include <geonames.h>

#include <string>

namespace tavorin {

struct GeonamesLibrary {
  decltype(&geonames_get_n_cities) get_n_cities;
  decltype(&geonames_get_city) get_city;
  decltype(&geonames_city_free) city_free;
  decltype(&geonames_city_get_name) city_get_name;
  decltype(&geonames_city_get_state) city_get_state;
  decltype(&geonames_city_get_country_code) city_get_country_code;
  decltype(&geonames_city_get_country) city_get_country;
  decltype(&geonames_city_get_timezone) city_get_timezone;
  decltype(&geonames_city_get_population) city_get_population;
  decltype(&geonames_city_get_latitude) city_get_latitude;
  decltype(&geonames_city_get_longitude) city_get_longitude;
};

// The file opened: the library's name with its ABI version.
inline constexpr const char* GeonamesLibraryFile = "libgeonames.so.0";

// The library's functions, opened on the first call and kept to the end
// of the process. Throws Failure (AtlasUnavailable, AtlasLibraryMissing)
// when the library or one of its functions cannot be found.
const GeonamesLibrary& Geonames();

// The path of the library file opened, or an empty text when it cannot be
// opened.
std::string GeonamesLibraryPath();

}  // namespace tavorin
