// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's widget style: the desktop's, with the toolkit's own small
// pictures served without the cost of looking for them.
#pragma once

#include <QProxyStyle>

namespace tavorin {

// Under the toolkit's own styles, the OK tick and the toolbar's extension
// arrow are the toolkit's pictures, read as the PNG files they are
// (ReadPngPicture), each picture only when a size it serves is first drawn.
// Asked for by name, the style would look the tick up in
// the desktop's icon theme first (parsing the theme's whole index, for a
// name the usual themes lack), and read either picture by name alone: the
// first screen needs neither. Under
// any other style every picture is that style's.
class TProgramStyle : public QProxyStyle {
 public:
  TProgramStyle();
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

 private:
  bool servesToolkitPictures_ = false;
};

// Makes TProgramStyle the application's style. Call once after the
// application object is made, before any widget.
void UseProgramStyle();

}  // namespace tavorin
