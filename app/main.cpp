// SPDX-License-Identifier: AGPL-3.0-or-later
#include <QApplication>

#include "AppIdentity.h"
#include "Ephelon.h"
#include "ErrorBox.h"
#include "FailureText.h"
#include "Mainp.h"
#include "ProgramStyle.h"
#include "ThaiBreakPreload.h"
#include "ThaiFonts.h"
#include "ThaiToolkit.h"

int main(int argc, char** argv) {
  tavorin::ThaiBreakPreload thaiBreaks;
  tavorin::LoadThaiFontAliases();
  QApplication app(argc, argv);
  tavorin::SetApplicationIdentity();
  tavorin::UseThaiToolkit();
  tavorin::UseProgramStyle();
  thaiBreaks.Wait();  // before the first Thai text is laid out
  try {
    tavorin::Ephelon ephemeris;
    tavorin::TMainForm window(ephemeris);
    tavorin::SetApplicationIcon();
    // The program says so when it cannot reckon from the ephemeris data files.
    if (!ephemeris.Warning().empty()) window.AddStartupNotice(tavorin::ThaiMessage(ephemeris.WarningInfo()));
    window.show();
    window.activateWindow();
    return QApplication::exec();
  } catch (...) {
    tavorin::SetApplicationIcon();
    tavorin::ShowErrorMessage(nullptr, tavorin::CaughtErrorText());
    return 1;
  }
}
