// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <functional>
#include <stdexcept>
#include <utility>

#include "AtomicFile.h"
#include "ExportFiles.h"
#include "Failure.h"
#include "PrintPages.h"
#include "Wheel.h"
#include "WheelSystemMark.h"

namespace tavorin {

namespace {

// The window's picture is 96 dots an inch, as its fonts are measured.
constexpr int PictureDpi = 96;

[[noreturn]] void CannotCreate(const QString& path, const FailureInfo* why = nullptr) {
  FailureInfo info;
  info.kind = FailureKind::FileCreate;
  info.file = path.toStdString();
  if (why != nullptr) {
    info.detail = why->detail;
    info.systemError = why->systemError;
  }
  throw Failure(std::move(info));
}

// White under everything, then the natal wheel, then the transit wheel:
// the order the window draws them in when it starts.
void PaintWheels(QPainter& p, const TChartWin& natal, const TChartWin& transit) {
  p.fillRect(QRect(0, 0, WheelPictureWidth, WheelPictureHeight), Qt::white);
  PaintChartWheels(p, natal, transit, false);
}

}  // namespace

void WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !write(buffer)) CannotCreate(path);
  buffer.close();
  try {
    WriteFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
  } catch (const Failure& f) {
    CannotCreate(path, &f.info());
  }
}

QImage PaintedPicture(QSize size, const std::function<void(QPainter&)>& paint) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter p(&picture);
    paint(p);
  }
  return picture;
}

QImage WheelPicture(const TChartWin& natal, const TChartWin& transit, int scale) {
  return PaintedPicture(QSize(WheelPictureWidth * scale, WheelPictureHeight * scale), [&](QPainter& p) {
    p.scale(scale, scale);
    PaintWheels(p, natal, transit);
  });
}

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

void WritePagesPdf(const QString& path, const TChartWin& natal, const TChartWin& transit,
                   const std::vector<std::string>& thaiLines,
                   const std::function<void(QPainter&, const QRectF&)>& thirdPage,
                   const std::array<std::string, 2>& calendarLines) {
  WriteWhole(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle("Tavorin");
    pdf.setCreator("Tavorin");
    // What the window's printer set to PDF starts with: QPrinter::HighResolution
    // on A4 with margins of 15 mm, the painter's origin at their corner.
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf)) return false;
    const QRectF area(0, 0, pdf.width(), pdf.height());
    PaintChartPage(p, area, natal, transit, false, calendarLines);
    if (!pdf.newPage()) return false;
    bool paged = true;
    PaintPositionsPage(p, area, natal, transit, thaiLines, [&pdf, &paged] { return paged = pdf.newPage(); });
    if (!paged) return false;
    if (thirdPage) {
      if (!pdf.newPage()) return false;
      thirdPage(p, area);
    }
    return p.end();
  });
}

}  // namespace tavorin
