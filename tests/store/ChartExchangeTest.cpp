// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "ChartExchange.h"
#include "TempFolderTest.h"

namespace tavorin {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

TChartEntry Entry(const char* name, const char* date, const char* time, const char* zone, const char* lat,
                  const char* lon, const char* place) {
  TChartEntry e;
  e.Name = name;
  e.DateText = date;
  e.TimeText = time;
  e.ZoneText = zone;
  e.LatText = lat;
  e.LongText = lon;
  e.Place = place;
  return e;
}

// A valid record; a case changes one member.
Json GoodRecord() {
  return Json{{"name", "สมชาย ใจดี"}, {"date", "05/02/2543"}, {"time", "14.05.07"},
              {"zone", "7.00H"},     {"lat", "13.45N"},      {"long", "100.30E"},
              {"place", "กรุงเทพฯ"},  {"node", "true"},       {"stored_at", "2024-01-07T02:05:07Z"}};
}

Json Document(Json charts) {
  return Json{{"format", "tavorin-charts"}, {"version", 1}, {"charts", std::move(charts)}};
}

class ChartExchangeTest : public TempFolderTest {
 protected:
  std::string WriteText(const char* name, const std::string& text) const {
    std::ofstream(PathOf(name), std::ios::binary) << text;
    return PathOf(name);
  }
};

TEST_F(ChartExchangeTest, ExportThenImportGivesTheSameCharts) {
  ChartStore from(PathOf("from.db"));
  // A chart whose zone came from a zone name carries it.
  TChartEntry fromZoneName = Entry("สมชาย ใจดี", "05/02/2543", "14.05.07", "7.00H", "13.45N", "100.30E", "กรุงเทพฯ");
  fromZoneName.ZoneName = "Asia/Bangkok";
  fromZoneName.ZoneAbbrev = "+07";
  const auto a = from.Save(fromZoneName, NodeChoice::True, "2024-01-07T02:05:07Z");
  const auto b = from.Save(Entry("Anna \"quoted\" \\ name", "29/02/2482", " 9.05.07", "75.00W", "40.43N",
                                 "74.00W", "New York"),
                           NodeChoice::Mean, "2024-01-08T10:00:00.250Z");
  // A สุริยยาตร์ chart carries its system; the Lahiri ones carry none, as
  // every file written before there was a choice.
  const auto c = from.Save(Entry("แม่ฮ่องสอน", "01/01/2567", " 0.00.00", "-5.30H", "6.27S", "180.00E", ""),
                           NodeChoice::True, "2024-01-09T00:00:00Z", PositionSystem::Suriyayatra);

  const std::string file = PathOf("all.json");
  ExportCollection(from, file);
  // The documented shape, in UTF-8 as written (no \u escapes for Thai).
  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find("\"สมชาย ใจดี\""), std::string::npos);
  const Json doc = Json::parse(text);
  EXPECT_EQ(doc["format"], "tavorin-charts");
  EXPECT_EQ(doc["version"], 1);
  ASSERT_EQ(doc["charts"].size(), 3u);
  const Json& anna = doc["charts"][0];  // listed by name
  EXPECT_EQ(anna, (Json{{"name", "Anna \"quoted\" \\ name"}, {"date", "29/02/2482"}, {"time", " 9.05.07"},
                        {"zone", "75.00W"}, {"lat", "40.43N"}, {"long", "74.00W"}, {"place", "New York"},
                        {"node", "mean"}, {"stored_at", "2024-01-08T10:00:00.250Z"}}));
  EXPECT_EQ(doc["charts"][1]["zone_name"], "Asia/Bangkok");
  EXPECT_EQ(doc["charts"][1]["zone_abbrev"], "+07");
  EXPECT_FALSE(doc["charts"][1].contains("system"));
  EXPECT_EQ(doc["charts"][2]["system"], "suriyayatra");

  ChartStore to(PathOf("to.db"));
  const ImportReport report = ImportCharts(to, file);
  EXPECT_TRUE(report.Rejected.empty());
  EXPECT_EQ(report.ImportedIds.size(), 3u);
  auto original = from.List();
  auto imported = to.List();
  ASSERT_EQ(imported.size(), original.size());
  for (std::size_t i = 0; i < imported.size(); ++i) {
    imported[i].Id = original[i].Id = 0;
    EXPECT_EQ(imported[i], original[i]);
  }

  // Chosen charts, in the order chosen.
  const std::string some = PathOf("some.json");
  ExportCharts(from, {c, a}, some);
  const Json chosen = Json::parse(ReadBytes(some));
  ASSERT_EQ(chosen["charts"].size(), 2u);
  EXPECT_EQ(chosen["charts"][0]["name"], "แม่ฮ่องสอน");
  EXPECT_EQ(chosen["charts"][1]["name"], "สมชาย ใจดี");
  // An unknown id is refused before the old file is touched.
  const std::string before = ReadBytes(some);
  try {
    ExportCharts(from, {b, 999}, some);
    ADD_FAILURE() << "exported";
  } catch (const ChartExchangeError& e) {
    EXPECT_EQ(e.info().kind, FailureKind::CollectionChartMissing);
    EXPECT_EQ(e.info().count, 999);
  }
  EXPECT_EQ(ReadBytes(some), before);
}

TEST_F(ChartExchangeTest, ImportsTheGoodRecordsAndNamesEveryBadOne) {
  using C = FailureCause;
  struct Bad {
    const char* member;
    Json value;
    FailureCause cause;
  } bad[] = {
      {"date", "31/04/2567", C::DateNoSuchDay},
      {"date", "29/02/2483", C::DateNoSuchDay},  // February 2483 is 1941, no leap day
      {"date", "5/2/2543", C::DateForm},
      {"date", "05/13/2543", C::DateNoSuchMonth},
      {"date", 25430205, C::MemberNotText},
      {"time", "24.00.00", C::TimeForm},
      {"time", " 9.60.00", C::TimeForm},
      {"time", "9.30", C::TimeForm},        // the short form is not the dialog's
      {"time", "14.05.07.1", C::TimeForm},  // too long: not cut to a valid time
      {"zone", "7.60H", C::ZoneForm},
      {"zone", "15.00H", C::DegreesBeyond},
      {"zone", "-5.00E", C::ZoneForm},
      {"zone", "7.00h", C::ZoneForm},             // read as a meridian, were it taken
      {"zone", "105.00EX", C::ZoneForm},          // would be cut to a valid 105.00E
      {"lat", "91.00N", C::DegreesBeyond},
      {"lat", "13.45NX", C::LatitudeForm},
      {"long", "181.00E", C::DegreesBeyond},
      {"long", "100.3E", C::LongitudeForm},
      {"node", "TRUE", C::NodeUnknown},
      {"stored_at", "yesterday", C::MomentForm},
      {"stored_at", "2024-02-30T00:00:00Z", C::MomentForm},
      {"name", "ชื่อที่ยาวเกินกว่าสามสิบตัวอักษรนะคะ", C::TextTooLong},
      {"place", "a\nb", C::TextControlCharacter},
      {"place", "next\xc2\x85line", C::TextControlCharacter},       // U+0085, a C1 control
      {"name", "\xe2\x80\xae" "dlrow", C::TextReversesDirection},     // U+202E
      {"zone", "58420567322.00H", C::ZoneForm},                       // once overflowed the check
      {"long", "2147483648.00E", C::LongitudeForm},
      {"zone_name", "../../etc/passwd", C::ZoneNameForm},
      {"zone_name", 7, C::MemberNotText},
      {"zone_abbrev", "BMT; DROP", C::ZoneAbbrevForm},
      {"system", "Suriyayatra", C::SystemUnknown},
      {"system", "", C::SystemUnknown},
      {"system", 1, C::SystemUnknown},
  };
  Json charts = Json::array();
  charts.push_back(GoodRecord());
  for (const auto& b : bad) {
    Json r = GoodRecord();
    r[b.member] = b.value;
    r["name"] = std::string(b.member) == "name" ? b.value : Json(std::string("bad ") + b.member);
    charts.push_back(r);
  }
  Json missing = GoodRecord();
  missing.erase("place");
  charts.push_back(missing);
  charts.push_back(42);
  // Good records in the other time forms, and a leap day of 1940.
  Json seven = GoodRecord();
  seven["time"] = "9.05.07";
  seven["date"] = "29/02/2482";
  seven["node"] = "mean";
  charts.push_back(seven);
  Json padded = GoodRecord();
  padded["time"] = "09.05.07";
  charts.push_back(padded);
  Json traditional = GoodRecord();
  traditional["system"] = "suriyayatra";
  charts.push_back(traditional);

  ChartStore store(PathOf("charts.db"));
  const auto kept = store.Save(Entry("kept", "01/01/2567", "12.00.00", "7.00H", "13.45N", "100.30E", "x"),
                               NodeChoice::True, "2024-01-01T00:00:00Z");
  const ImportReport report = ImportCharts(store, WriteText("mixed.json", Document(charts).dump()));

  ASSERT_EQ(report.Rejected.size(), std::size(bad) + 2);
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    const RejectedChart& r = report.Rejected[i];
    SCOPED_TRACE(bad[i].value.dump());
    EXPECT_EQ(r.Index, i + 1);
    EXPECT_EQ(r.Problem.cause, bad[i].cause) << EnglishMessage(r.Problem);
    // The entry checks name the texts as the file does.
    EXPECT_EQ(r.Problem.field, bad[i].member);
    // The text as given, where it holds nothing a message must escape.
    if (bad[i].value.is_string() && bad[i].cause != C::TextControlCharacter &&
        bad[i].cause != C::TextReversesDirection) {
      EXPECT_EQ(r.Problem.value, bad[i].value.get<std::string>());
    }
    if (std::string(bad[i].member) != "name") {
      EXPECT_EQ(r.Name, std::string("bad ") + bad[i].member);
    }
  }
  EXPECT_EQ(report.Rejected[std::size(bad)].Index, std::size(bad) + 1);
  EXPECT_EQ(report.Rejected[std::size(bad)].Problem.cause, C::MemberMissing);
  EXPECT_EQ(report.Rejected[std::size(bad)].Problem.field, "place");
  EXPECT_EQ(report.Rejected[std::size(bad) + 1].Problem.cause, C::RecordNotObject);
  EXPECT_EQ(report.Rejected[std::size(bad)].Name, "สมชาย ใจดี");
  EXPECT_EQ(report.Rejected[std::size(bad) + 1].Name, "");

  ASSERT_EQ(report.ImportedIds.size(), 4u);
  EXPECT_EQ(store.List().size(), 5u);
  EXPECT_TRUE(store.Get(kept).has_value());
  const auto first = store.Get(report.ImportedIds[0]);
  EXPECT_EQ(first->Entry, Entry("สมชาย ใจดี", "05/02/2543", "14.05.07", "7.00H", "13.45N", "100.30E", "กรุงเทพฯ"));
  EXPECT_EQ(first->StoredAt, "2024-01-07T02:05:07Z");
  // A record without the member is a Lahiri chart.
  EXPECT_EQ(first->System, PositionSystem::Lahiri);
  EXPECT_EQ(store.Get(report.ImportedIds[3])->System, PositionSystem::Suriyayatra);
  // Times are stored in the dialog's form.
  const auto second = store.Get(report.ImportedIds[1]);
  EXPECT_EQ(second->Entry.TimeText.str(), " 9.05.07");
  EXPECT_EQ(second->Entry.DateText.str(), "29/02/2482");
  EXPECT_EQ(second->Node, NodeChoice::Mean);
  EXPECT_EQ(store.Get(report.ImportedIds[2])->Entry.TimeText.str(), " 9.05.07");
}

TEST_F(ChartExchangeTest, AnUnreadableFileImportsNothing) {
  const std::string dbPath = PathOf("charts.db");
  ChartStore untouched(dbPath);
  using K = FailureKind;
  using C = FailureCause;
  struct Case {
    const char* label;
    std::string text;
    const char* message;  // in the command line's English
    FailureKind kind;
    FailureCause cause;
    const char* value;  // the version named, if any
  } cases[] = {
      {"not JSON", "{\"format\": \"tavorin-charts\", ", "not valid JSON", K::ExchangeNotJson, C::None, ""},
      {"another format", Json{{"format", "other"}, {"version", 1}, {"charts", Json::array()}}.dump(),
       "not a chart exchange file", K::ExchangeNotOurs, C::FormatMissing, ""},
      {"a bare list", Json::array({GoodRecord()}).dump(), "not a chart exchange file", K::ExchangeNotOurs,
       C::FormatMissing, ""},
      {"newer version", Json{{"format", "tavorin-charts"}, {"version", 2}, {"charts", Json::array({GoodRecord()})}}.dump(),
       "newer version", K::ExchangeNewer, C::None, "2"},
      {"no list", Json{{"format", "tavorin-charts"}, {"version", 1}, {"charts", GoodRecord()}}.dump(), "no list",
       K::ExchangeNotOurs, C::ChartListMissing, ""},
      {"version as text", Json{{"format", "tavorin-charts"}, {"version", "1"}, {"charts", Json::array()}}.dump(),
       "version", K::ExchangeNotOurs, C::VersionNotWhole, ""},
      {"no version", Json{{"format", "tavorin-charts"}, {"charts", Json::array()}}.dump(), "version is missing",
       K::ExchangeNotOurs, C::VersionMissing, ""},
      {"not UTF-8", "{\"format\": \"tavorin-charts\", \"version\": 1, \"charts\": [{\"name\": \"\xA1\"}]}",
       "not valid JSON", K::ExchangeNotJson, C::None, ""},
      // A number beyond a double, anywhere in the file: the import's error,
      // not the JSON library's own exception.
      {"1e400 in a record", "{\"format\": \"tavorin-charts\", \"version\": 1, \"charts\": [{\"x\": 1e400}]}",
       "not a chart exchange file", K::ExchangeNotOurs, C::ValueUnreadable, ""},
      {"1e400 as the version", "{\"format\": \"tavorin-charts\", \"version\": 1e400, \"charts\": []}",
       "not a chart exchange file", K::ExchangeNotOurs, C::ValueUnreadable, ""},
      // Versions that are not a small whole number.
      {"version 2^64-1", "{\"format\": \"tavorin-charts\", \"version\": 18446744073709551615, \"charts\": []}",
       "(format 18446744073709551615;", K::ExchangeNewer, C::None, "18446744073709551615"},
      {"version 1.0", "{\"format\": \"tavorin-charts\", \"version\": 1.0, \"charts\": []}", "not a whole number",
       K::ExchangeNotOurs, C::VersionNotWhole, ""},
      {"version \"1\"", "{\"format\": \"tavorin-charts\", \"version\": \"1\", \"charts\": []}",
       "not a whole number", K::ExchangeNotOurs, C::VersionNotWhole, ""},
      {"version -1", "{\"format\": \"tavorin-charts\", \"version\": -1, \"charts\": []}", "version -1 is unknown",
       K::ExchangeNotOurs, C::VersionUnknown, "-1"},
      // A NUL byte is no end of the text: what follows it is read too, and
      // JSON has no place for the byte itself (RFC 8259 §2 and §7: only
      // blanks around values, control characters in strings escaped).
      {"a NUL after the document", Document(Json::array()).dump() + std::string(1, '\0') + "garbage",
       "not valid JSON", K::ExchangeNotJson, C::None, ""},
      {"a NUL inside a name",
       "{\"format\": \"tavorin-charts\", \"version\": 1, \"charts\": [{\"name\": \"a" + std::string(1, '\0') +
           "b\"}]}",
       "not valid JSON", K::ExchangeNotJson, C::None, ""},
      {"a NUL then a second document",
       Document(Json::array()).dump() + std::string(1, '\0') + Document(Json::array({GoodRecord()})).dump(),
       "not valid JSON", K::ExchangeNotJson, C::None, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = WriteText("in.json", c.text);
    try {
      ImportCharts(untouched, path);
      ADD_FAILURE() << "imported";
    } catch (const ChartExchangeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_EQ(e.info().kind, c.kind) << e.what();
      EXPECT_EQ(e.info().cause, c.cause) << e.what();
      EXPECT_EQ(e.info().file, path);
      EXPECT_EQ(e.info().value, c.value);
      if (c.kind == K::ExchangeNewer) {
        EXPECT_EQ(e.info().count, ExchangeFormatVersion);
      }
      // The parser tells where it stopped: within the text, or just past its end.
      if (c.kind == K::ExchangeNotJson) {
        EXPECT_GT(e.info().count, 0);
        EXPECT_LE(e.info().count, static_cast<long long>(c.text.size()) + 1);
      }
    }
  }
  try {
    ImportCharts(untouched, PathOf("missing.json"));
    ADD_FAILURE() << "imported a missing file";
  } catch (const ChartExchangeError& e) {
    EXPECT_EQ(e.info().kind, K::ExchangeUnreadable);
    EXPECT_EQ(e.info().file, PathOf("missing.json"));
    EXPECT_EQ(e.info().systemError, ENOENT);
  }
  // A FIFO would block the read for ever, a folder or a device is no file:
  // refused unread, as not regular files.
  ASSERT_EQ(::mkfifo(PathOf("fifo.json").c_str(), 0600), 0);
  fs::create_directories(PathOf("folder.json"));
  for (const std::string& path : {PathOf("fifo.json"), PathOf("folder.json"), std::string("/dev/zero")}) {
    try {
      ImportCharts(untouched, path);
      ADD_FAILURE() << path;
    } catch (const ChartExchangeError& e) {
      EXPECT_EQ(e.info().kind, FailureKind::FileNotRegular) << path;
    }
  }
  // Nothing stored: the collection was not even created.
  EXPECT_FALSE(fs::exists(dbPath));
}

TEST_F(ChartExchangeTest, AFailedStoreLeavesTheCollectionAsItWas) {
  const std::string dbPath = PathOf("charts.db");
  ChartStore store(dbPath);
  store.Save(Entry("kept", "01/01/2567", "12.00.00", "7.00H", "13.45N", "100.30E", "x"), NodeChoice::True,
             "2024-01-01T00:00:00Z");
  // The second record is refused by the database itself.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE INSERT ON charts WHEN NEW.name = 'second'"
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  Json first = GoodRecord(), second = GoodRecord();
  first["name"] = "first";
  second["name"] = "second";
  EXPECT_THROW(ImportCharts(store, WriteText("in.json", Document({first, second}).dump())), ChartStoreError);
  const auto all = store.List();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Entry.Name.str(), "kept");
}

// An export onto the collection's own file would put JSON in its place:
// refused by the file itself, whatever name or link leads to it, and the
// collection stays as it was.
TEST_F(ChartExchangeTest, AnExportOntoTheCollectionItselfIsRefused) {
  const std::string dbPath = PathOf("charts.db");
  ChartStore store(dbPath);
  store.Save(Entry("สมชาย", "05/02/2543", "14.05.07", "7.00H", "13.45N", "100.30E", "กรุงเทพฯ"), NodeChoice::True,
             "2024-01-07T02:05:07Z");
  fs::create_symlink(dbPath, PathOf("link.json"));
  fs::create_hard_link(dbPath, PathOf("hard.json"));
  fs::create_directories(PathOf("sub"));
  const std::string before = ReadBytes(dbPath);
  for (const std::string& path :
       {dbPath, PathOf("link.json"), PathOf("hard.json"), PathOf("sub") + "/../charts.db"}) {
    SCOPED_TRACE(path);
    for (bool whole : {true, false}) {
      try {
        if (whole) ExportCollection(store, path);
        else ExportCharts(store, {store.List().front().Id}, path);
        ADD_FAILURE() << "exported";
      } catch (const ChartExchangeError& e) {
        EXPECT_EQ(e.info().kind, FailureKind::ExportOntoCollection);
        EXPECT_EQ(e.info().file, path);
        EXPECT_EQ(e.info().value, dbPath);
      }
    }
  }
  EXPECT_EQ(ReadBytes(dbPath), before);
  EXPECT_TRUE(fs::is_symlink(PathOf("link.json")));
  EXPECT_EQ(ChartStore(dbPath).List().size(), 1u);
  // Another file is no collection of this one.
  ExportCollection(store, PathOf("other.json"));
  EXPECT_EQ(ChartsFromJson(ReadBytes(PathOf("other.json"))).Charts.size(), 1u);
}

// A สุริยยาตร์ chart is reckoned from Chula Sakarat 611 (1249 CE); one
// before it cannot be cast, so it is refused at import with the date as
// written and the range, not stored to fail at every cast. The same date
// in the Lahiri system is imported.
TEST_F(ChartExchangeTest, ASuriyayatraChartBeforeTheReckoningIsRefused) {
  Json early = GoodRecord();
  early["date"] = "01/01/1700";  // 1157 CE
  early["system"] = "suriyayatra";
  Json lahiri = early;
  lahiri["name"] = "ลาหิรี";
  lahiri.erase("system");
  Json within = GoodRecord();
  within["name"] = "สุริยา";
  within["system"] = "suriyayatra";
  const ImportResult result = ChartsFromJson(Document(Json::array({early, lahiri, within})).dump());
  ASSERT_EQ(result.Charts.size(), 2u);
  EXPECT_EQ(result.Charts[0].Entry.Name.str(), "ลาหิรี");
  EXPECT_EQ(result.Charts[1].System, PositionSystem::Suriyayatra);
  ASSERT_EQ(result.Rejected.size(), 1u);
  const RejectedChart& r = result.Rejected[0];
  EXPECT_EQ(r.Index, 0u);
  EXPECT_EQ(r.Problem.kind, FailureKind::OutOfRange);
  EXPECT_EQ(r.Problem.cause, FailureCause::ChulaSakaratYears);
  EXPECT_EQ(EnglishMessage(r.Problem), "date: 01/01/1700 is outside Chula Sakarat 611 to 9999 (1249 to 10637 CE)");
}

}  // namespace
}  // namespace tavorin
