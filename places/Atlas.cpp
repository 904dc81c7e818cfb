// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Atlas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "AtlasCache.h"
#include "CityList.h"
#include "CityListWriter.h"
#include "GeonamesLibrary.h"

#ifndef TAVORIN_LOCALE_DIR
#define TAVORIN_LOCALE_DIR "/usr/share/locale"
#endif

namespace tavorin {
namespace {

std::string DegreesText(double degrees, char positive, char negative) {
  const long minutes = std::lround(std::fabs(degrees) * 60.0);
  // Written by hand: this runs for every place of the atlas as it opens.
  char text[24];
  char* end = std::to_chars(text, text + 16, minutes / 60).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + minutes % 60 / 10);
  *end++ = static_cast<char>('0' + minutes % 10);
  *end++ = degrees < 0 && minutes > 0 ? negative : positive;
  return std::string(text, end);
}

// Base letters of U+00C0..U+017F; '\0' keeps the character as it is.
constexpr char LatinBase[] =
    "aaaaaaaceeeeiiii" "dnooooo\0ouuuuyts"   // U+00C0..U+00DF
    "aaaaaaaceeeeiiii" "dnooooo\0ouuuuyty"   // U+00E0..U+00FF
    "aaaaaacccccccc" "dddd" "eeeeeeeeee" "gggggggg" "hhhh" "iiiiiiiiii" "ii" "jj" "kkk" "llllllllll"
    "nnnnnnnnn" "oooooooo" "rrrrrr" "ssssssss" "tttttt" "uuuuuuuuuuuu" "ww" "yyy" "zzzzzz" "s";
static_assert(sizeof(LatinBase) == 0x180 - 0xC0 + 1);

// Decodes one UTF-8 sequence at s[i]: the code point and its length in
// bytes; advances i. A byte that starts no valid sequence is returned as
// itself.
char32_t NextCodePoint(std::string_view s, std::size_t& i, std::size_t& length) {
  const auto b = static_cast<unsigned char>(s[i]);
  length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (i + length > s.size()) length = 1;
  char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += length;
  return c;
}

void AddFolded(std::string& out, char c) {
  if (c == ' ' && (out.empty() || out.back() == ' ')) return;
  out.push_back(c);
}

bool SameCountry(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::vector<LazyAtlas::Entry> IndexOf(const std::vector<Place>& places) {
  std::vector<LazyAtlas::Entry> index;
  index.reserve(places.size());
  for (std::size_t i = 0; i < places.size(); ++i)
    index.push_back({FoldForSearch(places[i].Name), FoldForSearch(places[i].ThaiName), i});
  return index;
}

std::uint32_t ReadLe32(const std::string& bytes, std::size_t at, bool swap) {
  std::uint32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  if (swap) v = __builtin_bswap32(v);
  return v;
}

// An atlas place that a city list place already found stands for: the
// same clock and within a quarter of a degree (the list's Chiang Mai and
// the atlas's).
bool SameAsListPlace(const Place& p, const std::vector<Place>& found) {
  return std::any_of(found.begin(), found.end(), [&](const Place& q) {
    return q.FromCityList && q.ZoneName == p.ZoneName && std::fabs(q.Latitude - p.Latitude) < 0.25 &&
           std::fabs(q.Longitude - p.Longitude) < 0.25;
  });
}

// Sizeable places the geonames library of Debian 12 leaves out (city
// states it keeps as countries only), from the GeoNames gazetteer
// (geonames.org: Singapore 1880252, Macau 1821274, Gibraltar 2411585).
std::vector<Place> MissingFromTheLibrary() {
  return {
      {.Name = "Singapore", .ThaiName = "สิงคโปร์", .Country = "Singapore", .CountryCode = "SG",
       .ZoneName = "Asia/Singapore", .Latitude = 1.28967, .Longitude = 103.85007, .Population = 3547809},
      {.Name = "Macau", .ThaiName = "มาเก๊า", .Country = "Macao", .CountryCode = "MO", .ZoneName = "Asia/Macau",
       .Latitude = 22.20056, .Longitude = 113.54611, .Population = 520400},
      {.Name = "Gibraltar", .ThaiName = "ยิบรอลตาร์", .Country = "Gibraltar", .CountryCode = "GI",
       .ZoneName = "Europe/Gibraltar", .Latitude = 36.14474, .Longitude = -5.35257, .Population = 26544},
  };
}

// The fields of one city record of the library, read straight from its
// serialised form (the GVariant tuple "(sssssssudd)"), which is many times
// faster than unpacking it with a format string. Members lie in order, each
// at its own alignment; the end of each of the seven strings is one of
// the framing offsets kept at the end of the tuple, the first string's
// last, each offset as wide as the tuple's size needs. Anything that does
// not fit that layout gives nothing, and the caller unpacks it the slow way.
struct CityFields {
  std::string_view Id, Name, StateCode, State, Code, Country, Zone;
  std::uint32_t Population = 0;
  double Latitude = 0, Longitude = 0;
};

std::optional<CityFields> ReadCityRecord(const unsigned char* data, std::size_t size) {
  constexpr int Strings = 7;
  const std::size_t width = size <= 0xFF ? 1 : size <= 0xFFFF ? 2 : 4;
  if (data == nullptr || size < Strings * width + 4 + 8 + 8) return std::nullopt;
  const std::size_t framing = size - Strings * width;
  auto endOf = [&](int k) {  // the end of string k, from its framing offset
    const unsigned char* at = data + size - static_cast<std::size_t>(k + 1) * width;
    std::size_t v = 0;
    for (std::size_t b = 0; b < width; ++b) v |= std::size_t{at[b]} << (8 * b);
    return v;
  };
  std::string_view fields[Strings];
  std::size_t start = 0;
  for (int k = 0; k < Strings; ++k) {
    const std::size_t end = endOf(k);
    if (end <= start || end > framing || data[end - 1] != '\0') return std::nullopt;
    fields[k] = std::string_view(reinterpret_cast<const char*>(data) + start, end - start - 1);
    if (fields[k].find('\0') != std::string_view::npos) return std::nullopt;
    start = end;
  }
  auto align = [](std::size_t at, std::size_t to) { return (at + to - 1) / to * to; };
  const std::size_t population = align(start, 4);
  const std::size_t latitude = align(population + 4, 8);
  const std::size_t longitude = latitude + 8;
  if (longitude + 8 != framing) return std::nullopt;
  CityFields c{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
  std::memcpy(&c.Population, data + population, 4);
  std::memcpy(&c.Latitude, data + latitude, 8);
  std::memcpy(&c.Longitude, data + longitude, 8);
  return c;
}

}  // namespace

std::string LatitudeText(double degrees) { return DegreesText(degrees, 'N', 'S'); }
std::string LongitudeText(double degrees) { return DegreesText(degrees, 'E', 'W'); }

std::string FoldForSearch(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    std::size_t length = 1;
    const char32_t c = NextCodePoint(text, i, length);
    if (c < 0x80) {
      const char a = static_cast<char>(c);
      if (a >= 'A' && a <= 'Z') AddFolded(out, static_cast<char>(a - 'A' + 'a'));
      else if (a == '-' || a == '\'' || a == ' ' || a == '\t' || a == ',' || a == '.') AddFolded(out, ' ');
      else AddFolded(out, a);
    } else if (c >= 0xC0 && c < 0x180 && LatinBase[c - 0xC0] != '\0') {
      AddFolded(out, LatinBase[c - 0xC0]);
    } else if (c == 0x218 || c == 0x219) {
      AddFolded(out, 's');
    } else if (c == 0x21A || c == 0x21B) {
      AddFolded(out, 't');
    } else if (c >= 0x300 && c <= 0x36F) {
      // combining accents of decomposed Latin text
    } else if (c == 0x2018 || c == 0x2019) {
      AddFolded(out, ' ');
    } else {
      out.append(text.substr(at, length));
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool NameMatches(std::string_view name, std::string_view query) {
  if (query.empty()) return false;
  for (std::size_t at = 0;; ++at) {
    if (name.substr(at, query.size()) == query) return true;
    at = name.find(' ', at);
    if (at == std::string_view::npos) return false;
  }
}

std::vector<Place> CityListPlaceList(const std::vector<std::string>& lines) {
  std::vector<Place> places;
  for (const auto& line : lines) {
    const TCityRec r = SplitCityLine(line);
    if (r.CityName.empty() || !IsZoneField(r.CityZone.str()) || !IsLatitudeField(r.CityLat.str()) ||
        !IsLongitudeField(r.CityLong.str()))
      continue;
    // The field checks passed: a number and its letter.
    const std::string& latText = r.CityLat.str();
    const std::string& longText = r.CityLong.str();
    const auto lat = ReadDegreeNumber(std::string_view(latText).substr(0, latText.size() - 1));
    const auto lon = ReadDegreeNumber(std::string_view(longText).substr(0, longText.size() - 1));
    if (!lat || !lon) continue;
    Place p;
    p.Name = r.CityName;
    p.Country = r.CityCountry;
    p.FromCityList = true;
    p.LatText = r.CityLat.str();
    p.LongText = r.CityLong.str();
    p.Latitude = (lat->Whole + lat->Minutes / 60.0) * (p.LatText.back() == 'S' ? -1 : 1);
    p.Longitude = (lon->Whole + lon->Minutes / 60.0) * (p.LongText.back() == 'W' ? -1 : 1);
    if (r.CityCountry == "ไทย") {
      p.CountryCode = "TH";
      p.ZoneName = "Asia/Bangkok";
    } else {
      p.ZoneText = r.CityZone.str();
    }
    places.push_back(std::move(p));
  }
  return places;
}

std::vector<std::pair<std::string, std::string>> ReadMoCatalogue(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::pair<std::string, std::string>> out;
  if (bytes.size() < 28) return out;
  const std::uint32_t magic = ReadLe32(bytes, 0, false);
  const bool swap = magic == 0xde120495u;
  if (!swap && magic != 0x950412deu) return out;
  const std::uint32_t count = ReadLe32(bytes, 8, swap);
  const std::uint32_t ids = ReadLe32(bytes, 12, swap);
  const std::uint32_t texts = ReadLe32(bytes, 16, swap);
  auto field = [&](std::uint32_t table, std::uint32_t k, std::string& s) {
    const std::uint64_t at = std::uint64_t{table} + 8ull * k;
    if (at + 8 > bytes.size()) return false;
    const std::uint32_t length = ReadLe32(bytes, at, swap);
    const std::uint32_t offset = ReadLe32(bytes, at + 4, swap);
    if (std::uint64_t{offset} + length > bytes.size()) return false;
    s.assign(bytes, offset, length);
    return true;
  };
  out.reserve(count);
  for (std::uint32_t k = 0; k < count; ++k) {
    std::string id, text;
    if (!field(ids, k, id) || !field(texts, k, text)) return {};
    if (!id.empty()) out.emplace_back(std::move(id), std::move(text));
  }
  return out;
}

std::string DefaultGeonamesThaiCatalogue() { return TAVORIN_LOCALE_DIR "/th/LC_MESSAGES/geonames.mo"; }

std::vector<Place> ReadGeonamesAtlas(const std::string& thaiCatalogue, AtlasReading reading) {
  const GeonamesLibrary& geonames = Geonames();
  auto thai = ReadMoCatalogue(thaiCatalogue);
  std::sort(thai.begin(), thai.end());
  const int n = geonames.get_n_cities();
  if (n <= 0) {
    FailureInfo info;
    info.kind = FailureKind::AtlasUnavailable;
    info.cause = FailureCause::AtlasEmpty;
    throw tavorin::Failure(std::move(info));
  }
  std::vector<Place> places;
  places.reserve(static_cast<std::size_t>(n));
  // The fast reading is trusted only while it agrees with the library's
  // own unpacking, checked on the first record.
  bool fast = reading == AtlasReading::Direct;
  bool checked = !fast;
  for (int i = 0; i < n; ++i) {
    GeonamesCity* city = geonames.get_city(i);
    if (city == nullptr) continue;
    Place p;
    std::string_view id;
    // The record is (id, name, state code, state, country code, country,
    // zone, population, latitude, longitude). The name is read from the
    // record rather than through geonames_city_get_name, which may give a
    // name translated for the process's locale.
    const bool tuple = std::strcmp(g_variant_get_type_string(city), "(sssssssudd)") == 0;
    std::optional<CityFields> f;
    if (tuple && fast)
      f = ReadCityRecord(static_cast<const unsigned char*>(g_variant_get_data(city)), g_variant_get_size(city));
    if (tuple && (!f || !checked)) {
      const char *cid, *name, *stateCode, *state, *code, *country, *zone;
      guint32 population;
      double lat, lon;
      g_variant_get(city, "(&s&s&s&s&s&s&sudd)", &cid, &name, &stateCode, &state, &code, &country, &zone,
                    &population, &lat, &lon);
      const CityFields slow{cid, name, stateCode, state, code, country, zone, population, lat, lon};
      if (!checked) {
        checked = true;
        fast = f && f->Id == slow.Id && f->Name == slow.Name && f->State == slow.State && f->Code == slow.Code &&
               f->Country == slow.Country && f->Zone == slow.Zone && f->Population == slow.Population &&
               f->Latitude == slow.Latitude && f->Longitude == slow.Longitude;
      }
      f = slow;
    }
    if (f) {
      id = f->Id;
      p.Name = f->Name;
      p.Region = f->State;
      p.CountryCode = f->Code;
      p.Country = f->Country;
      p.ZoneName = f->Zone;
      p.Population = f->Population;
      p.Latitude = f->Latitude;
      p.Longitude = f->Longitude;
      const auto it = std::lower_bound(thai.begin(), thai.end(), id,
                                       [](const auto& entry, std::string_view key) { return entry.first < key; });
      if (it != thai.end() && it->first == id) p.ThaiName = it->second;
    } else {
      p.Name = geonames.city_get_name(city);
      p.Region = geonames.city_get_state(city);
      p.CountryCode = geonames.city_get_country_code(city);
      p.Country = geonames.city_get_country(city);
      p.ZoneName = geonames.city_get_timezone(city);
      p.Population = geonames.city_get_population(city);
      p.Latitude = geonames.city_get_latitude(city);
      p.Longitude = geonames.city_get_longitude(city);
    }
    geonames.city_free(city);
    p.LatText = LatitudeText(p.Latitude);
    p.LongText = LongitudeText(p.Longitude);
    places.push_back(std::move(p));
  }
  for (Place& p : MissingFromTheLibrary()) {
    const bool held = std::any_of(places.begin(), places.end(), [&](const Place& q) {
      return q.CountryCode == p.CountryCode && q.Name == p.Name;
    });
    if (held) continue;
    p.LatText = LatitudeText(p.Latitude);
    p.LongText = LongitudeText(p.Longitude);
    places.push_back(std::move(p));
  }
  return places;
}

IndexedAtlas IndexAtlas(std::vector<Place> places) {
  IndexedAtlas atlas;
  atlas.Places = std::move(places);
  // Only the index is put in order of population: the places, large as
  // they are, are never moved.
  std::vector<std::size_t> order(atlas.Places.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return atlas.Places[a].Population > atlas.Places[b].Population;
  });
  atlas.Index.reserve(order.size());
  for (const std::size_t i : order)
    atlas.Index.push_back({FoldForSearch(atlas.Places[i].Name), FoldForSearch(atlas.Places[i].ThaiName), i});
  return atlas;
}

LazyAtlas::LazyAtlas(Loader loader) : loader_([loader = std::move(loader)] { return IndexAtlas(loader()); }) {}

LazyAtlas::LazyAtlas(IndexedLoader loader) : loader_(std::move(loader)) {}

LazyAtlas::~LazyAtlas() {
  const std::lock_guard lock(aheadMutex_);
  if (ahead_.joinable()) ahead_.join();
}

void LazyAtlas::OpenAhead() {
  const std::lock_guard lock(aheadMutex_);
  if (ahead_.joinable() || Opened()) return;
  ahead_ = std::thread([this] { Open(); });
}

void LazyAtlas::Open() {
  const std::lock_guard lock(mutex_);
  if (opened_) return;
  opened_ = true;
  try {
    IndexedAtlas atlas = loader_();
    places_ = std::move(atlas.Places);
    index_ = std::move(atlas.Index);
  } catch (const tavorin::Failure& f) {
    places_.clear();
    index_.clear();
    failure_ = f.info();
  } catch (const std::exception& e) {
    places_.clear();
    index_.clear();
    FailureInfo info;
    info.kind = FailureKind::AtlasUnavailable;
    info.detail = e.what();
    failure_ = std::move(info);
  }
}

bool LazyAtlas::Opened() const {
  const std::lock_guard lock(mutex_);
  return opened_;
}

std::shared_ptr<LazyAtlas> SystemAtlas() {
  static const auto atlas = std::make_shared<LazyAtlas>(LazyAtlas::IndexedLoader([] {
    const std::string catalogue = DefaultGeonamesThaiCatalogue();
    return LoadAtlasThroughCache(DefaultAtlasCachePath(), AtlasSourceStamp(catalogue),
                                 [&] { return ReadGeonamesAtlas(catalogue); });
  }));
  return atlas;
}

PlaceFinder::PlaceFinder(std::vector<Place> cityList, std::shared_ptr<LazyAtlas> atlas)
    : list_(std::move(cityList)), listIndex_(IndexOf(list_)), atlas_(std::move(atlas)) {}

PlaceFinder::Result PlaceFinder::Search(std::string_view query, std::size_t limit,
                                        std::string_view countryCode) const {
  return Find(query, limit, countryCode, false);
}

PlaceFinder::Result PlaceFinder::Exact(std::string_view query, std::string_view countryCode) const {
  return Find(query, static_cast<std::size_t>(-1), countryCode, true);
}

PlaceFinder::Result PlaceFinder::Find(std::string_view query, std::size_t limit, std::string_view countryCode,
                                      bool exact) const {
  Result result;
  const std::string folded = FoldForSearch(query);
  if (folded.empty() || limit == 0) return result;
  auto collect = [&](const std::vector<Place>& places, const std::vector<LazyAtlas::Entry>& index) {
    for (const auto& e : index) {
      if (result.Places.size() >= limit) return;
      const bool hit = exact ? (e.Folded == folded || e.FoldedThai == folded)
                             : (NameMatches(e.Folded, folded) || NameMatches(e.FoldedThai, folded));
      if (!hit) continue;
      const Place& p = places[e.Index];
      if (!countryCode.empty() && !SameCountry(p.CountryCode, countryCode)) continue;
      if (!p.FromCityList && SameAsListPlace(p, result.Places)) continue;
      result.Places.push_back(p);
    }
  };
  collect(list_, listIndex_);
  if (atlas_) {
    atlas_->Open();
    collect(atlas_->Places(), atlas_->Index());
    result.AtlasFailure = atlas_->Failure();
  }
  return result;
}

}  // namespace tavorin
