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

// The program's picture whole, as the About box shows it. The first call
// decodes the picture, or waits for StartReadingProgramIcon to have done so.
QIcon ProgramIconImage();

// The icon the windows carry: the picture at the size of the desktop's
// 48-pixel icon. A window gives the window system every size its icon has,
// at its making and again at each change; the whole picture would be a
// quarter of a megabyte each time, for a title bar of a few dozen pixels.
QIcon ProgramWindowIcon();

// Begins decoding the program's picture on another thread, so that the
// About box that greets the user has it at hand, where the box scales it
// itself: at more than one device pixel to the pixel (else it shows the
// picture scaled at build time, AboutIcon.h). Call after the application
// object exists.
void StartReadingProgramIcon();

}  // namespace tavorin
