// SPDX-License-Identifier: AGPL-3.0-or-later
// The command line's pictures against the window's: tavorin-chart is run
// as a user runs it, with no display, and its files are compared with what
// the window saves and prints for the same charts.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowSupport.h"
#include "WheelSystemMark.h"
#include "WheelView.h"

namespace tavorin::test {
namespace {

// The command-line options of the chart the window's dialog casts on that
// moment under that name.
QStringList ChartArguments(const QString& prefix, const TChartEntry& e) {
  const QString p = "--" + prefix;
  return {p + "date", Q(e.DateText.str()), p + "time", Q(e.TimeText.str()),
          p + "zone", Q(e.ZoneText.str()),  p + "lat",  Q(e.LatText.str()),
          p + "long", Q(e.LongText.str())};
}

class CliPicturesTest : public MainWindowTest {
 protected:
  CliPicturesTest() {
    EXPECT_TRUE(dir.isValid());
    window.RunSaveDialog = [this](QFileDialog&) { return answer; };
    window.RunPrintDialog = [this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(answer);
      return true;
    };
  }

  // Runs tavorin-chart on both charts with the extra arguments, with no
  // display and no platform chosen: the program must choose its own.
  int RunCli(const QStringList& extra) {
    QStringList args = ChartArguments("", DialogEntry(NatalMoment(), "นายทดสอบ"));
    args << "--name" << "นายทดสอบ" << "--place" << "กรุงเทพฯ";
    args << ChartArguments("transit-", DialogEntry(TransitMoment(), "ดวงจรขณะนี้"));
    args << "--transit-name" << "ดวงจรขณะนี้" << "--transit-place" << "กรุงเทพฯ" << extra;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    p.setProcessEnvironment(env);
    p.start(TAVORIN_CHART_PROGRAM, args);
    if (!p.waitForFinished(60000)) return -1;
    errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
  }

  QString InDir(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  QString answer;
  QString errors;
};

TEST_F(CliPicturesTest, TheBitmapEqualsTheWindowsSavedPictureByteForByte) {
  CastNatal();
  CastTransit();
  answer = InDir("window.bmp");
  window.MnSaveBmp->trigger();
  ASSERT_TRUE(recorded.errors.empty()) << recorded.errors.front().toStdString();

  ASSERT_EQ(RunCli({"--wheel", InDir("cli.bmp")}), 0) << errors.toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
  const QByteArray fromWindow = ReadAll(InDir("window.bmp")), fromCli = ReadAll(InDir("cli.bmp"));
  ASSERT_FALSE(fromWindow.isEmpty());
  EXPECT_TRUE(fromCli == fromWindow) << "sizes " << fromCli.size() << " and " << fromWindow.size();

  // The PNG carries the same pixels.
  ASSERT_EQ(RunCli({"--wheel", InDir("cli.png")}), 0) << errors.toStdString();
  const QImage png(InDir("cli.png"), "PNG");
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), window.WheelPicture().convertToFormat(QImage::Format_RGB32));
}

// In the traditional reckoning both wheels carry the mark of the system;
// the window's picture and the command line's are still the same bytes,
// and going back to the default system takes the marks away again.
TEST_F(CliPicturesTest, TheTraditionalSystemsPictureIsTheSameFromBothAndItsMarkGoesWithIt) {
  CastNatal();
  CastTransit();
  const QImage lahiri = window.WheelPicture();
  window.MnSystemSuriya->trigger();
  ASSERT_EQ(window.NatalChart().System, PositionSystem::Suriyayatra);
  answer = InDir("window.bmp");
  window.MnSaveBmp->trigger();
  ASSERT_TRUE(recorded.errors.empty()) << recorded.errors.front().toStdString();
  ASSERT_EQ(RunCli({"--system", "suriyayatra", "--wheel", InDir("cli.bmp")}), 0) << errors.toStdString();
  const QByteArray fromWindow = ReadAll(InDir("window.bmp"));
  EXPECT_TRUE(ReadAll(InDir("cli.bmp")) == fromWindow);
  const QRect room = SystemMarkRoom(NatalWheelPlace);
  EXPECT_NE(window.WheelPicture().copy(room), lahiri.copy(room));
  // The screen shows the mark too (on the panel: white is transparent there).
  const auto inkOnScreen = [&] {
    const QImage shown = window.Image1->ShownPicture().copy(room);
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) ink += qAlpha(shown.pixel(x, y)) != 0;
    return ink;
  };
  EXPECT_GT(inkOnScreen(), 50);
  SaveShot(window, "traditional-wheels");

  window.MnSystemLahiri->trigger();
  EXPECT_EQ(window.WheelPicture(), lahiri);
  EXPECT_EQ(inkOnScreen(), 0);
}

// Rasterises one page of a PDF; a null image when pdftoppm fails.
QImage PageImage(const QString& pdf, int page, const QString& stem) {
  QProcess p;
  p.start("pdftoppm", {"-r", "40", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", "-png",
                       pdf, stem});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

TEST_F(CliPicturesTest, ThePagesComeOutAsPrintingLaysThemOut) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  CastNatal();
  CastTransit();
  answer = InDir("chart.pdf");
  window.MnPrintChart->trigger();
  answer = InDir("positions.pdf");
  window.MnPrintSompus->trigger();
  ASSERT_TRUE(recorded.errors.empty()) << recorded.errors.front().toStdString();

  ASSERT_EQ(RunCli({"--page", InDir("cli.pdf")}), 0) << errors.toStdString();
  const auto pageCount = [](const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
  };
  const QByteArray pdf = ReadAll(InDir("cli.pdf"));
  // The chart page, then the positions page as it flows on to the pages
  // after it: as many as the printer printed.
  EXPECT_EQ(pageCount(ReadAll(InDir("chart.pdf"))), 1);
  const int positionsPages = pageCount(ReadAll(InDir("positions.pdf")));
  EXPECT_GE(positionsPages, 1);
  EXPECT_EQ(pageCount(pdf), 1 + positionsPages);
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));  // drawn, not pasted in as a picture
  std::vector<std::pair<int, std::pair<QString, int>>> pages{{1, {"chart.pdf", 1}}};
  for (int page = 1; page <= positionsPages; ++page) pages.push_back({1 + page, {"positions.pdf", page}});
  for (const auto& [page, printed] : pages) {
    SCOPED_TRACE(printed.first.toStdString() + " page " + std::to_string(printed.second));
    const QImage fromCli = PageImage(InDir("cli.pdf"), page, InDir("cli-page"));
    const QImage fromPrinter = PageImage(InDir(printed.first), printed.second, InDir("printed-page"));
    ASSERT_FALSE(fromPrinter.isNull());
    ASSERT_EQ(fromCli.size(), fromPrinter.size());
    EXPECT_TRUE(fromCli == fromPrinter);
  }
}

}  // namespace
}  // namespace tavorin::test
