// SPDX-License-Identifier: AGPL-3.0-or-later
// A tab page whose controls are made when they are first needed: when the
// page first becomes the current one or is shown, or by the first function
// that writes into them (which calls Ensure). The window then opens without
// the pages it does not show. A page made by its show holds no chart yet:
// every write of a chart's figures makes the page first.
#pragma once

#include <QWidget>
#include <functional>

class QTabWidget;

namespace tavorin {

class TLazyPage : public QWidget {
 public:
  explicit TLazyPage(QWidget* parent = nullptr) : QWidget(parent) {}

  // What makes the controls; called once, by the first Ensure.
  void SetBuilder(std::function<void()> build) { build_ = std::move(build); }
  // Makes the controls now unless they are made.
  void Ensure();
  bool Built() const { return built_; }

  // Makes each lazy page of tabs as it becomes the current page, shown or
  // not (a hidden window's pages get no show event).
  static void BuildWhenCurrent(QTabWidget* tabs);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<void()> build_;
  bool built_ = false;
};

}  // namespace tavorin
