// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramStyle.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include "PngPicture.h"

namespace tavorin {
namespace {

// The toolkit's pictures of one icon, each decoded only when a size it is
// the best picture for is first drawn: the greeting's button draws its tick
// at 16 pixels, and has no use for the 128-pixel picture beside it. A
// picture is chosen as the toolkit's icons choose (the smallest at least as
// large as asked, else the largest) and then drawn by an icon of that one
// picture, so every size, mode and state comes out as the toolkit's own
// would: the pictures are all of the normal mode and the off state, and the
// toolkit draws any other from them.
class TToolkitPictures : public QIconEngine {
 public:
  // None when any of the pictures is missing or its size unreadable.
  static std::unique_ptr<TToolkitPictures> Read(std::initializer_list<const char*> names) {
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    auto engine = std::make_unique<TToolkitPictures>();
    for (const char* name : names) {
      const QString path = folder + QLatin1String(name);
      const QSize size = PngPictureSize(path);
      if (!size.isValid()) return {};
      engine->pictures_.push_back({path, size, {}});
    }
    return engine;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
    return Best(size).pixmap(size, 1.0, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Best(size).actualSize(size, mode, state);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
      for (const Picture& p : pictures_) sizes.push_back(p.size);
    return sizes;
  }

  bool isNull() override { return pictures_.empty(); }
  QString key() const override { return QStringLiteral("TToolkitPictures"); }
  QIconEngine* clone() const override { return new TToolkitPictures(*this); }

 private:
  struct Picture {
    QString path;
    QSize size;
    QIcon decoded;  // of this picture alone, once drawn
  };

  QIcon& Best(const QSize& size) {
    if (pictures_.empty()) return none_;
    const auto area = [](const QSize& s) { return qint64(s.width()) * s.height(); };
    const qint64 wanted = area(size);
    Picture* best = nullptr;
    for (Picture& p : pictures_) {
      if (!best) {
        best = &p;
        continue;
      }
      const qint64 a = area(p.size), b = area(best->size);
      if ((std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b)) == a) best = &p;
    }
    if (best->decoded.isNull()) best->decoded.addPixmap(QPixmap::fromImage(ReadPngPicture(best->path)));
    return best->decoded;
  }

  std::vector<Picture> pictures_;
  QIcon none_;
};

QIcon ToolkitPictures(std::initializer_list<const char*> names) {
  auto engine = TToolkitPictures::Read(names);
  return engine ? QIcon(engine.release()) : QIcon();
}

}  // namespace

TProgramStyle::TProgramStyle() {
  const QString base = baseStyle()->name().toLower();
  servesToolkitPictures_ = base == QLatin1String("fusion") || base == QLatin1String("windows");
}

QIcon TProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (servesToolkitPictures_) {
    const bool rtl = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    QIcon icon;
    if (which == SP_DialogOkButton)
      icon = ToolkitPictures({"standardbutton-ok-16.png", "standardbutton-ok-32.png", "standardbutton-ok-128.png"});
    else if (which == SP_ToolBarHorizontalExtensionButton && rtl)
      icon = ToolkitPictures({"toolbar-ext-h-rtl-8.png", "toolbar-ext-h-rtl-16.png", "toolbar-ext-h-rtl-32.png"});
    else if (which == SP_ToolBarHorizontalExtensionButton)
      icon = ToolkitPictures({"toolbar-ext-h-8.png", "toolbar-ext-h-16.png", "toolbar-ext-h-32.png"});
    if (!icon.isNull()) return icon;
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

void UseProgramStyle() { QApplication::setStyle(new TProgramStyle); }

}  // namespace tavorin
