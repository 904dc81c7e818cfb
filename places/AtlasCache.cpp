// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AtlasCache.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "AtomicFile.h"
#include "GeonamesLibrary.h"

namespace tavorin {
namespace {

// Raise this whenever Place, the index or the places the atlas reading adds
// to the library's change in a way the probes of FormsProbe cannot see.
constexpr std::uint32_t FormatVersion = 2;
constexpr char Magic[8] = {'T', 'A', 'V', 'A', 'T', 'L', 'A', 'S'};
// More places than any atlas holds: a count beyond it is damage.
constexpr std::uint32_t MostPlaces = 10'000'000;
// The largest cache file of the format, far beyond what the library's atlas
// makes (a few megabytes): a bigger file is damage, not read but made anew.
constexpr std::uint64_t MostCacheBytes = std::uint64_t{256} << 20;

std::string FileStamp(const char* what, const std::string& path) {
  struct stat st {};
  std::string s = what;
  s += '=';
  s += path;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return s + " absent\n";
  s += ' ' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
       std::to_string(st.st_mtim.tv_nsec) + '\n';
  return s;
}

// The forms this program gives a place, on a few probes: a change to the
// folding or to the coordinate texts changes the stamp.
std::string FormsProbe() {
  std::string s = "forms=";
  s += FoldForSearch("São Paulo-Ángeles Łódź O'Higgins Ṣ ÀÉÎÕÜ");
  s += '|' + LatitudeText(-33.4569) + '|' + LongitudeText(-70.6483) + '|' + LatitudeText(0.00001);
  s += '\n';
  return s;
}

// A check of the body against damage (not against intent): eight bytes a
// step, multiplied and mixed, the tail bytes one by one.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    h = (h ^ w) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3ull;
  return h;
}

class Writer {
 public:
  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U32(std::uint32_t v) { Raw(&v, sizeof v); }
  void U64(std::uint64_t v) { Raw(&v, sizeof v); }
  void F64(double v) { Raw(&v, sizeof v); }
  void Text(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    out_.append(s);
  }
  std::string& Bytes() { return out_; }

 private:
  void Raw(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
  std::string out_;
};

// Reads what Writer wrote; any read past the end marks the whole reading
// failed and gives zeros.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ == in_.size(); }
  std::uint8_t U8() {
    std::uint8_t v = 0;
    Raw(&v, sizeof v);
    return v;
  }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    Raw(&v, sizeof v);
    return v;
  }
  std::uint64_t U64() {
    std::uint64_t v = 0;
    Raw(&v, sizeof v);
    return v;
  }
  double F64() {
    double v = 0;
    Raw(&v, sizeof v);
    return v;
  }
  std::string_view Span(std::size_t n) {
    if (!ok_ || n > in_.size() - at_) {
      ok_ = false;
      return {};
    }
    const std::string_view s = in_.substr(at_, n);
    at_ += n;
    return s;
  }
  void Text(std::string& s) {
    const std::uint32_t n = U32();
    s.assign(Span(n));
  }

 private:
  void Raw(void* p, std::size_t n) {
    const std::string_view s = Span(n);
    if (ok_) std::memcpy(p, s.data(), n);
  }
  std::string_view in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::string AtlasCacheBody(const IndexedAtlas& atlas) {
  Writer w;
  w.U32(static_cast<std::uint32_t>(atlas.Places.size()));
  for (const Place& p : atlas.Places) {
    for (const std::string* s : {&p.Name, &p.ThaiName, &p.Region, &p.Country, &p.CountryCode, &p.ZoneName,
                                 &p.ZoneText, &p.LatText, &p.LongText})
      w.Text(*s);
    w.F64(p.Latitude);
    w.F64(p.Longitude);
    w.U32(p.Population);
    w.U8(p.FromCityList ? 1 : 0);
  }
  w.U32(static_cast<std::uint32_t>(atlas.Index.size()));
  for (const AtlasEntry& e : atlas.Index) {
    w.U32(static_cast<std::uint32_t>(e.Index));
    w.Text(e.Folded);
    w.Text(e.FoldedThai);
  }
  return std::move(w.Bytes());
}

std::optional<IndexedAtlas> ParseAtlasCacheBody(std::string_view body) {
  Reader r(body);
  IndexedAtlas atlas;
  const std::uint32_t places = r.U32();
  // Each place takes at least its fixed-size fields: a count the body
  // cannot hold is damage, found before anything is reserved.
  if (!r.Ok() || places > MostPlaces || places > body.size() / (9 * 4 + 8 + 8 + 4 + 1)) return std::nullopt;
  atlas.Places.resize(places);
  for (Place& p : atlas.Places) {
    for (std::string* s : {&p.Name, &p.ThaiName, &p.Region, &p.Country, &p.CountryCode, &p.ZoneName, &p.ZoneText,
                           &p.LatText, &p.LongText})
      r.Text(*s);
    p.Latitude = r.F64();
    p.Longitude = r.F64();
    p.Population = r.U32();
    const std::uint8_t list = r.U8();
    if (!r.Ok() || list > 1) return std::nullopt;
    p.FromCityList = list == 1;
  }
  const std::uint32_t entries = r.U32();
  if (!r.Ok() || entries != places) return std::nullopt;
  atlas.Index.resize(entries);
  std::vector<bool> seen(places, false);
  for (AtlasEntry& e : atlas.Index) {
    const std::uint32_t i = r.U32();
    r.Text(e.Folded);
    r.Text(e.FoldedThai);
    if (!r.Ok() || i >= places || seen[i]) return std::nullopt;
    seen[i] = true;
    e.Index = i;
  }
  if (!r.AtEnd()) return std::nullopt;
  return atlas;
}

std::string AtlasSourceStamp(const std::string& thaiCatalogue) {
  const std::string library = GeonamesLibraryPath();
  return "version=" + std::to_string(FormatVersion) + '\n' + FileStamp("library", library) +
         FileStamp("catalogue", thaiCatalogue) + FormsProbe();
}

std::string DefaultAtlasCachePath() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // By the XDG base-directory rules a relative path is ignored.
  if (cache != nullptr && cache[0] == '/') return std::string(cache) + "/tavorin/atlas.cache";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/tavorin/atlas.cache";
  return {};
}

std::optional<IndexedAtlas> ReadAtlasCache(const std::string& path, std::string_view stamp) {
  if (path.empty()) return std::nullopt;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > MostCacheBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || in.peek() != EOF) return std::nullopt;
  Reader r(bytes);
  const std::string_view magic = r.Span(sizeof Magic);
  if (!r.Ok() || magic != std::string_view(Magic, sizeof Magic) || r.U32() != FormatVersion) return std::nullopt;
  const std::uint32_t stampSize = r.U32();
  if (r.Span(stampSize) != stamp || !r.Ok()) return std::nullopt;
  const std::uint64_t bodySize = r.U64();
  const std::string_view body = r.Span(bodySize);
  const std::uint64_t sum = r.U64();
  if (!r.Ok() || !r.AtEnd() || sum != Checksum(body)) return std::nullopt;
  return ParseAtlasCacheBody(body);
}

void WriteAtlasCache(const std::string& path, std::string_view stamp, const IndexedAtlas& atlas) {
  const std::string body = AtlasCacheBody(atlas);
  Writer w;
  w.Bytes().append(Magic, sizeof Magic);
  w.U32(FormatVersion);
  w.Text(stamp);
  w.U64(body.size());
  w.Bytes().append(body);
  w.U64(Checksum(body));
  if (w.Bytes().size() > MostCacheBytes) {
    FailureInfo info;
    info.kind = FailureKind::FileWrite;
    info.file = path;
    info.detail = "the atlas is larger than a cache file holds";
    throw Failure(std::move(info));
  }
  // The folders on the way, private to the user as caches are.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) break;
  }
  // A link at the cache's path is replaced, never written through: the
  // file it points to is not ours to overwrite.
  WriteFileAtomically(path, w.Bytes(), LinkAtPath::Replace);
}

IndexedAtlas LoadAtlasThroughCache(const std::string& cachePath, std::string_view stamp,
                                   const std::function<std::vector<Place>()>& read) {
  if (auto kept = ReadAtlasCache(cachePath, stamp)) return std::move(*kept);
  IndexedAtlas atlas = IndexAtlas(read());
  if (!cachePath.empty()) {
    try {
      WriteAtlasCache(cachePath, stamp, atlas);
    } catch (const Failure&) {
      // Only slower next time.
    }
  }
  return atlas;
}

}  // namespace tavorin
