// SPDX-License-Identifier: AGPL-3.0-or-later
#include "FailureText.h"

#include <cerrno>

namespace tavorin {
namespace {

QString U(const std::string& s) { return QString::fromStdString(s); }

// The cause of a failed system call, for the causes a user can act on.
QString ThaiSystemReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QStringLiteral(" (ไม่มีสิทธิ์เขียน)");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral(" (เนื้อที่ในดิสก์ไม่พอ)");
    case EROFS:
      return QStringLiteral(" (ดิสก์นี้เขียนไม่ได้)");
    case ENOENT:
    case ENOTDIR:
      return QStringLiteral(" (ไม่มีโฟลเดอร์นี้)");
    case EISDIR:
      return QStringLiteral(" (เป็นโฟลเดอร์)");
    default:
      return {};
  }
}

// A collection or exchange file that cannot be opened or read.
QString ThaiReadReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QStringLiteral(" (ไม่มีสิทธิ์อ่าน)");
    case ENOENT:
      return QStringLiteral(" (ไม่มีแฟ้มนี้)");
    case ENOTDIR:
      return QStringLiteral(" (ไม่มีโฟลเดอร์นี้)");
    default:
      return {};
  }
}

// The cause of a failure in Thai. text is the text concerned, as the kind
// keeps it; the fields of a chart are named in Thai.
QString ThaiCause(const FailureInfo& i, const std::string& text) {
  const QString the = QStringLiteral("%1 \"%2\"").arg(ThaiFieldName(i.field), U(text));
  switch (i.cause) {
    case FailureCause::None:
      return {};
    case FailureCause::TextNotUtf8:
      return QStringLiteral("%1 ไม่ใช่ข้อความ UTF-8").arg(the);
    case FailureCause::TextTooLong:
      return QStringLiteral("%1 ยาวเกิน %2 ตัวอักษร").arg(the, QString::number(i.count));
    case FailureCause::TextControlCharacter:
      return QStringLiteral("%1 มีอักขระควบคุมอยู่ข้างใน").arg(the);
    case FailureCause::TextReversesDirection:
      return QStringLiteral("%1 มีอักขระที่กลับทิศทางการเขียน").arg(the);
    case FailureCause::DateForm:
      return QStringLiteral("%1 ไม่อยู่ในรูปแบบ วว/ดด/ปปปป (ปีพุทธศักราช)").arg(the);
    case FailureCause::DateNoSuchMonth:
      return QStringLiteral("%1 ไม่มีเดือนที่ %2").arg(the, QString::number(i.count));
    case FailureCause::DateBeforeEra:
      return QStringLiteral("%1 อยู่ก่อนคริสต์ศักราช").arg(the);
    case FailureCause::DateNoSuchDay:
      return QStringLiteral("%1 ไม่มีจริง (เดือนนี้ของปีคริสต์ศักราช %2 มี %3 วัน)").arg(the, U(i.date), QString::number(i.count));
    case FailureCause::TimeForm:
      return QStringLiteral("%1 ไม่ใช่เวลาในรูปแบบ 14.05.07 หรือ 9.05.07 (ชั่วโมง 0 ถึง 23)").arg(the);
    case FailureCause::ZoneForm:
      return QStringLiteral("%1 ไม่อยู่ในรูปแบบ 7.00H, -5.30H (ชั่วโมง -12.00 ถึง 14.00) หรือ 105.00E, 75.00W (เส้นเมริเดียน)")
          .arg(the);
    case FailureCause::LatitudeForm:
      return QStringLiteral("%1 ไม่อยู่ในรูปแบบ 13.45N หรือ 6.27S (ไม่เกิน 90.00)").arg(the);
    case FailureCause::LongitudeForm:
      return QStringLiteral("%1 ไม่อยู่ในรูปแบบ 100.30E หรือ 75.00W (ไม่เกิน 180.00)").arg(the);
    case FailureCause::DecimalForm:
      return QStringLiteral("%1 ไม่ใช่ตัวเลขทศนิยม เช่น 13.45").arg(the);
    case FailureCause::BuddhistEraYears:
      return QStringLiteral("%1 อยู่นอกช่วงปีพุทธศักราช 1 ถึง 9999").arg(the);
    case FailureCause::ChulaSakaratYears:
      return QStringLiteral("%1 อยู่นอกช่วงจุลศักราช 611 ถึง 9999").arg(the);
    case FailureCause::RecordNotObject:
      return QStringLiteral("รายการนี้ไม่ใช่ข้อมูลของดวงชะตา");
    case FailureCause::MemberMissing:
      return QStringLiteral("ไม่มีช่อง \"%1\"").arg(U(i.field));
    case FailureCause::MemberNotText:
      return QStringLiteral("ช่อง \"%1\" ไม่ใช่ข้อความ").arg(U(i.field));
    case FailureCause::NodeUnknown:
      return QStringLiteral("ค่าราหู \"%1\" ต้องเป็น \"true\" (ราหูจริง) หรือ \"mean\" (ราหูเฉลี่ย)").arg(U(text));
    case FailureCause::MomentForm:
      return QStringLiteral("เวลาที่บันทึก \"%1\" ไม่อยู่ในรูปแบบ 2024-01-07T02:05:07Z").arg(U(text));
    case FailureCause::ZoneNameForm:
      return QStringLiteral("ชื่อเขตเวลา \"%1\" ไม่อยู่ในรูปแบบ Asia/Bangkok").arg(U(text));
    case FailureCause::ZoneAbbrevForm:
      return QStringLiteral("อักษรย่อเขตเวลา \"%1\" ไม่อยู่ในรูปแบบ BMT หรือ +0630").arg(U(text));
    case FailureCause::SystemUnknown:
      return QStringLiteral("ระบบตำแหน่งดาว \"%1\" ต้องเป็น \"lahiri\" หรือ \"suriyayatra\"").arg(U(text));
    case FailureCause::FormatMissing:
      return {};
    case FailureCause::VersionMissing:
      return QStringLiteral(" (ไม่มีเลขรุ่นของรูปแบบ)");
    case FailureCause::VersionNotWhole:
      return QStringLiteral(" (เลขรุ่นของรูปแบบไม่ใช่จำนวนเต็ม)");
    case FailureCause::VersionUnknown:
      return QStringLiteral(" (ไม่มีรูปแบบรุ่น %1)").arg(U(text));
    case FailureCause::ChartListMissing:
      return QStringLiteral(" (ไม่มีรายการดวงชะตา)");
    case FailureCause::ValueUnreadable:
      return QStringLiteral(" (มีค่าที่อ่านไม่ได้)");
    case FailureCause::OtherDatabase:
      return QStringLiteral(" (เป็นฐานข้อมูลของโปรแกรมอื่น)");
    case FailureCause::IntegrityCheck:
      return i.detail.empty() ? QStringLiteral("การตรวจสอบความสมบูรณ์ไม่ผ่าน")
                              : QStringLiteral("การตรวจสอบความสมบูรณ์พบ: %1").arg(U(i.detail));
    case FailureCause::NoFormatVersion:
      return QStringLiteral("ไม่มีเลขรุ่นของรูปแบบ");
    case FailureCause::NoChartTable:
      return QStringLiteral("ไม่มีตารางดวงชะตา");
    case FailureCause::ReadCollection:
      return QStringLiteral("อ่านแฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file));
    case FailureCause::UseCollection:
      return QStringLiteral("ใช้แฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file));
    case FailureCause::ChangeCollection:
      return QStringLiteral("แก้ไขแฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file));
    case FailureCause::SaveChange:
      return QStringLiteral("บันทึกการเปลี่ยนแปลงลงแฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file));
    case FailureCause::StoreChart:
      return QStringLiteral("เก็บดวงชะตาลงแฟ้ม %1 ไม่ได้").arg(U(i.file));
    case FailureCause::ChangeChart:
      return QStringLiteral("แก้ไขดวงชะตาในแฟ้ม %1 ไม่ได้").arg(U(i.file));
    case FailureCause::DeleteChart:
      return QStringLiteral("ลบดวงชะตาออกจากแฟ้ม %1 ไม่ได้").arg(U(i.file));
    case FailureCause::OpenCollection:
      return QStringLiteral("เปิดแฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file));
    case FailureCause::MigrateCollection:
      return QStringLiteral("ปรับแฟ้มเก็บดวงชะตา %1 เป็นรูปแบบรุ่น %2 ไม่ได้").arg(U(i.file), QString::number(i.count));
    case FailureCause::CreateCollection:
      return QStringLiteral("สร้างแฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file));
    case FailureCause::AtlasEmpty:
      return QStringLiteral("คลังสถานที่ของระบบไม่มีสถานที่เลย");
    case FailureCause::AtlasLibraryMissing:
      return QStringLiteral("โหลดคลังสถานที่ของระบบ %1 ไม่ได้").arg(U(i.file));
    case FailureCause::DegreesBeyond:
      return QStringLiteral("%1 เกิน%2").arg(the, ThaiFieldLimit(i.field));
  }
  return {};
}

// What is wrong with a text of a chart or a record: its cause, or that it
// is not good when no cause is known.
QString ThaiTextFault(const FailureInfo& i, const std::string& text) {
  const QString why = ThaiCause(i, text);
  return why.isEmpty() ? QStringLiteral("%1 \"%2\" ไม่ถูกต้อง").arg(ThaiFieldName(i.field), U(text)) : why;
}

// The form a BadField names, and the range an OutOfRange names.
QString ThaiForm(const FailureInfo& i) {
  if (i.cause == FailureCause::DateForm) return QStringLiteral("วว/ดด/ปปปป (วันในปีพุทธศักราช)");
  if (i.cause == FailureCause::ZoneForm) return QStringLiteral("7.00H, 105.00E หรือ 75.00W");
  if (i.cause == FailureCause::LatitudeForm) return QStringLiteral("13.45N หรือ 6.27S");
  if (i.cause == FailureCause::LongitudeForm) return QStringLiteral("100.30E หรือ 75.00W");
  if (i.cause == FailureCause::DecimalForm) return QStringLiteral("ตัวเลขทศนิยม เช่น 13.45");
  if (i.cause == FailureCause::DegreesBeyond) return QStringLiteral("ไม่เกิน") + ThaiFieldLimit(i.field);
  return U(i.detail);
}

QString ThaiRange(const FailureInfo& i) {
  if (i.cause == FailureCause::BuddhistEraYears) return QStringLiteral("ปีพุทธศักราช 1 ถึง 9999");
  if (i.cause == FailureCause::ChulaSakaratYears) return QStringLiteral("จุลศักราช 611 ถึง 9999 (ค.ศ.\u00A01249 ถึง 10637)");
  return U(i.detail);
}

// "นำเข้าแฟ้ม … ไม่ได้: " before what is wrong with a file read for an
// import; nothing for a text.
QString ThaiImportedFile(const FailureInfo& i) {
  return i.file.empty() ? QString() : QStringLiteral("นำเข้าแฟ้ม %1 ไม่ได้: ").arg(U(i.file));
}

}  // namespace

QString ThaiFieldLimit(const std::string& field) {
  if (field == "lat" || field == "latitude") return QStringLiteral(" 90 องศาเหนือหรือใต้");
  if (field == "long" || field == "longitude") return QStringLiteral(" 180 องศาตะวันออกหรือตะวันตก");
  return QStringLiteral("ช่วง -12.00 ถึง 14.00 ชั่วโมง หรือเส้นเมริเดียน 180 องศา");
}

QString ThaiFieldName(const std::string& field) {
  static const std::pair<const char*, const char*> names[] = {
      {"name", "ชื่อ"},           {"date", "วันที่"},      {"time", "เวลา"},
      {"zone", "เขตเวลา"},        {"latitude", "ละติจูด"}, {"longitude", "ลองจิจูด"},
      {"place", "สถานที่"},        {"place name", "ชื่อสถานที่"}, {"country", "ประเทศ"},
      {"lat", "แลตติจูด"},        {"long", "ลองกิจูด"},
  };
  for (const auto& [english, thai] : names)
    if (field == english) return QString::fromUtf8(thai);
  return U(field);
}

QString ThaiMessage(const FailureInfo& i) {
  switch (i.kind) {
    case FailureKind::Internal:
      return QStringLiteral("โปรแกรมทำงานผิดพลาด: %1").arg(U(i.detail));
    case FailureKind::EphemerisRange:
      return QStringLiteral("วันที่ %1 อยู่นอกช่วงของแฟ้มข้อมูลตำแหน่งดาว").arg(U(i.date));
    case FailureKind::EphemerisLibrary:
      return QStringLiteral("การคำนวณตำแหน่งดาวล้มเหลว: %1").arg(U(i.detail));
    case FailureKind::FileCreate:
      return QStringLiteral("สร้างแฟ้ม %1 ไม่ได้").arg(U(i.file));
    case FailureKind::FileRead:
      return QStringLiteral("อ่านแฟ้ม %1 ไม่ได้").arg(U(i.file));
    case FailureKind::FileWrite:
      return QStringLiteral("เขียนแฟ้ม %1 ไม่ได้").arg(U(i.file)) + ThaiSystemReason(i.systemError);
    case FailureKind::FileNotRegular:
      return QStringLiteral("%1 ไม่ใช่แฟ้มข้อมูลธรรมดา").arg(U(i.file));
    case FailureKind::BadField:
      return QStringLiteral("%1: \"%2\" ไม่อยู่ในรูปแบบ %3").arg(ThaiFieldName(i.field), U(i.value), ThaiForm(i));
    case FailureKind::OutOfRange:
      return QStringLiteral("%1: %2 อยู่นอกช่วง %3").arg(ThaiFieldName(i.field), U(i.value), ThaiRange(i));
    case FailureKind::UnknownZone:
      return QStringLiteral("ไม่มีเขตเวลาชื่อ \"%1\" ในฐานข้อมูลเขตเวลา (ชื่อแบบ Asia/Bangkok)").arg(U(i.value));
    case FailureKind::MissingLocalTime:
      return QStringLiteral("เวลา %1 ของวันที่ %2 ไม่มีจริงในเขต %3 เพราะเลื่อนนาฬิกาไปข้างหน้า (%4)")
          .arg(U(i.value), U(i.date), U(i.field), U(i.detail));
    case FailureKind::UnknownPlace:
      return QStringLiteral("ไม่พบสถานที่ชื่อ \"%1\" ในแผนที่โลกหรือรายชื่อเมือง").arg(U(i.value));
    case FailureKind::AtlasUnavailable:
      return QStringLiteral("เปิดแผนที่โลกไม่ได้ (%1) ยังเลือกจังหวัดหรือพิมพ์เองได้ตามเดิม")
          .arg(i.cause == FailureCause::None ? U(i.detail) : ThaiCause(i, {}));
    case FailureKind::AlmanacRangeReversed:
      return QStringLiteral("วันสิ้นสุด %1 อยู่ก่อนวันเริ่มต้น %2").arg(U(i.value), U(i.date));
    case FailureKind::AlmanacRangeTooLong:
      return QStringLiteral("ช่วงวันที่ %1 ถึง %2 ยาวเกิน %3 ปี").arg(U(i.date), U(i.value)).arg(i.count);
    case FailureKind::LagnaPolarLatitude:
      return QStringLiteral("ละติจูด %1: ตารางเวลาลัคนาทำได้เฉพาะในช่วง %2 องศาจากเส้นศูนย์สูตร")
          .arg(U(i.value))
          .arg(i.count);
    case FailureKind::EntryTextBad:
      return ThaiTextFault(i, i.value);
    case FailureKind::StoredChartBad:
      return QStringLiteral("ผูกดวงที่เก็บไว้ \"%1\" ไม่ได้: %2").arg(U(i.value), ThaiTextFault(i, i.detail));
    case FailureKind::CollectionOpen:
      return QStringLiteral("เปิดแฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file)) + ThaiReadReason(i.systemError);
    case FailureKind::CollectionNotOurs:
      return QStringLiteral("แฟ้ม %1 ไม่ใช่แฟ้มเก็บดวงชะตาของโปรแกรมนี้").arg(U(i.file)) + ThaiCause(i, {});
    case FailureKind::CollectionNewer:
      return QStringLiteral("แฟ้มเก็บดวงชะตา %1 เขียนโดยโปรแกรมรุ่นใหม่กว่า (รูปแบบรุ่น %2 แต่โปรแกรมนี้อ่านได้ถึงรุ่น %3)\n"
                            "จึงไม่ได้เปลี่ยนแปลงแฟ้มนี้")
          .arg(U(i.file), U(i.value), QString::number(i.count));
    case FailureKind::CollectionBusy:
      return QStringLiteral("แฟ้มเก็บดวงชะตา %1 กำลังถูกใช้โดยโปรแกรมอื่น กรุณาลองใหม่อีกครั้ง").arg(U(i.file));
    case FailureKind::CollectionDamaged:
      return QStringLiteral("แฟ้มเก็บดวงชะตา %1 เสียหาย (%2)").arg(U(i.file), ThaiCause(i, {})) +
             (i.count > 1 ? QStringLiteral(" พบปัญหาทั้งหมด %1 แห่ง").arg(i.count) : QString());
    case FailureKind::CollectionFolderMissing:
      return QStringLiteral("สร้างโฟลเดอร์ %1 สำหรับแฟ้มเก็บดวงชะตาไม่ได้").arg(U(i.file)) +
             ThaiSystemReason(i.systemError);
    case FailureKind::CollectionCreate:
      return QStringLiteral("สร้างแฟ้มเก็บดวงชะตา %1 ไม่ได้").arg(U(i.file)) + ThaiSystemReason(i.systemError);
    case FailureKind::CollectionLibrary:
      return QStringLiteral("%1: %2").arg(ThaiCause(i, {}), U(i.detail));
    case FailureKind::CollectionChartMissing:
      return QStringLiteral("ไม่มีดวงชะตาหมายเลข %1 ในแฟ้มเก็บดวงชะตา").arg(i.count);
    case FailureKind::ExchangeUnreadable:
      return QStringLiteral("อ่านแฟ้ม %1 ไม่ได้").arg(U(i.file)) + ThaiReadReason(i.systemError);
    case FailureKind::ExchangeNotJson:
      return ThaiImportedFile(i) +
             QStringLiteral("แฟ้มนี้ไม่ใช่แฟ้มแลกเปลี่ยนดวงชะตา (ข้อมูล JSON ผิดรูปแบบที่ไบต์ที่ %1)").arg(i.count);
    case FailureKind::ExchangeNotOurs:
      return ThaiImportedFile(i) + QStringLiteral("แฟ้มนี้ไม่ใช่แฟ้มแลกเปลี่ยนดวงชะตา") + ThaiCause(i, i.value);
    case FailureKind::ExchangeNewer:
      return ThaiImportedFile(i) +
             QStringLiteral("แฟ้มแลกเปลี่ยนดวงชะตานี้เขียนโดยโปรแกรมรุ่นใหม่กว่า (รูปแบบรุ่น %1 แต่โปรแกรมนี้อ่านได้ถึงรุ่น %2)")
                 .arg(U(i.value), QString::number(i.count));
    case FailureKind::ExchangeNotUtf8:
      return QStringLiteral("ส่งออกไม่ได้ เพราะดวงชะตาบางดวงมีข้อความที่ไม่ใช่ UTF-8");
    case FailureKind::ExportOntoCollection:
      return QStringLiteral("ส่งออกไปที่ %1 ไม่ได้ เพราะเป็นแฟ้มเก็บดวงชะตา %2 เอง กรุณาเลือกแฟ้มอื่น")
          .arg(U(i.file), U(i.value));
    case FailureKind::ExchangeRecordBad:
      return ThaiTextFault(i, i.value);
    case FailureKind::EphemerisFilesMissing:
      // Two lines, so that a box never breaks a Thai word to wrap.
      return QStringLiteral("ไม่พบแฟ้มข้อมูลตำแหน่งดาว (Swiss Ephemeris) ในโฟลเดอร์ %1\n"
                            "ตำแหน่งดาวจึงมาจากสูตรคำนวณในตัวโปรแกรม ซึ่งละเอียดน้อยกว่า")
          .arg(U(i.file));
    case FailureKind::FieldHoldsComma:
      return QStringLiteral("%1 \"%2\" มีเครื่องหมายจุลภาค (,) ซึ่งใช้คั่นช่องของบรรทัดรายชื่อเมือง")
          .arg(ThaiFieldName(i.field), U(i.value));
    case FailureKind::LineHoldsLineBreak:
      return i.field.empty() ? QStringLiteral("บรรทัดที่ %1 ของรายชื่อเมืองมีการขึ้นบรรทัดใหม่อยู่ข้างใน").arg(i.count)
                             : QStringLiteral("%1 มีการขึ้นบรรทัดใหม่อยู่ข้างใน").arg(ThaiFieldName(i.field));
    case FailureKind::CharacterNotInCp874:
      return i.value.empty()
                 ? QStringLiteral("บรรทัดที่ %1 ของรายชื่อเมืองมีไบต์ %2 ซึ่งไม่ใช่ข้อความ UTF-8").arg(i.count).arg(U(i.detail))
                 : QStringLiteral("บรรทัดที่ %1 ของรายชื่อเมืองมีอักขระ \"%2\" (%3) ซึ่งรหัส 874 ไม่มี")
                       .arg(i.count)
                       .arg(U(i.value), U(i.detail));
    case FailureKind::UserFolderMissing:
      return QStringLiteral("ไม่มีโฟลเดอร์สำหรับเก็บแฟ้มของผู้ใช้");
    case FailureKind::ClipboardUnavailable:
      return QStringLiteral("Cannot open clipboard");
    case FailureKind::ExportFileCreate:
      return QStringLiteral("Cannot create file %1").arg(U(i.file));
    case FailureKind::PrintFileUnnamed:
      return QStringLiteral("ยังไม่ได้ระบุชื่อไฟล์ที่จะพิมพ์ลง");
    case FailureKind::PrinterStart:
      return QStringLiteral("ส่งงานไปที่เครื่องพิมพ์ %1 ไม่ได้").arg(U(i.detail));
    case FailureKind::PrinterFinish:
      return QStringLiteral("พิมพ์ที่เครื่องพิมพ์ %1 ไม่สำเร็จ").arg(U(i.detail));
    case FailureKind::PrintingUnavailable:
      return QStringLiteral("พิมพ์ไม่ได้ เพราะเปิดส่วนการพิมพ์ของโปรแกรมไม่ได้ (%1)").arg(U(i.detail));
    case FailureKind::ProgramStart:
      return QStringLiteral("เปิดโปรแกรม %1 ไม่ได้").arg(U(i.file));
  }
  return QStringLiteral("โปรแกรมทำงานผิดพลาด");
}

}  // namespace tavorin
