// SPDX-License-Identifier: AGPL-3.0-or-later
// The hint option: while it is off, no tooltip shows anywhere in the
// program.
#pragma once

#include <QObject>

namespace tavorin {

class THintFilter : public QObject {
 public:
  using QObject::QObject;
  void SetShowHints(bool show) { show_ = show; }
  bool ShowHints() const { return show_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool show_ = true;
};

}  // namespace tavorin
