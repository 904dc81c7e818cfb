// SPDX-License-Identifier: AGPL-3.0-or-later
// A PNG picture of the program's or the toolkit's resources, read as the PNG
// it is: read by name alone, the reader would first ask every image plugin
// whether it knows the file, loading each one.
#pragma once

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace tavorin {

inline QImage ReadPngPicture(const QString& path) {
  QFile file(path);
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace tavorin
