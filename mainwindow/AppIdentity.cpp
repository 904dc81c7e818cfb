// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppIdentity.h"

#include <QApplication>

#include "Aboutu.h"

namespace tavorin {

void SetApplicationIdentity() {
  QApplication::setApplicationName("Tavorin");
  QApplication::setDesktopFileName("tavorin");
  StartReadingProgramIcon();
}

void SetApplicationIcon() { QApplication::setWindowIcon(ProgramWindowIcon()); }

}  // namespace tavorin
