// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Failure.h"

#include <cstring>
#include <utility>

namespace tavorin {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A text of a chart by the name the entry checks give it.
std::string TextNoun(const std::string& field) {
  if (field == "lat") return "latitude";
  if (field == "long") return "longitude";
  return field;
}

// The limit a zone, latitude or longitude passed.
std::string BeyondEnglish(const std::string& field) {
  if (field == "lat" || field == "latitude") return "90 degrees north or south";
  if (field == "long" || field == "longitude") return "180 degrees east or west";
  return "-12.00 to 14.00 hours or a meridian of 180 degrees";
}

// The words of a cause; text is the text concerned, as the kind keeps it.
std::string CauseEnglish(const FailureInfo& i, const std::string& text) {
  const std::string the = "the " + TextNoun(i.field) + " " + Quoted(text);
  switch (i.cause) {
    case FailureCause::None:
      return {};
    case FailureCause::TextNotUtf8:
      return the + " is not UTF-8 text";
    case FailureCause::TextTooLong:
      return the + " is longer than " + std::to_string(i.count) + " characters";
    case FailureCause::TextControlCharacter:
      return the + " holds a control character";
    case FailureCause::TextReversesDirection:
      return the + " holds a character that reverses the writing direction";
    case FailureCause::DateForm:
      return the + " is not of the form DD/MM/YYYY (Buddhist Era year)";
    case FailureCause::DateNoSuchMonth:
      return the + " has no month " + std::to_string(i.count);
    case FailureCause::DateBeforeEra:
      return the + " lies before the Christian era";
    case FailureCause::DateNoSuchDay:
      return the + " does not exist (the month has " + std::to_string(i.count) + " days in " + i.date + ")";
    case FailureCause::TimeForm:
      return the + " is not a clock time of the form 14.05.07 or 9.05.07 (hours 0..23)";
    case FailureCause::ZoneForm:
      return the + " is not of the form 7.00H or -5.30H (hours east, -12.00..14.00) or 105.00E or 75.00W (zone meridian)";
    case FailureCause::LatitudeForm:
      return the + " is not of the form 13.45N or 6.27S (at most 90.00)";
    case FailureCause::LongitudeForm:
      return the + " is not of the form 100.30E or 75.00W (at most 180.00)";
    case FailureCause::DecimalForm:
      return the + " is not a decimal number like 13.45";
    case FailureCause::BuddhistEraYears:
      return the + " is outside the years 1 to 9999 of the Buddhist Era";
    case FailureCause::ChulaSakaratYears:
      return the + " is outside Chula Sakarat 611 to 9999 (1249 to 10637 CE)";
    case FailureCause::RecordNotObject:
      return "the record is not an object";
    case FailureCause::MemberMissing:
      return "the member " + Quoted(i.field) + " is missing";
    case FailureCause::MemberNotText:
      return "the member " + Quoted(i.field) + " is not a text";
    case FailureCause::NodeUnknown:
      return "the node " + Quoted(text) + " is neither \"true\" nor \"mean\"";
    case FailureCause::MomentForm:
      return "the moment " + Quoted(text) + " is not of the form 2024-01-07T02:05:07Z";
    case FailureCause::ZoneNameForm:
      return "the zone name " + Quoted(text) + " is not of the form Asia/Bangkok";
    case FailureCause::ZoneAbbrevForm:
      return "the zone abbreviation " + Quoted(text) + " is not of the form BMT or +0630";
    case FailureCause::SystemUnknown:
      return "the member " + Quoted(i.field) + " is neither \"lahiri\" nor \"suriyayatra\"";
    case FailureCause::FormatMissing:
      return {};
    case FailureCause::VersionMissing:
      return ": its version is missing";
    case FailureCause::VersionNotWhole:
      return ": its version is not a whole number";
    case FailureCause::VersionUnknown:
      return ": its version " + text + " is unknown";
    case FailureCause::ChartListMissing:
      return ": it holds no list of charts";
    case FailureCause::ValueUnreadable:
      return ": it holds a value that cannot be read (" + i.detail + ")";
    case FailureCause::OtherDatabase:
      return " (it is a database of another program)";
    case FailureCause::IntegrityCheck:
      return i.detail.empty() ? "its integrity check failed" : i.detail;
    case FailureCause::NoFormatVersion:
      return "no format version";
    case FailureCause::NoChartTable:
      return "its table of charts is missing";
    case FailureCause::ReadCollection:
      return "The chart collection cannot be read";
    case FailureCause::UseCollection:
      return "The chart collection cannot be used";
    case FailureCause::ChangeCollection:
      return "The chart collection cannot be changed";
    case FailureCause::SaveChange:
      return "The change to the chart collection could not be saved";
    case FailureCause::StoreChart:
      return "The chart could not be stored";
    case FailureCause::ChangeChart:
      return "The chart could not be changed";
    case FailureCause::DeleteChart:
      return "The chart could not be deleted";
    case FailureCause::OpenCollection:
      return "The chart collection " + Quoted(i.file) + " cannot be opened";
    case FailureCause::MigrateCollection:
      return "The chart collection " + Quoted(i.file) + " cannot be brought to format " + std::to_string(i.count);
    case FailureCause::CreateCollection:
      return "The chart collection " + Quoted(i.file) + " cannot be created";
    case FailureCause::AtlasEmpty:
      return "the geonames library holds no places";
    case FailureCause::AtlasLibraryMissing:
      return "the geonames library " + Quoted(i.file) + " cannot be loaded" + (i.detail.empty() ? "" : " (" + i.detail + ")");
    case FailureCause::DegreesBeyond:
      return the + " lies beyond " + BeyondEnglish(i.field);
  }
  return {};
}

// What is wrong with a text of a chart or a record: its cause, or that it
// is not good when no cause is known.
std::string TextFaultEnglish(const FailureInfo& i, const std::string& text) {
  const std::string why = CauseEnglish(i, text);
  return why.empty() ? "the " + TextNoun(i.field) + " " + Quoted(text) + " is not valid" : why;
}

// "\"in.json\" cannot be imported. " before what is wrong with a file read
// for an import; nothing for a text.
std::string ImportedFile(const FailureInfo& i) { return i.file.empty() ? "" : Quoted(i.file) + " cannot be imported. "; }

// The form a BadField names, and the range an OutOfRange names.
std::string FormEnglish(const FailureInfo& i) {
  if (i.cause == FailureCause::DateForm) return "DD/MM/YYYY (a day of the Buddhist Era)";
  if (i.cause == FailureCause::ZoneForm) return "7.00H, 105.00E or 75.00W";
  if (i.cause == FailureCause::LatitudeForm) return "13.45N or 6.27S";
  if (i.cause == FailureCause::LongitudeForm) return "100.30E or 75.00W";
  if (i.cause == FailureCause::DecimalForm) return "a decimal number like 13.45";
  if (i.cause == FailureCause::DegreesBeyond) return "within " + BeyondEnglish(i.field);
  return i.detail;
}

std::string RangeEnglish(const FailureInfo& i) {
  if (i.cause == FailureCause::BuddhistEraYears) return "the years 1 to 9999 of the Buddhist Era";
  if (i.cause == FailureCause::ChulaSakaratYears) return "Chula Sakarat 611 to 9999 (1249 to 10637 CE)";
  return i.detail;
}

std::string SystemReason(int error) { return error == 0 ? "" : std::string(": ") + std::strerror(error); }

}  // namespace

std::string EnglishMessage(const FailureInfo& i) {
  switch (i.kind) {
    case FailureKind::Internal:
      return "internal error: " + i.detail;
    case FailureKind::EphemerisRange:
      return i.date + " is outside the range of the ephemeris data files" +
             (i.detail.empty() ? "" : " (" + i.detail + ")");
    case FailureKind::EphemerisLibrary:
      return "the ephemeris library failed: " + i.detail;
    case FailureKind::FileCreate:
      return "Cannot create file " + i.file;
    case FailureKind::FileRead:
      return "cannot read " + i.file;
    case FailureKind::FileWrite:
      return "cannot write " + i.file + (i.detail.empty() ? "" : ": " + i.detail);
    case FailureKind::FileNotRegular:
      return i.file + " is not a regular file";
    case FailureKind::BadField:
      return i.field + ": \"" + i.value + "\" is not of the form " + FormEnglish(i);
    case FailureKind::OutOfRange:
      return i.field + ": " + i.value + " is outside " + RangeEnglish(i);
    case FailureKind::UnknownZone:
      return "\"" + i.value + "\" is not a time zone of the time zone database (a name like Asia/Bangkok)";
    case FailureKind::MissingLocalTime:
      return i.date + " " + i.value + " does not exist in " + i.field + ": the clocks were moved forward (" +
             i.detail + ")";
    case FailureKind::UnknownPlace:
      return "no place called \"" + i.value + "\" in the atlas or the city list";
    case FailureKind::AtlasUnavailable:
      return "the world atlas cannot be opened: " + (i.cause == FailureCause::None ? i.detail : CauseEnglish(i, {}));
    case FailureKind::AlmanacRangeReversed:
      return "the range ends (" + i.value + ") before it begins (" + i.date + ")";
    case FailureKind::AlmanacRangeTooLong:
      return "the range from " + i.date + " to " + i.value + " is longer than " + std::to_string(i.count) + " years";
    case FailureKind::LagnaPolarLatitude:
      return "latitude " + i.value + ": the ascendant table is made only within " + std::to_string(i.count) +
             " degrees of the equator, where the ascendant always moves forwards";
    case FailureKind::EntryTextBad:
      return TextFaultEnglish(i, i.value);
    case FailureKind::StoredChartBad:
      return "The stored chart " + Quoted(i.value) + " cannot be cast: " + TextFaultEnglish(i, i.detail);
    case FailureKind::CollectionOpen:
      return "The chart collection " + Quoted(i.file) + " cannot be opened" + SystemReason(i.systemError);
    case FailureKind::CollectionNotOurs:
      return "The file " + Quoted(i.file) + " is not a Tavorin chart collection" + CauseEnglish(i, {});
    case FailureKind::CollectionNewer:
      return "The chart collection " + Quoted(i.file) + " was written by a newer version of Tavorin (format " + i.value +
             "; this version reads format " + std::to_string(i.count) + "). It has been left as it is.";
    case FailureKind::CollectionBusy:
      return "The chart collection \"" + i.file + "\" is in use by another program; try again";
    case FailureKind::CollectionDamaged:
      return "The chart collection \"" + i.file + "\" is damaged (" + CauseEnglish(i, {}) +
             (i.count > 1 ? "; " + std::to_string(i.count) + " problems in all" : std::string()) + ")";
    case FailureKind::CollectionFolderMissing:
      return "The folder of the chart collection " + Quoted(i.file) + " cannot be made" + SystemReason(i.systemError);
    case FailureKind::CollectionCreate:
      return "The chart collection " + Quoted(i.file) + " cannot be created" + SystemReason(i.systemError);
    case FailureKind::CollectionLibrary:
      return CauseEnglish(i, {}) + ": " + i.detail;
    case FailureKind::CollectionChartMissing:
      return "No stored chart has the number " + std::to_string(i.count);
    case FailureKind::ExchangeUnreadable:
      return "The file " + Quoted(i.file) + " cannot be read" + SystemReason(i.systemError);
    case FailureKind::ExchangeNotJson:
      return ImportedFile(i) + "The file is not a chart exchange file: it is not valid JSON (" + i.detail + ")";
    case FailureKind::ExchangeNotOurs:
      return ImportedFile(i) + "The file is not a chart exchange file" + CauseEnglish(i, i.value);
    case FailureKind::ExchangeNewer:
      return ImportedFile(i) + "The chart exchange file was written by a newer version of Tavorin (format " + i.value +
             "; this version reads format " + std::to_string(i.count) + ")";
    case FailureKind::ExchangeNotUtf8:
      return "A chart holds text that is not UTF-8 and cannot be exported";
    case FailureKind::ExportOntoCollection:
      return i.file + " is the chart collection " + i.value + " itself; export to another file";
    case FailureKind::ExchangeRecordBad:
      return TextFaultEnglish(i, i.value);
    case FailureKind::EphemerisFilesMissing:
      return "The ephemeris data files were not found in \"" + i.file +
             "\"; positions come from the built-in analytic theory, which is less exact.";
    case FailureKind::FieldHoldsComma:
      return "The " + i.field + " \"" + i.value + "\" holds a comma, which separates the fields of a city line";
    case FailureKind::LineHoldsLineBreak:
      return (i.field.empty() ? "Line " + std::to_string(i.count) + " of the city list" : "The " + i.field) +
             " holds a line break";
    case FailureKind::CharacterNotInCp874:
      return "Line " + std::to_string(i.count) + " of the city list holds " +
             (i.value.empty() ? "the byte " + i.detail + ", which is not UTF-8 text"
                              : "the character \"" + i.value + "\" (" + i.detail + "), which code page 874 cannot hold");
    case FailureKind::UserFolderMissing:
      return "there is no folder for the user's own files";
    case FailureKind::ClipboardUnavailable:
      return "Cannot open clipboard";
    case FailureKind::ExportFileCreate:
      return "Cannot create file " + i.file;
    case FailureKind::PrintFileUnnamed:
      return "no file name was given to print to";
    case FailureKind::PrinterStart:
      return "the printer " + i.detail + " did not take the job";
    case FailureKind::PrinterFinish:
      return "the printer " + i.detail + " did not finish the job";
    case FailureKind::PrintingUnavailable:
      return "printing is not available: " + i.detail;
    case FailureKind::ProgramStart:
      return "cannot start " + i.file;
  }
  return "internal error";
}

Failure::Failure(FailureInfo info) : std::runtime_error(EnglishMessage(info)), info_(std::move(info)) {}

}  // namespace tavorin
