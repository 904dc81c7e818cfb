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

// Hands read() a PNG reader of the file: for the picture, or only the size
// its header gives.
template <typename Read>
auto WithPngReader(const QString& path, Read read) {
  QFile file(path);
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  return read(reader);
}

inline QImage ReadPngPicture(const QString& path) {
  return WithPngReader(path, [](QImageReader& reader) { return reader.read(); });
}

inline QSize PngPictureSize(const QString& path) {
  return WithPngReader(path, [](QImageReader& reader) { return reader.size(); });
}

}  // namespace tavorin
