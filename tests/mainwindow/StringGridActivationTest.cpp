// SPDX-License-Identifier: AGPL-3.0-or-later
// A grid's window turning active or inactive repaints the grid only where
// that changes its look: the greeting takes the activation from the main
// window a moment after it gains it, and each change used to repaint the
// positions table and its header row.
#include <gtest/gtest.h>

#include <QEvent>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "StringGrid.h"

namespace tavorin::test {
namespace {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Activations {
  int grid;
  int header;
};

// Paints of the grid's cells and of its header row while the window with
// the grid is activated, deactivated by another window, and activated again.
Activations PaintsOnActivation(const QPalette& palette) {
  QWidget window;
  window.setPalette(palette);
  auto* grid = new TStringGrid(3, 4, true, &window);
  grid->SetCell(1, 0, "ดาว");
  grid->SetCell(1, 1, "อาทิตย์");
  grid->setCurrentCell(0, 1);
  // The keyboard focus is elsewhere, as in the main window (its tab row):
  // the grid's focus frame does not come or go.
  auto* button = new QPushButton("ตกลง", &window);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(button);
  layout->addWidget(grid);
  button->setFocus();
  window.resize(300, 200);
  QWidget other;
  other.resize(100, 100);
  other.move(400, 0);
  PaintCounter gridPaints(grid->viewport());
  PaintCounter headerPaints(grid->horizontalHeader()->viewport());
  window.show();
  other.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(QTest::qWaitFor([&] { return gridPaints.paints > 0 && headerPaints.paints > 0; }));
  QTest::qWait(50);  // whatever the first activation brings is painted too
  gridPaints.paints = headerPaints.paints = 0;

  other.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::qWait(50);
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::qWait(50);
  return {gridPaints.paints, headerPaints.paints};
}

TEST(StringGrid, RepaintsOnActivationOnlyWhereThePaletteChanges) {
  QPalette same;
  same.setColor(QPalette::Inactive, QPalette::Highlight, same.color(QPalette::Active, QPalette::Highlight));
  ASSERT_TRUE(same.isEqual(QPalette::Active, QPalette::Inactive));
  const Activations unchanged = PaintsOnActivation(same);
  EXPECT_EQ(unchanged.grid, 0);
  EXPECT_EQ(unchanged.header, 0);

  // An inactive window's selection in grey: the selected cell must follow.
  QPalette greyWhenInactive = same;
  greyWhenInactive.setColor(QPalette::Inactive, QPalette::Highlight, QColor(145, 141, 126));
  const Activations changed = PaintsOnActivation(greyWhenInactive);
  EXPECT_GE(changed.grid, 2);
  EXPECT_GE(changed.header, 2);
}

}  // namespace
}  // namespace tavorin::test
