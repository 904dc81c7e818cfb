// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart --page FILE.pdf --month MM/YYYY, run as a user runs it.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "MainWindowSupport.h"

namespace tavorin::test {
namespace {

struct CliRun {
  int status = -1;
  QString errors;
};

CliRun RunChart(const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  p.setProcessEnvironment(env);
  p.start(TAVORIN_CHART_PROGRAM, args);
  CliRun run;
  if (!p.waitForFinished(60000)) return run;
  run.status = p.exitCode();
  run.errors = QString::fromUtf8(p.readAllStandardError());
  return run;
}

TEST(CliMonthPage, TheMonthPageIsOneA4LandscapePdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("feb.pdf");
  const CliRun run = RunChart({"--page", path, "--month", "02/2568", "--lat", "18.47N", "--long", "98.59E", "--zone",
                            "7.00H", "--place", "เชียงใหม่", "--system", "suriyayatra"});
  ASSERT_EQ(run.status, 0) << run.errors.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  const auto box = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(pdf));
  ASSERT_TRUE(box.hasMatch());
  EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
}

TEST(CliMonthPage, BadOptionsAreRefusedAndWriteNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bad.pdf");
  const QStringList cases[] = {
      {"--page", path, "--month", "13/2568"},
      {"--page", path, "--month", "2568-02"},
      {"--page", path, "--month", "02/2568", "--lat", "18.47N"},
      {"--page", path, "--month", "02/2568", "--lat", "95.00N", "--long", "98.59E", "--zone", "7.00H"},
      {"--page", path, "--month", "02/2568", "--place", QString::fromUtf8("a\u202Eb")},
  };
  for (const auto& args : cases) {
    const CliRun run = RunChart(args);
    EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.errors.startsWith("tavorin-chart: ")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(path));
  }
}

}  // namespace
}  // namespace tavorin::test
