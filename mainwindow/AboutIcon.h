// SPDX-License-Identifier: AGPL-3.0-or-later
// The About box's icon as it greets the user: the program's picture scaled
// to 65 pixels a side. At one device pixel to the pixel that picture is
// made when the program is built (bake/AboutIconBake.cpp), by the same
// scaling the box would do, so that the greeting decodes and scales nothing.
#pragma once

#include <QImage>

namespace tavorin {

inline constexpr int AboutIconSide = 65;

// The picture made at build time: AboutIconSide square, one device pixel
// to the pixel.
QImage BakedAboutIcon();

}  // namespace tavorin
