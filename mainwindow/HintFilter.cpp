// SPDX-License-Identifier: AGPL-3.0-or-later
#include "HintFilter.h"

#include <QEvent>

namespace tavorin {

bool THintFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!show_ && event->type() == QEvent::ToolTip) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace tavorin
