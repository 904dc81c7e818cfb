// SPDX-License-Identifier: AGPL-3.0-or-later
// The window's wording of the core's failures: Thai, carrying the facts of
// the failure, except the toolkit's messages that stay as they are known;
// and the one guard that turns whatever escapes a command into that text.
#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "EntryTestSupport.h"
#include "ErrorBox.h"
#include "FailureText.h"

namespace tavorin {
namespace {

using test::ErrorRecorder;
using test::U;

bool HasThai(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() >= 0x0E00 && c.unicode() <= 0x0E7F) return true;
  return false;
}

// Latin letters left once the facts are taken out, and the forms a user
// types as they are written and the names of formats and of the ephemeris:
// English wording.
QString LatinLeft(QString text, const FailureInfo& i) {
  for (const std::string* fact : {&i.file, &i.value, &i.date, &i.detail})
    if (!fact->empty()) text.remove(QString::fromStdString(*fact));
  static const char* const writtenAsTheyAre[] = {
      "2024-01-07T02:05:07Z", "Asia/Bangkok", "105.00E",     "100.30E",         "-5.30H", "13.45N",
      "75.00W",               "7.00H",        "6.27S",       "BMT",             "\"true\"", "\"mean\"",
      "\"lahiri\"",           "\"suriyayatra\"", "UTF-8", "JSON", "Swiss Ephemeris"};
  for (const char* kept : writtenAsTheyAre) text.remove(QString::fromUtf8(kept));
  QString latin;
  for (const QChar c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) latin += c;
  return latin;
}

FailureInfo Info(FailureKind kind, std::string file = {}, std::string field = {}, std::string value = {},
                 std::string date = {}, std::string detail = {}, long long count = 0) {
  FailureInfo i;
  i.kind = kind;
  i.file = std::move(file);
  i.field = std::move(field);
  i.value = std::move(value);
  i.date = std::move(date);
  i.detail = std::move(detail);
  i.count = count;
  return i;
}

FailureInfo WithCause(FailureInfo i, FailureCause cause) {
  i.cause = cause;
  return i;
}

// Every kind the window can meet, worded in Thai with its facts in it. The
// English words Swiss Ephemeris is a name, and the library's own message
// (detail) stays as the library gave it.
TEST(ThaiMessage, WordsEveryFailureInThaiWithItsFacts) {
  struct Case {
    FailureInfo info;
    std::vector<QString> shows;
  } cases[] = {
      {Info(FailureKind::Internal, {}, {}, {}, {}, "bad state"), {U("bad state")}},
      {Info(FailureKind::EphemerisRange, {}, {}, {}, "10/08/9543", "Sun"), {U("10/08/9543")}},
      {Info(FailureKind::EphemerisLibrary, {}, {}, {}, {}, "error in file"), {U("error in file")}},
      {Info(FailureKind::FileCreate, "/tmp/a.db"), {U("/tmp/a.db")}},
      {Info(FailureKind::FileRead, "/tmp/a.json"), {U("/tmp/a.json")}},
      {Info(FailureKind::FileWrite, "/tmp/CityTown.dat", {}, {}, {}, "writing failed: No space left on device"),
       {U("/tmp/CityTown.dat")}},
      {Info(FailureKind::FileNotRegular, "/dev/null"), {U("/dev/null")}},
      {WithCause(Info(FailureKind::BadField, {}, "zone", "7H/105"), FailureCause::ZoneForm),
       {U("เขตเวลา"), U("7H/105"), U("7.00H, 105.00E หรือ 75.00W")}},
      {WithCause(Info(FailureKind::BadField, {}, "date", "32/01/2567"), FailureCause::DateForm),
       {U("วันที่"), U("32/01/2567"), U("วว/ดด/ปปปป")}},
      {WithCause(Info(FailureKind::OutOfRange, {}, "date", "1/1/10000"), FailureCause::BuddhistEraYears),
       {U("1/1/10000"), U("ปีพุทธศักราช 1 ถึง 9999")}},
      {Info(FailureKind::OutOfRange, {}, "latitude", "95.00N", {}, "0 to 90"), {U("ละติจูด"), U("95.00N")}},
      {Info(FailureKind::EphemerisFilesMissing, "/usr/share/libswe/ephe"), {U("/usr/share/libswe/ephe")}},
      {Info(FailureKind::FieldHoldsComma, {}, "place name", "Washington, D.C."),
       {U("ชื่อสถานที่"), U("Washington, D.C.")}},
      {Info(FailureKind::LineHoldsLineBreak, {}, "country"), {U("ประเทศ")}},
      {Info(FailureKind::LineHoldsLineBreak, {}, {}, {}, {}, {}, 7), {U("7")}},
      {Info(FailureKind::CharacterNotInCp874, {}, {}, "é", {}, "U+00E9", 2), {U("2"), U("é"), U("U+00E9")}},
      {Info(FailureKind::CharacterNotInCp874, {}, {}, {}, {}, "0xE9", 3), {U("3"), U("0xE9")}},
      {Info(FailureKind::UserFolderMissing), {}},
      {Info(FailureKind::PrintFileUnnamed), {}},
      {Info(FailureKind::PrinterStart, {}, {}, {}, {}, "Office"), {U("Office")}},
      {Info(FailureKind::PrinterFinish, {}, {}, {}, {}, "Office"), {U("Office")}},
      {Info(FailureKind::PrintingUnavailable, {}, {}, {}, {}, "tavorin-print.so: cannot open"),
       {U("tavorin-print.so: cannot open")}},
      {Info(FailureKind::ProgramStart, "gnome-control-center"), {U("gnome-control-center")}},
  };
  for (const Case& c : cases) {
    const QString text = ThaiMessage(c.info);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(HasThai(text));
    for (const QString& fact : c.shows) EXPECT_TRUE(text.contains(fact)) << fact.toStdString();
    EXPECT_EQ(LatinLeft(text, c.info), QString()) << "English wording left";
  }
}

// Every kind with every cause, its facts all Thai or digits: whatever is
// left in Latin letters is English wording. The toolkit's two messages stay
// English on purpose (below).
TEST(ThaiMessage, NoKindOrCauseIsWordedInEnglish) {
  FailureInfo i;
  i.file = "/ที่เก็บ/ดวง";
  i.field = "ช่อง";
  i.value = "ค่า๑";
  i.date = "๒๕๖๗";
  i.detail = "รายละเอียด";
  i.count = 29;
  i.systemError = EACCES;
  for (int k = 0; k <= static_cast<int>(LastFailureKind); ++k) {
    i.kind = static_cast<FailureKind>(k);
    if (i.kind == FailureKind::ClipboardUnavailable || i.kind == FailureKind::ExportFileCreate) continue;
    for (int c = 0; c <= static_cast<int>(LastFailureCause); ++c) {
      i.cause = static_cast<FailureCause>(c);
      const QString text = ThaiMessage(i);
      SCOPED_TRACE("kind " + std::to_string(k) + ", cause " + std::to_string(c) + ": " + text.toStdString());
      EXPECT_TRUE(HasThai(text));
      EXPECT_EQ(LatinLeft(text, i), QString()) << "English wording left";
    }
  }
}

// A few causes worded in full, with the facts where a reader looks for them.
TEST(ThaiMessage, WordsTheCausesOfRefusedChartsAndFiles) {
  FailureInfo day = Info(FailureKind::EntryTextBad, {}, "date", "30/02/2567", "2024", {}, 29);
  day.cause = FailureCause::DateNoSuchDay;
  EXPECT_EQ(ThaiMessage(day), U("วันที่ \"30/02/2567\" ไม่มีจริง (เดือนนี้ของปีคริสต์ศักราช 2024 มี 29 วัน)"));

  FailureInfo stored = day;
  stored.kind = FailureKind::StoredChartBad;
  stored.value = "สมชาย";
  stored.detail = "30/02/2567";
  EXPECT_EQ(ThaiMessage(stored),
            U("ผูกดวงที่เก็บไว้ \"สมชาย\" ไม่ได้: วันที่ \"30/02/2567\" ไม่มีจริง (เดือนนี้ของปีคริสต์ศักราช 2024 มี 29 วัน)"));

  FailureInfo newer = Info(FailureKind::CollectionNewer, "/tmp/charts.sqlite", {}, "4", {}, {}, 3);
  EXPECT_EQ(ThaiMessage(newer), U("แฟ้มเก็บดวงชะตา /tmp/charts.sqlite เขียนโดยโปรแกรมรุ่นใหม่กว่า "
                                  "(รูปแบบรุ่น 4 แต่โปรแกรมนี้อ่านได้ถึงรุ่น 3)\nจึงไม่ได้เปลี่ยนแปลงแฟ้มนี้"));

  FailureInfo missing = Info(FailureKind::ExchangeRecordBad, {}, "place");
  missing.cause = FailureCause::MemberMissing;
  EXPECT_EQ(ThaiMessage(missing), U("ไม่มีช่อง \"place\""));

  FailureInfo notJson = Info(FailureKind::ExchangeNotJson, "/tmp/in.json", {}, {}, {}, "[json.exception...]", 27);
  EXPECT_EQ(ThaiMessage(notJson),
            U("นำเข้าแฟ้ม /tmp/in.json ไม่ได้: แฟ้มนี้ไม่ใช่แฟ้มแลกเปลี่ยนดวงชะตา (ข้อมูล JSON ผิดรูปแบบที่ไบต์ที่ 27)"));

  FailureInfo atlas = Info(FailureKind::AtlasUnavailable, "libgeonames.so.0");
  atlas.cause = FailureCause::AtlasLibraryMissing;
  atlas.detail = "cannot open shared object file";
  EXPECT_EQ(ThaiMessage(atlas), U("เปิดแผนที่โลกไม่ได้ (โหลดคลังสถานที่ของระบบ libgeonames.so.0 ไม่ได้) "
                                  "ยังเลือกจังหวัดหรือพิมพ์เองได้ตามเดิม"));

  // A user's text that holds a place marker is shown as it is.
  FailureInfo marker = Info(FailureKind::EntryTextBad, {}, "name", "%1%2", {}, {}, 30);
  marker.cause = FailureCause::TextTooLong;
  EXPECT_EQ(ThaiMessage(marker), U("ชื่อ \"%1%2\" ยาวเกิน 30 ตัวอักษร"));
}

// The toolkit's own messages stay word for word as they are known.
TEST(ThaiMessage, KeepsTheToolkitsMessagesAsTheyAre) {
  EXPECT_EQ(ThaiMessage(Info(FailureKind::ClipboardUnavailable)), U("Cannot open clipboard"));
  EXPECT_EQ(ThaiMessage(Info(FailureKind::ExportFileCreate, "/tmp/w.bmp")), U("Cannot create file /tmp/w.bmp"));
  EXPECT_EQ(EnglishMessage(Info(FailureKind::ExportFileCreate, "/tmp/w.bmp")), "Cannot create file /tmp/w.bmp");
}

// A cause that the user can act on is told in Thai; others add nothing.
TEST(ThaiMessage, TellsTheCauseOfAFailedWrite) {
  FailureInfo full = Info(FailureKind::FileWrite, "/tmp/x");
  full.systemError = ENOSPC;
  EXPECT_EQ(ThaiMessage(full), U("เขียนแฟ้ม /tmp/x ไม่ได้ (เนื้อที่ในดิสก์ไม่พอ)"));
  full.systemError = EIO;
  EXPECT_EQ(ThaiMessage(full), U("เขียนแฟ้ม /tmp/x ไม่ได้"));
}

// The one guard: a Failure is worded in Thai, anything else is a fault of
// the program told in Thai with what it says of itself; the box adds the
// full stop; the command's state stays.
TEST(GuardCommand, ShowsWhateverEscapesInThai) {
  ErrorRecorder errors;
  int reached = 0;
  GuardCommand(nullptr, [&] {
    ++reached;
    throw Failure(Info(FailureKind::FileRead, "/tmp/a.json"));
  });
  GuardCommand(nullptr, [] { throw std::runtime_error("unexpected"); });
  GuardCommand(nullptr, [] { throw 42; });
  GuardCommand(nullptr, [&] { ++reached; });
  EXPECT_EQ(reached, 2);
  ASSERT_EQ(errors.messages.size(), 3);
  EXPECT_EQ(errors.messages[0], U("อ่านแฟ้ม /tmp/a.json ไม่ได้."));
  EXPECT_EQ(errors.messages[1], U("โปรแกรมทำงานผิดพลาด: unexpected."));
  EXPECT_TRUE(HasThai(errors.messages[2]));
}

}  // namespace
}  // namespace tavorin
