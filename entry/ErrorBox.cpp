// SPDX-License-Identifier: AGPL-3.0-or-later
#include "ErrorBox.h"

#include <QMessageBox>
#include <utility>

namespace tavorin {

namespace {
ErrorReporter& Reporter() {
  static ErrorReporter reporter;
  return reporter;
}
}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Tavorin"), text, QMessageBox::Ok, parent);
  box.exec();
}

void ShowErrorMessage(QWidget* parent, const QString& text) {
  if (const auto& reporter = Reporter()) {
    reporter(parent, text);
  } else {
    ShowErrorBox(parent, text);
  }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) { return std::exchange(Reporter(), std::move(reporter)); }

}  // namespace tavorin
