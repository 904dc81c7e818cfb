// SPDX-License-Identifier: AGPL-3.0-or-later
// The guard of a command run inside a dialog: an error that escapes it is
// shown in the error box over the dialog, which stays open with the state
// the command reached.
#pragma once

#include <QWidget>
#include <exception>
#include <functional>

#include "ErrorBox.h"
#include "Messages.h"

namespace tavorin {

inline void GuardDialog(QWidget* dialog, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    ShowErrorMessage(dialog, QString::fromStdString(ErrorBoxText(e.what())));
  } catch (...) {
    ShowErrorMessage(dialog, QString::fromStdString(ErrorBoxText("เกิดข้อผิดพลาดที่ไม่ทราบสาเหตุ")));
  }
}

}  // namespace tavorin
