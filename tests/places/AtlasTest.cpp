// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Atlas.h"
#include "CityList.h"
#include "TempFolderTest.h"

namespace tavorin {
namespace {

TEST(FoldForSearch, CaseAccentsAndPunctuation) {
  struct Case {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Los Angeles", "los angeles"},
      {"Los Ángeles", "los angeles"},
      {"São Paulo", "sao paulo"},
      {"Łódź", "lodz"},
      {"Malmö", "malmo"},
      {"Ho Chi Minh City", "ho chi minh city"},
      {"Saint-Étienne", "saint etienne"},
      {"Xi'an", "xi an"},
      {"  Chiang   Mai ", "chiang mai"},
      {"Bucureşti", "bucuresti"},
      {"Timișoara", "timisoara"},
      {"Sa\xCC\x83o", "sao"},  // decomposed: "a" and a combining tilde
      {"เชียงใหม่", "เชียงใหม่"},  // Thai stays as it is, marks and all
      {"กรุงเทพฯ", "กรุงเทพฯ"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

TEST(NameMatches, StartOfTheNameOrOfAWord) {
  EXPECT_TRUE(NameMatches("east los angeles", "los"));
  EXPECT_TRUE(NameMatches("east los angeles", "east l"));
  EXPECT_TRUE(NameMatches("chiang mai", "mai"));
  EXPECT_FALSE(NameMatches("chiang mai", "ai"));
  EXPECT_FALSE(NameMatches("chiang mai", ""));
  EXPECT_FALSE(NameMatches("mai", "mai chiang"));
}

TEST(DegreesText, RoundsToTheMinute) {
  // Chiang Mai in GeoNames: 18.79038 N, 98.98468 E.
  EXPECT_EQ(LatitudeText(18.79038), "18.47N");
  EXPECT_EQ(LongitudeText(98.98468), "98.59E");
  EXPECT_EQ(LatitudeText(-23.5475), "23.33S");
  EXPECT_EQ(LongitudeText(-118.24368), "118.15W");
  EXPECT_EQ(LongitudeText(-0.001), "0.00E");  // rounds to nothing: no west
  EXPECT_EQ(LatitudeText(59.9999), "60.00N");
}

TEST(CityListPlaceList, ThaiLinesKeepBangkokTimeOthersTheirOwnZone) {
  const std::vector<std::string> lines = {
      "เชียงใหม่,ไทย,7.00H,18.47N,98.59E",
      "",
      "no fields",
      "เวียงจันทน์,ลาว,7.00H,17.58N,102.36E",
      "บัวโนสไอเรส,อาร์เจนตินา,-3.00H,34.36S,58.22W",
  };
  const auto places = CityListPlaceList(lines);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].Name, "เชียงใหม่");
  EXPECT_EQ(places[0].ZoneName, "Asia/Bangkok");
  EXPECT_EQ(places[0].CountryCode, "TH");
  EXPECT_NEAR(places[0].Latitude, 18 + 47 / 60.0, 1e-9);
  EXPECT_EQ(places[1].ZoneName, "");
  EXPECT_EQ(places[1].ZoneText, "7.00H");
  EXPECT_NEAR(places[2].Latitude, -(34 + 36 / 60.0), 1e-9);
  EXPECT_NEAR(places[2].Longitude, -(58 + 22 / 60.0), 1e-9);
  EXPECT_TRUE(places[2].FromCityList);
}

Place AtlasPlace(const char* name, const char* thai, const char* cc, std::uint32_t population) {
  Place p;
  p.Name = name;
  p.ThaiName = thai;
  p.CountryCode = cc;
  p.Population = population;
  p.ZoneName = "Etc/UTC";
  return p;
}

struct CountingLoader {
  int* calls;
  std::vector<Place> places;
  std::vector<Place> operator()() const {
    ++*calls;
    return places;
  }
};

TEST(PlaceFinder, ListFirstThenByPopulationOpeningTheAtlasOnce) {
  int calls = 0;
  auto atlas = std::make_shared<LazyAtlas>(CountingLoader{
      &calls,
      {AtlasPlace("San Marcos", "", "US", 60000), AtlasPlace("San Antonio", "ซานแอนโทนีโอ", "US", 1500000),
       AtlasPlace("San José", "", "CR", 300000), AtlasPlace("Santa Ana", "", "SV", 180000)}});
  const PlaceFinder finder(CityListPlaceList({"สงขลา,ไทย,7.00H,7.12N,100.36E", "San Somewhere,ไทย,7.00H,7.12N,100.36E"}),
                           atlas);
  EXPECT_FALSE(atlas->Opened());  // nothing read before the first search
  const auto found = finder.Search("san", 10);
  EXPECT_EQ(calls, 1);
  std::vector<std::string> names;
  for (const auto& p : found.Places) names.push_back(p.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"San Somewhere", "San Antonio", "San José", "Santa Ana", "San Marcos"}));
  EXPECT_FALSE(found.AtlasFailure.has_value());

  EXPECT_EQ(finder.Search("san", 2).Places.size(), 2u);
  EXPECT_EQ(finder.Search("SAN JOSE", 10).Places.at(0).Name, "San José");
  EXPECT_EQ(finder.Search("ซาน", 10).Places.at(0).Name, "San Antonio");
  EXPECT_EQ(finder.Search("สงขลา", 10).Places.at(0).ZoneName, "Asia/Bangkok");
  const auto costaRica = finder.Search("san", 10, "cr");
  ASSERT_EQ(costaRica.Places.size(), 1u);
  EXPECT_EQ(costaRica.Places[0].Name, "San José");
  EXPECT_EQ(finder.Exact("san jose").Places.size(), 1u);
  EXPECT_TRUE(finder.Exact("san").Places.empty());
  EXPECT_TRUE(finder.Search("  ", 10).Places.empty());
  EXPECT_EQ(calls, 1);  // opened once for all the searches
}

TEST(LazyAtlas, ReadAheadIsReadOnce) {
  int calls = 0;
  auto atlas = std::make_shared<LazyAtlas>(CountingLoader{&calls, {AtlasPlace("Lima", "ลิมา", "PE", 8000000)}});
  atlas->OpenAhead();
  atlas->OpenAhead();
  const PlaceFinder finder({}, atlas);
  EXPECT_EQ(finder.Search("lima", 5).Places.size(), 1u);  // waits for the reading ahead
  EXPECT_EQ(calls, 1);
}

TEST(PlaceFinder, AtlasThatCannotBeOpenedLeavesTheListWorking) {
  auto atlas = std::make_shared<LazyAtlas>([]() -> std::vector<Place> {
    FailureInfo info;
    info.kind = FailureKind::AtlasUnavailable;
    info.detail = "no data";
    throw Failure(info);
  });
  const PlaceFinder finder(CityListPlaceList({"เชียงใหม่,ไทย,7.00H,18.47N,98.59E"}), atlas);
  const auto found = finder.Search("เชียง", 10);
  ASSERT_EQ(found.Places.size(), 1u);
  ASSERT_TRUE(found.AtlasFailure.has_value());
  EXPECT_EQ(found.AtlasFailure->kind, FailureKind::AtlasUnavailable);
  EXPECT_EQ(found.AtlasFailure->detail, "no data");
  // A library that holds no places is told as such, not as a blank reason.
  FailureInfo empty;
  empty.kind = FailureKind::AtlasUnavailable;
  empty.cause = FailureCause::AtlasEmpty;
  EXPECT_EQ(EnglishMessage(empty), "the world atlas cannot be opened: the geonames library holds no places");
  // The library is opened only when the atlas is read: one that is gone
  // is named with the loader's reason.
  FailureInfo missing;
  missing.kind = FailureKind::AtlasUnavailable;
  missing.cause = FailureCause::AtlasLibraryMissing;
  missing.file = "libgeonames.so.0";
  missing.detail = "cannot open shared object file";
  EXPECT_EQ(EnglishMessage(missing),
            "the world atlas cannot be opened: the geonames library \"libgeonames.so.0\" cannot be loaded "
            "(cannot open shared object file)");
}

class MoCatalogueFiles : public TempFolderTest {};

TEST_F(MoCatalogueFiles, BrokenOnesGiveNothing) {
  const auto dir = dir_;
  const auto path = (dir / "broken.mo").string();
  // A catalogue header claiming one entry whose table lies past the end.
  std::ofstream(path, std::ios::binary) << std::string("\xde\x12\x04\x95\0\0\0\0\x01\0\0\0\xff\xff\0\0\xff\xff\0\0", 20)
                                        << std::string(12, '\0');
  EXPECT_TRUE(ReadMoCatalogue(path).empty());
  EXPECT_TRUE(ReadMoCatalogue((dir / "none.mo").string()).empty());
}

// The system's atlas (Debian libgeonames0). Chiang Mai is GeoNames place
// 1153671 at 18.79038 N 98.98468 E (geonames.org); its Thai name comes from
// the library's Thai catalogue.
// The atlas reads the library's records straight from their stored form;
// every field of every place must be what the library itself unpacks.
TEST(SystemAtlas, DirectReadingGivesWhatTheLibraryUnpacks) {
  const std::string catalogue = DefaultGeonamesThaiCatalogue();
  const auto direct = ReadGeonamesAtlas(catalogue, AtlasReading::Direct);
  const auto unpacked = ReadGeonamesAtlas(catalogue, AtlasReading::Unpacked);
  ASSERT_GT(direct.size(), 20000u);
  ASSERT_EQ(direct.size(), unpacked.size());
  for (std::size_t i = 0; i < direct.size(); ++i) ASSERT_EQ(direct[i], unpacked[i]) << unpacked[i].Name;
  EXPECT_GT(std::count_if(direct.begin(), direct.end(), [](const Place& p) { return !p.ThaiName.empty(); }), 1000);
}

TEST(SystemAtlas, FindsPlacesInThaiAndLatinLetters) {
  const PlaceFinder finder({}, SystemAtlas());
  const auto latin = finder.Search("chiang mai", 5);
  ASSERT_FALSE(latin.Places.empty());
  ASSERT_FALSE(latin.AtlasFailure.has_value());
  const Place& cm = latin.Places.front();
  EXPECT_EQ(cm.Name, "Chiang Mai");
  EXPECT_EQ(cm.ThaiName, "เชียงใหม่");
  EXPECT_EQ(cm.CountryCode, "TH");
  EXPECT_EQ(cm.ZoneName, "Asia/Bangkok");
  EXPECT_EQ(cm.LatText, "18.47N");
  EXPECT_EQ(cm.LongText, "98.59E");

  const auto thai = finder.Search("เชียงใหม่", 5);
  ASSERT_FALSE(thai.Places.empty());
  EXPECT_EQ(thai.Places.front().Name, "Chiang Mai");

  // With the province list the province comes first and stands for the
  // atlas's Chiang Mai as well.
  const PlaceFinder withList(CityListPlaceList({"เชียงใหม่,ไทย,7.00H,18.47N,98.59E"}), SystemAtlas());
  const auto both = withList.Exact("เชียงใหม่");
  ASSERT_EQ(both.Places.size(), 1u);
  EXPECT_TRUE(both.Places[0].FromCityList);
  EXPECT_EQ(withList.Exact("chiang mai").Places.size(), 1u);  // Latin: the atlas's only

  // Los Angeles (California, about 3.9 million) before Los Ángeles (Chile)
  // and East Los Angeles.
  const auto la = finder.Search("los angeles", 5);
  ASSERT_GE(la.Places.size(), 3u);
  EXPECT_EQ(la.Places[0].Region, "California");
  EXPECT_EQ(la.Places[0].ZoneName, "America/Los_Angeles");
  EXPECT_TRUE(std::is_sorted(la.Places.begin(), la.Places.end(),
                             [](const Place& a, const Place& b) { return a.Population > b.Population; }));
  EXPECT_EQ(finder.Search("los angeles", 5, "CL").Places.at(0).Name, "Los Ángeles");
  EXPECT_EQ(finder.Search("SAO PAULO", 1).Places.at(0).ZoneName, "America/Sao_Paulo");
  // Left out by the library, added by the atlas (GeoNames 1880252 and
  // 2411585: Singapore 1°17′N, Gibraltar 36°09′N 5°21′W).
  struct Added {
    const char* query;
    const char* zone;
    const char* lat;
    const char* lon;
  } added[] = {
      {"singapore", "Asia/Singapore", "1.17N", "103.51E"},
      {"ยิบรอลตาร์", "Europe/Gibraltar", "36.09N", "5.21W"},
  };
  for (const auto& a : added) {
    const auto found = finder.Exact(a.query);
    ASSERT_EQ(found.Places.size(), 1u) << a.query;
    EXPECT_EQ(found.Places[0].ZoneName, a.zone);
    EXPECT_EQ(found.Places[0].LatText, a.lat);
    EXPECT_EQ(found.Places[0].LongText, a.lon);
  }
}

}  // namespace
}  // namespace tavorin
