// SPDX-License-Identifier: AGPL-3.0-or-later
// Picture export: the wheel picture to the clipboard and to bitmap files,
// the window image to the clipboard, the positions text file.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "ExportFiles.h"
#include "MainWindowSupport.h"
#include "Messages.h"
#include "PositionsText.h"

namespace tavorin::test {
namespace {

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// What the file header and the bitmap header of a Windows bitmap say.
struct BitmapHeader {
  bool signature = false;
  qint32 width = 0, height = 0;
  quint16 bitsPerPixel = 0;
};
BitmapHeader ReadBitmapHeader(const QByteArray& bytes) {
  BitmapHeader h;
  if (bytes.size() < 30) return h;
  const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
  h.signature = bytes.startsWith("BM");
  h.width = qFromLittleEndian<qint32>(p + 18);
  h.height = qFromLittleEndian<qint32>(p + 22);
  h.bitsPerPixel = qFromLittleEndian<quint16>(p + 28);
  return h;
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class ExportTest : public MainWindowTest {
 protected:
  ExportTest() {
    EXPECT_TRUE(dir.isValid());
    window.RunSaveDialog = [this](QFileDialog& dialog) {
      ++asked;
      title = dialog.windowTitle();
      filters = dialog.nameFilters();
      suffix = dialog.defaultSuffix();
      confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
      saving = dialog.acceptMode() == QFileDialog::AcceptSave;
      startsAt = dialog.selectedFiles().value(0);
      return answer;
    };
  }
  QString InDir(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  QString answer;  // what the save dialog answers; empty cancels
  int asked = 0;
  QString title, suffix, startsAt;
  QStringList filters;
  bool confirmsOverwrite = true, saving = false;
};

// ----------------------------------------------------------- bitmap file

TEST_F(ExportTest, TheBitmapFileHoldsTheWheelPictureAsShownWhiteIncluded) {
  const QImage startPicture = window.WheelPicture();
  answer = InDir("chart.bmp");
  // Before any cast: two empty wheels on white, from the context menu.
  window.Pop1SaveBmp->trigger();
  ASSERT_TRUE(recorded.errors.empty()) << recorded.errors.front().toStdString();
  EXPECT_EQ(Rgb(QImage(answer, "BMP")), Rgb(startPicture));

  // After a cast the same name is replaced without a question.
  CastNatal();
  window.MnSaveBmp->trigger();
  EXPECT_TRUE(recorded.errors.empty());
  const QByteArray bytes = ReadAll(answer);
  const BitmapHeader h = ReadBitmapHeader(bytes);
  EXPECT_TRUE(h.signature);
  EXPECT_EQ(h.width, 450);
  EXPECT_EQ(std::abs(h.height), 368);
  EXPECT_TRUE(h.bitsPerPixel == 24 || h.bitsPerPixel == 32) << h.bitsPerPixel;
  const QImage saved = Rgb(QImage::fromData(bytes, "BMP"));
  EXPECT_EQ(saved, Rgb(window.WheelPicture()));
  EXPECT_NE(saved, Rgb(startPicture));  // the cast's symbols are in it
  EXPECT_EQ(saved.pixel(0, 367), qRgb(255, 255, 255));
  EXPECT_EQ(saved.pixel(449, 0), qRgb(255, 255, 255));
  EXPECT_EQ(window.PictureFileName, answer);

  EXPECT_EQ(asked, 2);
  EXPECT_EQ(title, "บันทึกภาพดวงลงไฟล์");
  EXPECT_EQ(filters, QStringList{"Bitmap files (*.bmp)"});
  EXPECT_EQ(suffix, "bmp");
  EXPECT_TRUE(saving);
  EXPECT_FALSE(confirmsOverwrite);
  // The dialog opens at the name chosen last.
  EXPECT_EQ(startsAt, answer);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.bmp"});
}

TEST_F(ExportTest, ANameWithoutExtensionGetsBmpAndAnyOtherKeepsItsOwn) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"chart", "chart.bmp"},
      {"chart.txt", "chart.txt"},  // still a bitmap inside
      {"chart.BMP", "chart.BMP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    answer = InDir(c.typed);
    window.MnSaveBmp->trigger();
    EXPECT_TRUE(recorded.errors.empty());
    EXPECT_EQ(window.PictureFileName, InDir(c.written));
    const QByteArray bytes = ReadAll(InDir(c.written));
    EXPECT_TRUE(ReadBitmapHeader(bytes).signature);
    EXPECT_EQ(Rgb(QImage::fromData(bytes, "BMP")), Rgb(window.WheelPicture()));
  }
  EXPECT_FALSE(QFile::exists(InDir("chart")));
}

TEST_F(ExportTest, CancellingThePictureDialogWritesNothing) {
  window.PictureFileName = InDir("earlier.bmp");
  answer.clear();
  window.MnSaveBmp->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  EXPECT_EQ(window.PictureFileName, InDir("earlier.bmp"));
  EXPECT_TRUE(recorded.errors.empty());
}

TEST_F(ExportTest, AFileThatCannotBeCreatedGivesTheMessageAndLeavesTheOldFile) {
  // A missing folder; and a name so long that no file can be made beside it
  // to write into (which stops even the super-user).
  const QString missing = InDir("no-such-folder/chart.bmp");
  const QString longName = InDir(QString(251, QChar('x')) + ".bmp");
  WriteAll(longName, "old picture");
  for (const QString& path : {missing, longName}) {
    SCOPED_TRACE(path.toStdString());
    recorded.errors.clear();
    answer = path;
    window.MnSaveBmp->trigger();
    ASSERT_EQ(recorded.errors.size(), 1u);
    EXPECT_EQ(recorded.errors[0], Q(ErrorBoxText("Cannot create file " + path.toStdString())));
    // The name is taken even though the file could not be written.
    EXPECT_EQ(window.PictureFileName, path);
  }
  EXPECT_EQ(ReadAll(longName), "old picture");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

// ------------------------------------------------------------- clipboard

TEST_F(ExportTest, BothWheelCommandsPutThePictureOnTheClipboardWhiteKept) {
  CastTransit();
  const QImage before = window.WheelPicture();
  for (QAction* action : {window.MnClipboard1, window.Pop1Clip}) {
    SCOPED_TRACE(action->objectName().toStdString());
    QApplication::clipboard()->setText("something else");
    action->trigger();
    EXPECT_TRUE(recorded.errors.empty());
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(450, 368));
    EXPECT_EQ(Rgb(copied), Rgb(window.WheelPicture()));
    EXPECT_EQ(Rgb(copied).pixel(0, 367), qRgb(255, 255, 255));
  }
  EXPECT_EQ(window.WheelPicture(), before);
}

TEST_F(ExportTest, NoClipboardIsAnError) {
  try {
    PutImageOnClipboard(nullptr, window.WheelPicture());
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open clipboard");
  }
}

TEST_F(ExportTest, TheWindowImageShowsTheClientAreaWithTheActivePage) {
  CastNatal();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The part of the page control inside the client area, grabbed alone
  // with a given page active.
  const QRect control = window.PageControl1->geometry() & window.centralWidget()->rect();
  const auto grabWith = [&](QWidget* page) {
    window.PageControl1->setCurrentWidget(page);
    return Rgb(window.PageControl1->grab(control.translated(-window.PageControl1->pos())).toImage());
  };
  QWidget* pages[] = {window.TabSheet1, window.TabSheet2, window.TabSheet3};
  for (QWidget* page : pages) {
    SCOPED_TRACE(page->objectName().toStdString());
    window.PageControl1->setCurrentWidget(page);
    QApplication::clipboard()->clear();
    window.MnClipboard2->trigger();
    EXPECT_TRUE(recorded.errors.empty());
    const QImage image = Rgb(QApplication::clipboard()->image());
    ASSERT_EQ(image.size(), QSize(692, 524));
    // The header labels, and the page control with that page and no other.
    EXPECT_EQ(image.copy(window.LName->geometry()),
              Rgb(window.centralWidget()->grab(window.LName->geometry()).toImage()));
    const QImage shown = image.copy(control);
    for (QWidget* other : pages)
      EXPECT_EQ(shown == grabWith(other), other == page) << other->objectName().toStdString();
  }
}

// -------------------------------------------------------- positions text

TEST_F(ExportTest, ThePositionsTextHoldsBothChartsAsTheWindowShowsThem) {
  CastNatal();
  CastTransit();
  const struct {
    QAction* action;
    const char* typed;
    const char* written;
  } cases[] = {
      {window.MnSompusFile, "positions", "positions.txt"},
      {window.Pop2Text, "positions.text", "positions.text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    answer = InDir(c.typed);
    c.action->trigger();
    EXPECT_TRUE(recorded.errors.empty());
    EXPECT_EQ(title, "บันทึกสมผุสลงไฟล์");
    EXPECT_EQ(filters, (QStringList{"Text File (*.txt)", "All File (*.*)"}));
    EXPECT_EQ(suffix, "txt");
    const QString text = QString::fromUtf8(ReadAll(InDir(c.written)));
    // The positions, then the Thai calendar, houses and ทักษา of each chart.
    std::string expected = PositionsText(window.NatalChart(), window.TransitChart()) + '\n';
    for (const std::string& line : window.ThaiFactsLines()) expected += line + '\n';
    EXPECT_EQ(text.toStdString(), expected);
    // Every label line and every row of the position table, as on screen.
    for (const QLabel* l : {window.LName, window.LTime, window.trname, window.trlongitude})
      EXPECT_TRUE(text.contains(l->text() + "\n")) << l->text().toStdString();
    const QStringList lines = text.split('\n');
    for (int r = 1; r <= 13; ++r) {
      const QString row = lines.value(14 + r);
      EXPECT_TRUE(row.startsWith(window.StringGrid1->Cell(0, r))) << row.toStdString();
      EXPECT_TRUE(row.contains(window.StringGrid1->Cell(1, r))) << row.toStdString();
      EXPECT_TRUE(row.contains(window.StringGrid1->Cell(2, r).trimmed())) << row.toStdString();
    }
    EXPECT_FALSE(text.contains('\r'));
  }
  EXPECT_EQ(asked, 2);
}

TEST_F(ExportTest, ThePositionsTextAsksNothingWithoutAChartAndWritesNothingOnCancel) {
  window.SavePositionsText();
  EXPECT_EQ(asked, 0);
  CastNatal();
  answer.clear();
  window.MnSompusFile->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  EXPECT_TRUE(recorded.errors.empty());
}

TEST_F(ExportTest, APositionsFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  CastNatal();
  answer = InDir(QString(251, QChar('p')) + ".txt");
  WriteAll(answer, "old positions");
  window.MnSompusFile->trigger();
  ASSERT_EQ(recorded.errors.size(), 1u);
  EXPECT_TRUE(recorded.errors[0].contains(answer)) << recorded.errors[0].toStdString();
  EXPECT_EQ(ReadAll(answer), "old positions");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace tavorin::test
