// SPDX-License-Identifier: AGPL-3.0-or-later
// The About box.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavorin {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  QLabel* ProgramIcon;
  QLabel* ProgramName;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Label2;
  QLabel* CreditLine;
  QLabel* ContactLine1;
  QLabel* ContactLine2;
  QPushButton* OKButton;

 public slots:
  void OKButtonClick();
};

// The program's icon, as the window, the About box and the desktop show it.
// The first call decodes the picture, or waits for StartReadingProgramIcon
// to have done so.
QIcon ProgramIconImage();

// Begins decoding the icon's picture on another thread, so that the window
// has it at hand when it is made. Call after the application object exists.
void StartReadingProgramIcon();

}  // namespace tavorin
