// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <utility>

#include "AtomicFile.h"
#include "ExportFiles.h"
#include "Failure.h"
#include "PrintPages.h"
#include "Wheel.h"
#include "WheelSystemMark.h"

namespace tavorin {

namespace {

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

}  // namespace

void PaintWheels(QPainter& p, const TChartWin& natal, const TChartWin& transit) {
  p.fillRect(QRect(0, 0, WheelPictureWidth, WheelPictureHeight), Qt::white);
  PaintChartWheels(p, natal, transit, false);
}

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
