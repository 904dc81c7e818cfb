// SPDX-License-Identifier: AGPL-3.0-or-later
// Pictures written as files in the format their names ask for, kept apart
// from the drawing (Pictures.cpp, PeriodsTimeline.cpp): the window draws
// but never writes these files, so it starts without the SVG library they
// need.
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <stdexcept>

#include "ExportFiles.h"
#include "PeriodsTimeline.h"
#include "Pictures.h"
#include "Wheel.h"

namespace tavorin {

namespace {

// The window's picture is 96 dots an inch, as its fonts are measured.
constexpr int PictureDpi = 96;

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "bmp") return PictureFormat::Bmp;
  if (suffix == "png") return PictureFormat::Png;
  if (suffix == "svg") return PictureFormat::Svg;
  if (suffix == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

void WritePictureFile(const QString& path, PictureFormat format, QSize size,
                      const std::function<void(QPainter&)>& paint) {
  const auto drawOn = [&paint](QPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    paint(p);
    return p.end();
  };
  switch (format) {
    case PictureFormat::Bmp:
      WriteBitmapFile(PaintedPicture(size, paint), path);
      return;
    case PictureFormat::Png:
      WriteWhole(path, [&](QIODevice& file) {
        return PaintedPicture(size, paint).convertToFormat(QImage::Format_RGB888).save(&file, "PNG");
      });
      return;
    case PictureFormat::Svg:
      WriteWhole(path, [&](QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(PictureDpi);
        svg.setTitle("Tavorin");
        return drawOn(svg);
      });
      return;
    case PictureFormat::Pdf:
      WriteWhole(path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle("Tavorin");
        pdf.setCreator("Tavorin");
        pdf.setResolution(PictureDpi);
        // A page the picture's size: 96 pixels are 72 points.
        const QSizeF points = QSizeF(size) * 72.0 / PictureDpi;
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        return drawOn(pdf);
      });
      return;
  }
}

void WriteWheelFile(const QString& path, const TChartWin& natal, const TChartWin& transit, int scale) {
  const auto format = PictureFormatOf(path);
  if (!format) throw std::invalid_argument("not a picture file name: " + path.toStdString());
  const QSize size(WheelPictureWidth * scale, WheelPictureHeight * scale);
  WritePictureFile(path, *format, size, [&](QPainter& p) {
    p.scale(scale, scale);
    PaintWheels(p, natal, transit);
  });
}

void WritePeriodsFile(const QString& path, const LifePeriods& life, const CivilDate& today,
                      const std::optional<CivilDate>& transit, int scale) {
  const auto format = PictureFormatOf(path);
  if (format != PictureFormat::Png && format != PictureFormat::Svg)
    throw std::invalid_argument("not a .png or .svg name: " + path.toStdString());
  const QSize size(TimelineWidth * scale, TimelineHeight * scale);
  WritePictureFile(path, *format, size, [&](QPainter& p) {
    DrawPeriodsTimeline(p, QRectF(QPointF(0, 0), size), life, today, transit);
  });
}

}  // namespace tavorin
