// SPDX-License-Identifier: AGPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AtomicFile.h"
#include "CityListWriter.h"
#include "Utf8Text.h"
#include "TempFolderTest.h"

namespace tavorin {
namespace {
namespace fs = std::filesystem;

TEST(CityFields, ZoneForms) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"7.00H", true},     {"-5.30H", true},   {"0.00H", true},    {"-12.00H", true},  {"14.00H", true},
      {"5.45H", true},     {"105.00E", true},  {"75.00W", true},   {"0.00E", true},    {"180.00W", true},
      {"-12.30H", false},  {"14.01H", false},  {"15.00H", false},  {"180.01E", false}, {"-75.00W", false},
      {"7.60H", false},    {"7.0H", false},    {"7.000H", false},  {"07.00H", false},  {"7.00h", false},
      {"7.00", false},     {"7H/105", false},  {"7.00N", false},   {"", false},        {"H", false},
      {" 7.00H", false},   {"7.00H ", false},  {"+7.00H", false},  {"1000.00E", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsZoneField(c.text), c.ok) << c.text;
}

TEST(CityFields, LatitudeAndLongitudeForms) {
  struct Case {
    const char* text;
    bool lat, lon;
  } cases[] = {
      {"13.45N", true, false},   {"6.27S", true, false},    {"90.00N", true, false},   {"0.00S", true, false},
      {"90.01N", false, false},  {"13.60N", false, false},  {"-13.45N", false, false}, {"13.45n", false, false},
      {"100.30E", false, true},  {"75.00W", false, true},   {"180.00E", false, true},  {"180.30E", false, false},
      {"98.54E", false, true},   {"100.3E", false, false},  {"100.30", false, false},  {"0100.30E", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsLatitudeField(c.text), c.lat) << c.text;
    EXPECT_EQ(IsLongitudeField(c.text), c.lon) << c.text;
  }
}

TEST(CityLineTest, JoinsFieldsAndRefusesWhatWouldBreakTheLine) {
  EXPECT_EQ(CityLine("กรุงเทพฯ", "ไทย", "7.00H", "13.45N", "100.30E"), "กรุงเทพฯ,ไทย,7.00H,13.45N,100.30E");
  EXPECT_EQ(CityLine("", "", "105.00E", "6.27S", "75.00W"), ",,105.00E,6.27S,75.00W");
  struct Case {
    const char* label;
    const char *name, *country, *zone, *lat, *lon;
    FailureKind kind;
    const char *field, *value;
  } bad[] = {
      {"comma in name", "Washington, D.C.", "USA", "-5.00H", "38.54N", "77.02W", FailureKind::FieldHoldsComma,
       "place name", "Washington, D.C."},
      {"comma in country", "x", "ไทย,ลาว", "7.00H", "13.45N", "100.30E", FailureKind::FieldHoldsComma, "country",
       "ไทย,ลาว"},
      {"line break in name", "a\nb", "ไทย", "7.00H", "13.45N", "100.30E", FailureKind::LineHoldsLineBreak,
       "place name", ""},
      {"design-row zone", "กระบี่", "ไทย", "7H/105.00E", "8.04N", "98.54E", FailureKind::BadField, "zone",
       "7H/105.00E"},
      {"latitude letter", "x", "y", "7.00H", "13.45E", "100.30E", FailureKind::BadField, "latitude", "13.45E"},
      {"longitude minutes", "x", "y", "7.00H", "13.45N", "100.75E", FailureKind::BadField, "longitude", "100.75E"},
  };
  for (const auto& c : bad) {
    try {
      CityLine(c.name, c.country, c.zone, c.lat, c.lon);
      ADD_FAILURE() << "joined: " << c.label;
    } catch (const Failure& e) {
      EXPECT_EQ(e.info().kind, c.kind) << c.label;
      EXPECT_EQ(e.info().field, c.field) << c.label;
      EXPECT_EQ(e.info().value, c.value) << c.label;
    }
  }
}

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class CityListWriterTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    path_ = PathOf("CityTown.dat");
  }
  // The old list, present before each replacement.
  void WriteOldList() {
    std::ofstream(path_, std::ios::binary) << old_;
  }
  int FilesInDir() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  std::string path_;
  const std::string old_ = "\xA1\xC3\xD8\xA7\xE0\xB7\xBE\xCF,old\n";
};

TEST_F(CityListWriterTest, WritesCodePage874ThatReadsBackTheSame) {
  const std::vector<std::string> lines = {
      "กรุงเทพฯ,ไทย,7.00H,13.45N,100.30E",
      "",  // an empty line is an entry of its own
      "แม่ฮ่องสอน,ไทย,7.00H,19.18N,97.58E",
      "New York,USA,-5.00H,40.43N,74.00W",
  };
  WriteCityList(path_, lines);
  const std::string bytes = ReadBytes(path_);
  // "กรุงเทพฯ" in TIS-620 / code page 874: ก A1, ร C3, ุ D8, ง A7, เ E0,
  // ท B7, พ BE, ฯ CF (TIS 620-2533 code table).
  EXPECT_EQ(bytes.substr(0, 8), "\xA1\xC3\xD8\xA7\xE0\xB7\xBE\xCF");
  std::vector<std::string> back;
  std::size_t start = 0;
  for (std::size_t nl; (nl = bytes.find('\n', start)) != std::string::npos; start = nl + 1) {
    const std::string line = bytes.substr(start, nl - start);
    EXPECT_EQ(line.size(), CharCount(Cp874ToUtf8(line)));  // one byte a character
    back.push_back(Cp874ToUtf8(line));
  }
  EXPECT_EQ(start, bytes.size());  // every line ends in a line feed
  EXPECT_EQ(back, lines);

  WriteCityList(path_, {});
  EXPECT_EQ(ReadBytes(path_), "");
}

TEST_F(CityListWriterTest, RefusesACharacterCodePage874CannotHoldAndKeepsTheOldList) {
  WriteOldList();
  // The failure names the line (from 1), the character and its code; the
  // English message carries them all.
  struct Case {
    std::string line;
    FailureKind kind;
    std::string character, code;
    std::vector<std::string> named;
  } cases[] = {
      {"Café,France,1.00H,48.52N,2.20E", FailureKind::CharacterNotInCp874, "é", "U+00E9",
       {"Line 2", "\"é\"", "U+00E9"}},
      {"東京,日本,9.00H,35.41N,139.41E", FailureKind::CharacterNotInCp874, "東", "U+6771",
       {"Line 2", "\"東\"", "U+6771"}},
      {std::string("bad\xE9,x"), FailureKind::CharacterNotInCp874, "", "0xE9", {"Line 2", "0xE9", "not UTF-8"}},
      {"two\nlines", FailureKind::LineHoldsLineBreak, "", "", {"Line 2", "line break"}},
  };
  for (const auto& c : cases) {
    try {
      WriteCityList(path_, {"กรุงเทพฯ,ไทย,7.00H,13.45N,100.30E", c.line});
      ADD_FAILURE() << "written: " << c.line;
    } catch (const Failure& e) {
      EXPECT_EQ(e.info().kind, c.kind) << c.line;
      EXPECT_EQ(e.info().count, 2) << c.line;
      EXPECT_EQ(e.info().value, c.character) << c.line;
      EXPECT_EQ(e.info().detail, c.code) << c.line;
      for (const auto& part : c.named) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadBytes(path_), old_);
    EXPECT_EQ(FilesInDir(), 1);
  }
}

TEST_F(CityListWriterTest, ReplacesWholeAndKeepsThePermissions) {
  WriteOldList();
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const auto mode = fs::status(path_).permissions();
  WriteCityList(path_, {"x,y,7.00H,13.45N,100.30E"});
  EXPECT_EQ(ReadBytes(path_), "x,y,7.00H,13.45N,100.30E\n");
  EXPECT_EQ(fs::status(path_).permissions(), mode);
  EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(CityListWriterTest, AFailedWriteLeavesTheOldListIntact) {
  WriteOldList();
  const std::vector<std::string> big(2000, "กรุงเทพฯ,ไทย,7.00H,13.45N,100.30E");

  // The file size limit makes the write itself fail part-way (EFBIG).
  {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
      WriteCityList(path_, big);
    } catch (const Failure& e) {
      threw = e.info().kind == FailureKind::FileWrite && e.info().systemError == EFBIG;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadBytes(path_), old_);
    EXPECT_EQ(FilesInDir(), 1);  // the temporary file is gone
  }

  // A folder that cannot be written (not testable as root, who may write
  // anyway).
  if (geteuid() != 0) {
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    try {
      WriteCityList(path_, big);
      ADD_FAILURE() << "written into a read-only folder";
    } catch (const Failure& e) {
      EXPECT_EQ(e.info().kind, FailureKind::FileWrite);
      EXPECT_EQ(e.info().file, path_);
      EXPECT_EQ(e.info().systemError, EACCES);
    }
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(path_), old_);
    EXPECT_EQ(FilesInDir(), 1);
  }

  // A target that is a folder is not replaced by a file.
  const fs::path folder = dir_ / "folder";
  fs::create_directory(folder);
  try {
    WriteCityList(folder.string(), big);
    ADD_FAILURE() << "a folder was replaced";
  } catch (const Failure& e) {
    EXPECT_EQ(e.info().kind, FailureKind::FileNotRegular);
  }
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
}  // namespace tavorin
