// SPDX-License-Identifier: AGPL-3.0-or-later
#include <QApplication>
#include <exception>

#include "Aboutu.h"
#include "Ephelon.h"
#include "ErrorBox.h"
#include "Mainp.h"
#include "Messages.h"
#include "ThaiFonts.h"

int main(int argc, char** argv) {
  tavorin::LoadThaiFontAliases();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tavorin");
  QApplication::setApplicationDisplayName("Tavorin");
  QApplication::setDesktopFileName("tavorin");
  QApplication::setWindowIcon(tavorin::ProgramIconImage());
  try {
    tavorin::Ephelon ephemeris;
    tavorin::TMainForm window(ephemeris);
    // The program says so when it cannot reckon from the ephemeris data files.
    if (!ephemeris.Warning().empty())
      window.AddStartupNotice(QString::fromUtf8("ไม่ได้ใช้ไฟล์ข้อมูลปฏิทินดาว (Swiss Ephemeris): ") +
                              QString::fromStdString(ephemeris.Warning()));
    window.show();
    window.activateWindow();
    return QApplication::exec();
  } catch (const std::exception& e) {
    tavorin::ShowErrorMessage(nullptr, QString::fromStdString(tavorin::ErrorBoxText(e.what())));
    return 1;
  }
}
