// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LazyPage.h"

#include <QTabWidget>

namespace tavorin {

void TLazyPage::Ensure() {
  if (built_) return;
  // Marked first: the builder may fill its controls through functions
  // that ask for them again.
  built_ = true;
  if (build_) build_();
  // Controls made under a page already on screen are not shown with it.
  if (isVisible())
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
}

void TLazyPage::showEvent(QShowEvent* event) {
  Ensure();
  QWidget::showEvent(event);
}

void TLazyPage::BuildWhenCurrent(QTabWidget* tabs) {
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs](int index) {
    if (auto* page = dynamic_cast<TLazyPage*>(tabs->widget(index))) page->Ensure();
  });
}

}  // namespace tavorin
