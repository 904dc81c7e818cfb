// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramStyle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tavorin {
namespace {

bool ImagePluginLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/imageformats/") != std::string::npos) return true;
  return false;
}

// Each picture the style serves itself is the very one the toolkit's style
// gives, at any size and in both directions, and getting them loads no image
// plugin. The tick is the toolkit's where the desktop's icon theme has no icon
// of that name, as on this machine.
TEST(ProgramStyle, ServesTheToolkitsOwnPicturesAsTheToolkitsStyleWould) {
  if (!QIcon::fromTheme("dialog-ok").isNull()) GTEST_SKIP() << "this desktop's icon theme has its own OK icon";
  const bool pluginsBefore = ImagePluginLoaded();
  TProgramStyle style;
  const struct {
    QStyle::StandardPixmap which;
    Qt::LayoutDirection direction;
  } cases[] = {
      {QStyle::SP_DialogOkButton, Qt::LeftToRight},
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::LeftToRight},
      {QStyle::SP_ToolBarHorizontalExtensionButton, Qt::RightToLeft},
  };
  std::vector<QIcon> ours;
  for (const auto& c : cases) {
    QStyleOption option;
    option.direction = c.direction;
    ours.push_back(style.standardIcon(c.which, &option));
  }
  if (!pluginsBefore) {
    EXPECT_FALSE(ImagePluginLoaded());
  }

  const std::unique_ptr<QStyle> toolkit(QStyleFactory::create("fusion"));
  ASSERT_TRUE(toolkit);
  for (size_t i = 0; i < std::size(cases); ++i) {
    QStyleOption option;
    option.direction = cases[i].direction;
    const QIcon theirs = toolkit->standardIcon(cases[i].which, &option);
    ASSERT_FALSE(ours[i].isNull()) << i;
    // The toolkit files its largest tick, 128 by 126, as 128 square; the
    // picture given at each size is the same.
    if (cases[i].which != QStyle::SP_DialogOkButton) {
      EXPECT_EQ(ours[i].availableSizes(), theirs.availableSizes()) << i;
    }
    EXPECT_EQ(ours[i].availableSizes().size(), theirs.availableSizes().size()) << i;
    for (const int size : {8, 12, 16, 24, 32, 64, 127, 128, 256})
      EXPECT_EQ(ours[i].pixmap(size, size).toImage(), theirs.pixmap(size, size).toImage()) << i << " at " << size;
    // The style's pictures are decoded a size at a time, as they are drawn:
    // on a screen of two device pixels to one, greyed out, in the on state
    // and painted, each still comes out as the toolkit's.
    for (const int size : {8, 16, 24, 64}) {
      for (const qreal ratio : {1.0, 2.0}) {
        EXPECT_EQ(ours[i].pixmap(QSize(size, size), ratio).toImage(), theirs.pixmap(QSize(size, size), ratio).toImage())
            << i << " at " << size << " on " << ratio;
        EXPECT_EQ(ours[i].actualSize(QSize(size, size)), theirs.actualSize(QSize(size, size))) << i << " at " << size;
        const auto painted = [&](const QIcon& icon) {
          QImage canvas(QSize(size + 4, size + 4) * ratio, QImage::Format_ARGB32_Premultiplied);
          canvas.setDevicePixelRatio(ratio);
          canvas.fill(Qt::white);
          QPainter painter(&canvas);
          icon.paint(&painter, QRect(2, 2, size, size));
          return canvas;
        };
        EXPECT_EQ(painted(ours[i]), painted(theirs)) << i << " painted at " << size << " on " << ratio;
      }
      EXPECT_EQ(ours[i].pixmap(size, QIcon::Disabled).toImage(), theirs.pixmap(size, QIcon::Disabled).toImage())
          << i << " greyed at " << size;
      EXPECT_EQ(ours[i].pixmap(size, QIcon::Normal, QIcon::On).toImage(),
                theirs.pixmap(size, QIcon::Normal, QIcon::On).toImage())
          << i << " on at " << size;
    }
    EXPECT_EQ(ours[i].availableSizes(QIcon::Disabled), theirs.availableSizes(QIcon::Disabled)) << i;
  }
  // Any other picture is the style's own.
  EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage(),
            toolkit->standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage());
}

// The test programs start as the program does: its style over the one the
// toolkit picks for the platform, here the toolkit's own.
TEST(ProgramStyle, IsTheApplicationsOverTheToolkitsChoice) {
  auto* style = dynamic_cast<TProgramStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name().toLower(), "fusion");
}

}  // namespace
}  // namespace tavorin
