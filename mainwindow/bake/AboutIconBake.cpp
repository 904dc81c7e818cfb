// SPDX-License-Identifier: AGPL-3.0-or-later
// Writes the About box's icon as a C++ source of its pixels: the program's
// picture scaled as the box scales it at one device pixel to the pixel
// (an icon of the picture, asked for AboutIconSide pixels a side).
//   tavorin-about-icon-bake PICTURE.png OUT.cpp
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSaveFile>
#include <cstdio>

#include "AboutIcon.h"
#include "PngPicture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE.png OUT.cpp\n", argv[0]);
    return 2;
  }
  const QString picturePath = QString::fromLocal8Bit(argv[1]);
  const QString outPath = QString::fromLocal8Bit(argv[2]);
  QGuiApplication app(argc, argv);  // pixmaps and icons need one
  const QImage picture = tavorin::ReadPngPicture(picturePath);
  if (picture.isNull()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const int side = tavorin::AboutIconSide;
  const QImage icon = QIcon(QPixmap::fromImage(picture)).pixmap(side, side).toImage();

  QByteArray text =
      "// Made by tavorin-about-icon-bake from the program's picture; not to be edited.\n"
      "#include \"AboutIcon.h\"\n\n"
      "namespace tavorin {\n\nnamespace {\n\nalignas(4) const unsigned char Pixels[] = {";
  const auto* bits = icon.constBits();
  for (qsizetype i = 0; i < icon.sizeInBytes(); ++i) {
    text += (i % 16 == 0) ? "\n    " : " ";
    text += QByteArray::number(bits[i]) + ',';
  }
  text += "\n};\n\n}  // namespace\n\nQImage BakedAboutIcon() {\n  return QImage(Pixels, " +
          QByteArray::number(icon.width()) + ", " + QByteArray::number(icon.height()) + ", " +
          QByteArray::number(icon.bytesPerLine()) + ", QImage::Format(" +
          QByteArray::number(int(icon.format())) + "));\n}\n\n}  // namespace tavorin\n";

  QSaveFile out(outPath);
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
