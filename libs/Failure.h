// SPDX-License-Identifier: AGPL-3.0-or-later
// Failures of the core as typed values. The core never words a message for
// the user: it reports what failed (a kind) and the facts of it (file, field,
// value, date, count). Each front end words them: the command line in
// English (EnglishMessage below), the window in Thai (ThaiMessage in the GUI).
//
// A new kind of failure gets a new enumerator here, its English wording in
// Failure.cpp and its Thai wording in the GUI; the switch statements have no
// default, so the compiler names any wording that was forgotten. The same
// holds for a new cause (FailureCause), which both front ends word too.
#pragma once

#include <stdexcept>
#include <string>

namespace tavorin {

enum class FailureKind {
  Internal,         // a fault of the program; detail holds what is known
  EphemerisRange,   // date: the instant outside the data files' range
  EphemerisLibrary, // detail: the library's own message
  FileCreate,       // file: cannot be created or replaced
  FileRead,         // file: cannot be opened or read
  FileWrite,        // file: writing or moving into place failed
  FileNotRegular,   // file: a FIFO, device or folder where a file is needed
  BadField,         // field, value: the text is not of the field's form; cause: the form (DateForm,
                    // ZoneForm, LatitudeForm, LongitudeForm or DecimalForm)
  OutOfRange,       // field, value: a number outside the field's range; detail: the range in digits
                    // ("-12.00..14.00"), or cause: BuddhistEraYears
  // places: zone history and the atlas
  UnknownZone,      // value: a zone name the time zone database does not hold
  MissingLocalTime, // field: zone name, date, value: time; detail: the offsets before and after
  UnknownPlace,     // value: a place name neither the atlas nor the city list holds
  AtlasUnavailable, // detail: why the world atlas cannot be opened
  // The almanac
  AlmanacRangeReversed,  // date: the start; value: the end, which lies before it
  AlmanacRangeTooLong,   // date: the start; value: the end; count: the most years allowed
  LagnaPolarLatitude,    // value: the latitude; count: the highest latitude of a lagna table
  // The entry checks, the chart collection and the exchange file. Where a
  // kind has several causes, the cause (FailureCause below) tells which.
  EntryTextBad,     // field: date, time, zone, lat, long, name or place; value: the text (quoted for a
                    // message, without its quotes); cause, with its facts
  StoredChartBad,   // value: the chart's name; detail: the bad text; field, cause and its facts as EntryTextBad
  CollectionOpen,   // file, systemError: the collection cannot be opened
  CollectionNotOurs,// file: no collection of this program; cause: OtherDatabase for another program's database
  CollectionNewer,  // file; value: its format, written by a newer version; count: the format this one reads
  CollectionBusy,   // file: another program holds the collection's lock
  CollectionDamaged,// file; cause: IntegrityCheck (detail: its first problem; count: the problems found),
                    // NoFormatVersion or NoChartTable
  CollectionFolderMissing, // file: the folder of the collection, which cannot be made; systemError
  CollectionCreate, // file, systemError: the new collection cannot be put in place
  CollectionLibrary,// file; cause: the step that failed; detail: SQLite's own message; count: the format
                    // a collection is brought to (MigrateCollection)
  CollectionChartMissing, // count: the number (id) of a chart that is not stored
  ExchangeUnreadable,     // file, systemError (0 when reading broke off)
  ExchangeNotJson,  // file (empty for a text); count: the byte where reading stopped; detail: the parser's message
  ExchangeNotOurs,  // file (empty for a text); cause: what is wrong; value: the version (VersionUnknown);
                    // detail: the parser's message (ValueUnreadable)
  ExchangeNewer,    // file (empty for a text); value: its version as written; count: the version this one reads
  ExchangeNotUtf8,  // a chart to export holds text that is not UTF-8
  ExportOntoCollection, // file: the export's path; value: the collection it would replace (the same file)
  ExchangeRecordBad,// field: the member; value: its text (quoted for a message, without its quotes); cause

  // Writers, relocation, the ephemeris and the window's own commands
  EphemerisFilesMissing, // file: the data folder; positions come from the analytic theory
  FieldHoldsComma,       // field, value: a comma inside one field of a comma-separated line
  LineHoldsLineBreak,    // field: the field, or count: the line, that holds a line break
  CharacterNotInCp874,   // count: the line; value: the character (empty for a byte that is not
                         // UTF-8); detail: its code, "U+00E9" or "0x80"
  UserFolderMissing,     // no folder for the user's own files
  ClipboardUnavailable,  // the clipboard cannot be opened
  ExportFileCreate,      // file: a picture, text or print file of the window that cannot be made
  PrintFileUnnamed,      // printing to a file with no file name
  PrinterStart,          // detail: the printer that would not take the job
  PrinterFinish,         // detail: the printer that did not finish the job
  PrintingUnavailable,   // detail: why the program's printing module would not load
  ProgramStart,          // file: a helper program that would not start
};

// The particular fault behind a kind that has several causes; None for the
// others. The comment names the facts each cause carries besides the kind's.
enum class FailureCause {
  None,
  // A text of a chart (EntryTextBad, StoredChartBad); the forms also for
  // a field that cannot be read (BadField)
  TextNotUtf8,
  TextTooLong,            // count: the most characters
  TextControlCharacter,
  TextReversesDirection,  // a bidirectional embedding, override or isolate
  DateForm,               // not DD/MM/YYYY with a Buddhist Era year
  DateNoSuchMonth,        // count: the month
  DateBeforeEra,          // before the Christian era
  DateNoSuchDay,          // count: the days of the month; date: the Christian year
  TimeForm,
  ZoneForm,
  LatitudeForm,
  LongitudeForm,
  DecimalForm,            // not a decimal number like 13.45 (BadField only)
  BuddhistEraYears,       // outside the years 1 to 9999 of the Buddhist Era (OutOfRange only)
  ChulaSakaratYears,      // outside the years 611 to 9999 of the traditional reckoning (OutOfRange only)
  // A record of an exchange file (ExchangeRecordBad)
  RecordNotObject,
  MemberMissing,
  MemberNotText,
  NodeUnknown,            // neither "true" nor "mean"
  MomentForm,             // not 2024-01-07T02:05:07Z
  ZoneNameForm,           // not Asia/Bangkok
  ZoneAbbrevForm,         // not BMT or +0630
  SystemUnknown,          // neither "lahiri" nor "suriyayatra"
  // What makes a file no exchange file (ExchangeNotOurs)
  FormatMissing,
  VersionMissing,
  VersionNotWhole,
  VersionUnknown,
  ChartListMissing,
  ValueUnreadable,
  // A collection (CollectionNotOurs, CollectionDamaged)
  OtherDatabase,
  IntegrityCheck,
  NoFormatVersion,
  NoChartTable,
  // The step of the collection that SQLite refused (CollectionLibrary)
  ReadCollection,
  UseCollection,
  ChangeCollection,
  SaveChange,
  StoreChart,
  ChangeChart,
  DeleteChart,
  OpenCollection,
  MigrateCollection,
  CreateCollection,
  // The world atlas (AtlasUnavailable)
  AtlasEmpty,             // the place library holds no places
  AtlasLibraryMissing,    // file: the place library that cannot be loaded; detail: why
  // A zone, latitude or longitude of its form whose number is past its
  // limit (EntryTextBad, BadField)
  DegreesBeyond,
};

struct FailureInfo {
  FailureKind kind = FailureKind::Internal;
  std::string file;    // a path, where a file is concerned
  std::string field;   // the field or option, in the program's own names
  std::string value;   // the offending text as given (front ends cut and escape it)
  std::string date;    // a date or instant, in the chart's own form
  std::string detail;  // further facts: a form, a range, a library's message
  long long count = 0; // a line number, a number of records, …
  int systemError = 0; // errno of the system call that failed, 0 when none
  FailureCause cause = FailureCause::None;
  friend bool operator==(const FailureInfo&, const FailureInfo&) = default;
};

// The last kind and the last cause (the first are Internal and None), for
// going through every one; a new last enumerator moves these.
inline constexpr FailureKind LastFailureKind = FailureKind::ProgramStart;
inline constexpr FailureCause LastFailureCause = FailureCause::DegreesBeyond;

// English wording, for the command line and logs.
std::string EnglishMessage(const FailureInfo& info);

// The exception the core throws for any failure the user must hear of.
// what() is the English message; front ends word info() themselves.
class Failure : public std::runtime_error {
 public:
  explicit Failure(FailureInfo info);
  const FailureInfo& info() const noexcept { return info_; }

 private:
  FailureInfo info_;
};

}  // namespace tavorin
