// SPDX-License-Identifier: AGPL-3.0-or-later
// Places of the world: the city list (CityTown.dat, the Thai provinces) and
// the world atlas (the GeoNames places of 15,000 people or more that the
// system's geonames library holds, with Thai names from its catalogue),
// searched as one types.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Failure.h"

namespace tavorin {

struct Place {
  std::string Name{};         // the list's name, or the atlas's (Latin letters)
  std::string ThaiName{};     // the atlas's Thai name; empty when it has none
  std::string Region{};       // state or province; empty for list places
  std::string Country{};      // the country's name as its source writes it
  std::string CountryCode{};  // ISO 3166 ("TH"); "TH" for the Thai provinces
  std::string ZoneName{};     // IANA name; empty for a list line of its own fixed zone
  std::string ZoneText{};     // a list line's zone text ("7.00H"); empty for atlas places
  std::string LatText{};      // "18.47N"
  std::string LongText{};     // "98.59E"
  double Latitude = 0;        // degrees, north positive
  double Longitude = 0;       // degrees, east positive
  std::uint32_t Population = 0;
  bool FromCityList = false;
  friend bool operator==(const Place&, const Place&) = default;
};

// "18.47N", "118.15W": whole degrees, minutes rounded, the letter.
std::string LatitudeText(double degrees);
std::string LongitudeText(double degrees);

// The search form of a text: ASCII letters in lower case, Latin letters
// with accents as their base letter ("São" -> "sao", "Ángeles" ->
// "angeles", "Łódź" -> "lodz"), "-" and "'" as blanks, runs of blanks as
// one; Thai and other letters as they are.
std::string FoldForSearch(std::string_view text);

// True when the folded query is the start of the folded name or of one of
// its words.
bool NameMatches(std::string_view foldedName, std::string_view foldedQuery);

// The Thai provinces of the city list as places: the lines of country
// "ไทย" keep Thailand's clock, Asia/Bangkok; any other line keeps its own
// zone text. Lines that are not of the five fields' forms are left out.
std::vector<Place> CityListPlaceList(const std::vector<std::string>& lines);

// Reads the system's geonames library: every place with its Thai name from
// the catalogue at thaiCatalogue (a gettext .mo file keyed by GeoNames id;
// no Thai names when it cannot be read), and the few sizeable places the
// library leaves out (Singapore, Macau). Throws Failure (AtlasUnavailable)
// when the library holds no places.
// Records are read straight from their stored form; Unpacked asks the
// library to unpack each one instead (slower; the same places).
enum class AtlasReading { Direct, Unpacked };
std::vector<Place> ReadGeonamesAtlas(const std::string& thaiCatalogue,
                                     AtlasReading reading = AtlasReading::Direct);
// The installed Thai catalogue of the geonames library.
std::string DefaultGeonamesThaiCatalogue();

// A gettext catalogue (.mo) as id -> text pairs; empty when it cannot be
// read or is not a catalogue.
std::vector<std::pair<std::string, std::string>> ReadMoCatalogue(const std::string& path);

// A place's search forms (FoldForSearch of its name and Thai name) and its
// position among the places.
struct AtlasEntry {
  std::string Folded;
  std::string FoldedThai;
  std::size_t Index;
  friend bool operator==(const AtlasEntry&, const AtlasEntry&) = default;
};

// The atlas as it is searched: the places in the order read, and the index
// of their search forms in order of population, largest first.
struct IndexedAtlas {
  std::vector<Place> Places;
  std::vector<AtlasEntry> Index;
};
IndexedAtlas IndexAtlas(std::vector<Place> places);

// The world atlas, read at the first use that needs it and not before; a
// failure to read it is kept and reported at every use.
class LazyAtlas {
 public:
  using Loader = std::function<std::vector<Place>()>;
  using IndexedLoader = std::function<IndexedAtlas()>;
  explicit LazyAtlas(Loader loader);
  explicit LazyAtlas(IndexedLoader loader);
  ~LazyAtlas();
  LazyAtlas(const LazyAtlas&) = delete;
  LazyAtlas& operator=(const LazyAtlas&) = delete;

  using Entry = AtlasEntry;
  // Reads the atlas when it has not been read. The places stay in the
  // order read; the index holds their search forms in order of population,
  // largest first, each naming its place.
  void Open();
  // Starts reading the atlas on a thread of its own, so that a search
  // that comes later finds it read (a search that comes earlier waits for
  // it). Does nothing when the atlas has been read or is being read.
  void OpenAhead();
  bool Opened() const;
  const std::vector<Place>& Places() const { return places_; }
  const std::vector<Entry>& Index() const { return index_; }
  const std::optional<FailureInfo>& Failure() const { return failure_; }

 private:
  IndexedLoader loader_;
  mutable std::mutex mutex_;
  bool opened_ = false;
  std::vector<Place> places_;
  std::vector<Entry> index_;
  std::optional<FailureInfo> failure_;
  std::thread ahead_;
  std::mutex aheadMutex_;
};

// The system's atlas (ReadGeonamesAtlas with the installed Thai
// catalogue), one for the whole program; nothing is read until it is used.
// It is read through the atlas cache (AtlasCache.h) in the user's cache
// folder.
std::shared_ptr<LazyAtlas> SystemAtlas();

// Searches the city list first (in its own order), then the atlas by
// population, largest first. An atlas place with the clock of a list place
// found and within a quarter of a degree of it is the same place and is
// left out.
class PlaceFinder {
 public:
  PlaceFinder(std::vector<Place> cityList, std::shared_ptr<LazyAtlas> atlas);

  struct Result {
    std::vector<Place> Places;
    std::optional<FailureInfo> AtlasFailure;
  };
  // Places whose name or Thai name matches the query (NameMatches), at
  // most limit of them, only those of countryCode when it is not empty
  // (case-insensitive). A query that folds to nothing finds nothing.
  Result Search(std::string_view query, std::size_t limit, std::string_view countryCode = {}) const;
  // The places whose folded name or Thai name is the folded query itself.
  Result Exact(std::string_view query, std::string_view countryCode = {}) const;

 private:
  Result Find(std::string_view query, std::size_t limit, std::string_view countryCode, bool exact) const;
  std::vector<Place> list_;
  std::vector<LazyAtlas::Entry> listIndex_;
  std::shared_ptr<LazyAtlas> atlas_;
};

}  // namespace tavorin
