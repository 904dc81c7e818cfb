// SPDX-License-Identifier: AGPL-3.0-or-later
// The wheel picture and the printed pages as files, drawn by the same
// routines as the window's picture and its printing, with no window.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Calpl.h"

class QIODevice;
class QPainter;

namespace tavorin {

// Both wheels on one white picture as the window shows them: the natal
// wheel at the top left, then the transit wheel at the bottom right, each
// with the mark of its system when that is not the default one. At
// scale n the picture is n times as wide and high and the wheels are drawn
// by a scaled painter, not enlarged from pixels; scale 1 is the window's
// picture pixel for pixel.
QImage WheelPicture(const TChartWin& natal, const TChartWin& transit, int scale = 1);
// The same drawn by the painter at one unit to the pixel: white under
// everything, then the natal wheel, then the transit wheel, the order the
// window draws them in when it starts.
void PaintWheels(QPainter& p, const TChartWin& natal, const TChartWin& transit);

// A white picture of `size` pixels with what `paint` draws on it.
QImage PaintedPicture(QSize size, const std::function<void(QPainter&)>& paint);

enum class PictureFormat { Bmp, Png, Svg, Pdf };

// The format a file name's extension asks for (case ignored), if any.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// Writes a picture of `size` pixels, what `paint` draws, in `format`: BMP
// as the window saves it (24 bits a pixel) and PNG with the same pixels,
// both white under the drawing (PaintedPicture); SVG and PDF as vector
// drawings whose texts stay text, on a page the picture's size at 96 dots
// an inch. The file is replaced whole or not at all; throws a Failure
// (FileCreate) when it cannot be written.
void WritePictureFile(const QString& path, PictureFormat format, QSize size,
                      const std::function<void(QPainter&)>& paint);

// Writes the wheel picture of the two charts (an uncast chart shows an
// empty wheel) in the format of the path's extension, as WritePictureFile
// does; throws std::invalid_argument for an extension that is none of the
// four.
void WriteWheelFile(const QString& path, const TChartWin& natal, const TChartWin& transit, int scale = 1);

// Writes the two printed pages, the chart page and the positions page, as
// one PDF file laid out as printing lays them out on the default printer
// page (A4, margins of 15 mm, 1200 dots an inch): the chart page with the
// charts' calendar lines when given, the positions page flowing on to as
// many pages as it takes. Replaced whole or not at all; throws a Failure
// (FileCreate) when it cannot be written. A third page, when given (the
// periods of a life), follows them.
void WritePagesPdf(const QString& path, const TChartWin& natal, const TChartWin& transit,
                   const std::vector<std::string>& thaiLines = {},
                   const std::function<void(QPainter&, const QRectF&)>& thirdPage = {},
                   const std::array<std::string, 2>& calendarLines = {});

// Draws a file's bytes in memory with write (false: it failed), then puts
// them in place whole: every write, the flush to disk and the rename are
// checked, and the old file stays as it was when any fails. Only a regular
// file or a new name is written. Throws a Failure (FileCreate) on failure.
void WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace tavorin
