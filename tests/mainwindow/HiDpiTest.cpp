// SPDX-License-Identifier: AGPL-3.0-or-later
// The window under a screen scale factor (QT_SCALE_FACTOR, as on a 4K
// screen): the pictures it exports stay the same pixel for pixel, and the
// wheels on screen are drawn at the screen's density, not enlarged.
// The factor is read once when the application starts, so each one runs in
// a process of its own: hidpi_probe (hidpi/HiDpiProbe.cpp).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "MainWindowSupport.h"

namespace tavorin::test {
namespace {

QImage Rgb(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// Aligned 2 x 2 blocks of one colour throughout: what a picture enlarged
// twice pixel by pixel consists of.
int MixedBlocks(const QImage& image) {
  int mixed = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb c = image.pixel(x, y);
      mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c;
    }
  return mixed;
}

TEST(HiDpi, ExportsAreTheSameAtEveryScaleAndTheWheelsOnScreenAreSharp) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::map<QString, qreal> factors = {{"1", 1.0}, {"1.5", 1.5}, {"2", 2.0}};
  for (const auto& [factor, ratio] : factors) {
    SCOPED_TRACE(factor.toStdString());
    const QString out = dir.filePath(factor);
    ASSERT_TRUE(QDir().mkpath(out));
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_SCALE_FACTOR", factor);
    env.insert("TAVORIN_PROBE_OUT", out);
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(TAVORIN_HIDPI_PROBE, {});
    ASSERT_TRUE(probe.waitForFinished(180000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAll().toStdString();
    EXPECT_EQ(ReadAll(out + "/ratio.txt").toDouble(), ratio);
  }
  const QString one = dir.filePath("1");
  for (const QString factor : {"1.5", "2"}) {
    SCOPED_TRACE(factor.toStdString());
    const QString other = dir.filePath(factor);
    // The wheel picture: the saved file byte for byte, the clipboard's
    // picture pixel for pixel.
    const QByteArray bmp = ReadAll(one + "/wheel.bmp");
    EXPECT_FALSE(bmp.isEmpty());
    EXPECT_EQ(ReadAll(other + "/wheel.bmp"), bmp);
    const QImage wheel = Rgb(one + "/clipboard-wheel.png");
    EXPECT_EQ(wheel.size(), QSize(450, 368));
    EXPECT_EQ(Rgb(other + "/clipboard-wheel.png"), wheel);
    // The window image: the client area at one pixel per unit, as at scale 1.
    // Its widgets are painted anew for it, with the same text; only the
    // styles shade a few frame lines a little differently once a scale
    // factor is set. Text smoothed otherwise (about 3 % of the pixels, far
    // off) or a picture taken at the screen's density and shrunk would
    // differ much more.
    const QImage window = Rgb(one + "/clipboard-window.png");
    const QImage scaled = Rgb(other + "/clipboard-window.png");
    ASSERT_EQ(scaled.size(), window.size());
    int far = 0;
    for (int y = 0; y < window.height(); ++y)
      for (int x = 0; x < window.width(); ++x) {
        const QRgb a = window.pixel(x, y), b = scaled.pixel(x, y);
        far += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 25;
      }
    EXPECT_LT(far, window.width() * window.height() / 100);
  }
  // At twice the density the wheels are drawn anew, not the picture of
  // scale 1 doubled: that would show only whole 2 x 2 blocks.
  const QImage screenOne = Rgb(one + "/screen-wheel.png");
  const QImage screenTwo = Rgb(dir.filePath("2") + "/screen-wheel.png");
  ASSERT_EQ(screenTwo.size(), QSize(900, 736));
  EXPECT_EQ(MixedBlocks(screenOne.scaled(900, 736)), 0);  // the measure itself, on a doubled picture
  EXPECT_GT(MixedBlocks(screenTwo), 500);
}

}  // namespace
}  // namespace tavorin::test
