// SPDX-License-Identifier: AGPL-3.0-or-later
// Printing the wheel page and the positions page to PDF files, the print
// and page set-up dialogs, and the print items' enabled states.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "MainWindowSupport.h"
#include "Messages.h"
#include "Printing.h"

namespace tavorin::test {
namespace {

// The text of a PDF file as pdftotext reads it; empty when it fails.
QString PdfText(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-enc", "UTF-8", path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

class PrintTest : public MainWindowTest {
 protected:
  PrintTest() {
    EXPECT_TRUE(dir.isValid());
    window.RunPrintDialog = [this](QPrinter& printer) {
      ++asked;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(answer);
      return !answer.isEmpty();
    };
  }

  QTemporaryDir dir;
  QString answer;  // the PDF file the print dialog chooses; empty cancels
  int asked = 0;
};

qsizetype PageCount(const QByteArray& pdf) { return pdf.count("/Type /Page\n") + pdf.count("/Type /Page "); }

// A valid PDF (of one page unless said) with its fonts inside, the wheels
// drawn rather than pasted in as a picture.
void ExpectPdf(const QByteArray& pdf, bool onePage = true) {
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  if (onePage) {
    EXPECT_EQ(PageCount(pdf), 1);
  }
  EXPECT_TRUE(pdf.contains("/FontFile2"));
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
}

// Body names whose every mark survives the trip through pdftotext (it
// drops the thanthakhat of the shaped forms and splits sara am).
const char* const PlainBodyNames[] = {"ลัคนา", "อังคาร", "พุธ", "พฤหัส", "ราหู", "เกตุ", "มฤตยู", "เนปจูน", "พลูโต"};

TEST_F(PrintTest, TheChartPageCarriesBothHeadersAndTheWheelsInThaiText) {
  CastNatal();
  CastTransit();
  for (QAction* action : {window.MnPrintChart, window.Pop1Print}) {
    SCOPED_TRACE(action->objectName().toStdString());
    answer = dir.filePath(action->objectName() + ".pdf");
    action->trigger();
    ASSERT_TRUE(recorded.errors.empty()) << recorded.errors.front().toStdString();
    ExpectPdf(ReadAll(answer));
    if (!HavePdfToText()) continue;
    const QString text = PdfText(answer).simplified();
    for (const QLabel* l :
         {window.LDate, window.LTime, window.LLatitude, window.trname, window.trtime, window.trlongitude})
      EXPECT_TRUE(text.contains(l->text().simplified())) << l->text().toStdString();
    // The wheels' symbols are text too: each Thai digit (the Sun to
    // Uranus) once on each wheel; elsewhere only in the calendar lines
    // under the headers, the lines the window shows there.
    const QString calendar = window.LThai->text() + window.trthai->text();
    ASSERT_FALSE(window.LThai->text().isEmpty());
    ASSERT_FALSE(window.trthai->text().isEmpty());
    for (const QChar digit : QString("๑๒๓๔๕๖๗๘๙๐"))
      EXPECT_EQ(text.count(digit), 2 + calendar.count(digit)) << QString(digit).toStdString();
  }
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // nothing left beside them
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the text was not read";
}

TEST_F(PrintTest, ThePositionsPageHasThePositionTableAndWithANatalChartTheStandardTable) {
  CastTransit();
  answer = dir.filePath("transit.pdf");
  window.PopupMenu2->popup(QPoint(0, 0));  // its opening enables the item
  window.Pop2Print->trigger();
  window.PopupMenu2->hide();
  CastNatal();
  answer = dir.filePath("both.pdf");
  window.MnPrintSompus->trigger();
  ASSERT_TRUE(recorded.errors.empty()) << recorded.errors.front().toStdString();
  // At a readable size the page goes on to as many pages as it takes:
  // more with the natal's standard table and Thai facts than without.
  const QByteArray transitPdf = ReadAll(dir.filePath("transit.pdf")), bothPdf = ReadAll(dir.filePath("both.pdf"));
  ExpectPdf(transitPdf, false);
  ExpectPdf(bothPdf, false);
  EXPECT_GE(PageCount(transitPdf), 1);
  EXPECT_GT(PageCount(bothPdf), PageCount(transitPdf));
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";

  const QString transitOnly = PdfText(dir.filePath("transit.pdf")).simplified();
  const QString both = PdfText(dir.filePath("both.pdf")).simplified();
  for (const char* name : PlainBodyNames) {
    EXPECT_TRUE(both.contains(name)) << name;
    EXPECT_TRUE(transitOnly.contains(name)) << name;
  }
  for (int r = 1; r <= 13; ++r) {
    EXPECT_TRUE(both.contains(window.StringGrid1->Cell(1, r).simplified())) << r;
    EXPECT_TRUE(both.contains(window.StringGrid1->Cell(2, r).simplified())) << r;
    EXPECT_TRUE(transitOnly.contains(window.StringGrid1->Cell(2, r).simplified())) << r;
  }
  EXPECT_TRUE(both.contains("ดวงจร ดวงจรขณะนี้"));
  // The standard table's header ("มาตรฐาน", "ลูกพิษ") only with a natal chart.
  for (const char* header : {"มาตรฐาน", "ลูกพิษ"}) {
    EXPECT_TRUE(both.contains(header)) << header;
    EXPECT_FALSE(transitOnly.contains(header)) << header;
  }
  EXPECT_FALSE(transitOnly.contains("พื้นดวง"));
}

TEST_F(PrintTest, CancellingPrintsNothingAndAFileThatCannotBeMadeIsReported) {
  answer.clear();
  window.MnPrintChart->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(recorded.errors.empty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());

  // A name with no room for the file written beside it first.
  answer = dir.filePath(QString(251, QChar('c')) + ".pdf");
  {
    QFile old(answer);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old print");
  }
  window.MnPrintChart->trigger();
  ASSERT_EQ(recorded.errors.size(), 1u);
  EXPECT_EQ(recorded.errors[0], Q(ErrorBoxText("Cannot create file " + answer.toStdString())));
  EXPECT_EQ(ReadAll(answer), "old print");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
  // The printer keeps the name the user gave it.
  EXPECT_EQ(window.Printer().outputFileName(), answer);
}

TEST_F(PrintTest, PrintingTheChartAndThePageSetUpAreOnOfferFromTheStart) {
  for (const QAction* a : {window.MnPrintChart, window.Pop1Print, window.MnPrintSetup})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_FALSE(window.MnPrintSompus->isEnabled());
}

TEST_F(PrintTest, ThePageSetUpWorksOnThePrinterThatPrints) {
  QPrinter* seen = nullptr;
  WhenModal<QPageSetupDialog>([&seen](QPageSetupDialog* dialog) {
    seen = dialog->printer();
    auto* landscape = dialog->findChild<QRadioButton*>("landscape");
    if (landscape == nullptr) {
      ADD_FAILURE() << "no landscape choice in the page set-up";
    } else {
      landscape->click();
    }
    dialog->accept();
  });
  window.MnPrintSetup->trigger();
  EXPECT_TRUE(recorded.errors.empty());
  EXPECT_EQ(seen, &window.Printer());
  EXPECT_GE(window.Printer().resolution(), 300);  // drawn at the printer's resolution
  // Margins that no printer clips: 15 mm each side, not the few millimetres
  // a printer might allow at the most.
  const QMarginsF margins = window.Printer().pageLayout().margins(QPageLayout::Millimeter);
  for (double m : {margins.left(), margins.top(), margins.right(), margins.bottom()}) EXPECT_GE(m, 15.0 - 1e-6);

  answer = dir.filePath("landscape.pdf");
  window.MnPrintChart->trigger();
  const QByteArray pdf = ReadAll(answer);
  ExpectPdf(pdf);
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842.000000 595.000000]") ||
              pdf.contains("/MediaBox [0 0 792.000000 612.000000]"))
      << "not a landscape page";
}

// Unanswered by a test, printing asks with the print dialog, on the
// window's printer: to a file allowed, no selection or page range to pick.
// Cancelled, nothing is printed.
TEST_F(PrintTest, ThePrintDialogOffersAFileButNoSelectionOrPageRange) {
  window.RunPrintDialog = nullptr;
  bool shown = false;
  WhenModal<QPrintDialog>([this, &shown](QPrintDialog* dialog) {
    shown = true;
    EXPECT_EQ(dialog->printer(), &window.Printer());
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    dialog->reject();
  });
  window.MnPrintChart->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(recorded.errors.empty());
}

// The window loads Qt's printing library with a module of its own on the
// first print; a module that is missing, or a library that is not it, is
// told with the reason.
TEST(PrintModule, AModuleMissingOrNotTheProgramsIsToldWithTheReason) {
  std::string why;
  EXPECT_EQ(LoadPrinterCalls("/nonexistent/tavorin-print.so", why), nullptr);
  EXPECT_NE(why.find("/nonexistent/tavorin-print.so"), std::string::npos) << why;
  why.clear();
  EXPECT_EQ(LoadPrinterCalls("libm.so.6", why), nullptr);
  EXPECT_NE(why.find("tavorin_printer_calls"), std::string::npos) << why;
}

}  // namespace
}  // namespace tavorin::test
