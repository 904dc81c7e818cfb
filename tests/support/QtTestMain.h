// SPDX-License-Identifier: AGPL-3.0-or-later
// main() for the GUI test programs: a QApplication on the offscreen
// platform (unless the caller chose another), with the program's Thai font
// aliases and style, then every GoogleTest test. Each test program gets a home
// folder of its own, so that programs run side by side (ctest -j) never
// share the window's settings or the user's files. The locale is the
// environment's, as for the window.
// Include this header in exactly one source file of a GUI test program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "CommaLocale.h"
#include "ProgramStyle.h"
#include "ThaiFonts.h"
#include "ThaiToolkit.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (home.isValid()) {
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
  }
  tavorin::LoadThaiFontAliases();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tavorin");
  // The toolkit speaks Thai as in the program.
  tavorin::UseThaiToolkit();
  tavorin::UseProgramStyle();
  ::testing::InitGoogleTest(&argc, argv);
  // QApplication has set the C library's locale from the environment; the
  // run under the comma locale is skipped where that locale is missing.
  ::testing::AddGlobalTestEnvironment(new tavorin::test::TestLocaleCheck);
  return RUN_ALL_TESTS();
}
