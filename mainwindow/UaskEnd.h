// SPDX-License-Identifier: AGPL-3.0-or-later
// The exit confirmation.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tavorin {

class TAskEnd : public QDialog {
  Q_OBJECT

 public:
  explicit TAskEnd(QWidget* owner = nullptr);

  QLabel* Image1;
  QLabel* Label1;
  QPushButton* BitBtn1;  // "ใช่": OK
  QPushButton* BitBtn2;  // "ไม่ใช่": Cancel, also Escape and the close box
};

}  // namespace tavorin
