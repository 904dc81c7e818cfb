// SPDX-License-Identifier: AGPL-3.0-or-later
// main() for the GUI test programs: a QApplication on the offscreen
// platform (unless the caller chose another), with the program's Thai font
// aliases loaded, then every GoogleTest test.
// Include this header in exactly one source file of a GUI test program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "ThaiFonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tavorin::LoadThaiFontAliases();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tavorin");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
