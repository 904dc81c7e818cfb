// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ProgramStyle.h"

#include <initializer_list>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleOption>

#include "PngPicture.h"

namespace tavorin {
namespace {

QIcon ToolkitPictures(std::initializer_list<const char*> names) {
  const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
  QIcon icon;
  for (const char* name : names) {
    const QImage picture = ReadPngPicture(folder + QLatin1String(name));
    if (picture.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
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
