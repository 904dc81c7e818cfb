// SPDX-License-Identifier: AGPL-3.0-or-later
#include "StepBar.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QToolButton>

#include "DialogParts.h"
#include "FormFonts.h"

namespace tavorin {
namespace {

struct UnitTexts {
  const char* name;     // on the button
  const char* spoken;   // in the tooltip
  QKeySequence back, forward;
};

// Shortcuts: Alt with the arrows for minutes, Ctrl for hours, Ctrl+Shift
// for days; Ctrl with Page Up and Page Down for months, Ctrl+Shift for
// years (Page Up goes back, like the arrow to the left).
const UnitTexts Units[] = {
    {"นาที", "1 นาที", QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_Right)},
    {"ชม.", "1 ชั่วโมง", QKeySequence(Qt::CTRL | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_Right)},
    {"วัน", "1 วัน", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
    {"เดือน", "1 เดือน", QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
    {"ปี", "1 ปี", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown)},
};

// Held down, a button repeats after this wait, then at this interval:
// slow enough to see each chart, fast enough to run through a day.
constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 120;

}  // namespace

TStepBar::TStepBar(QWidget* parent) : QToolBar(QString::fromUtf8("เดินดวงจร"), parent) {
  setObjectName("StepBar");
  setMovable(false);
  setFloatable(false);
  setFont(FormFont("System", 13));
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  const QFontMetrics fm(font());

  Caption = new QLabel(QString::fromUtf8("เดินดวงจร "), this);
  Caption->setObjectName("StepCaption");
  Caption->setMinimumHeight(fm.height() + 6);
  addWidget(Caption);

  auto addButton = [&](QAction* action) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(RepeatDelayMs);
    button->setAutoRepeatInterval(RepeatIntervalMs);
    button->setMinimumHeight(fm.height() + 8);
    button->setObjectName(action->objectName() + "Button");
    addWidget(button);
  };
  auto makeAction = [&](const QString& text, const QString& tip, const QKeySequence& key, const QString& name) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(true);
    action->setToolTip(tip + " (" + key.toString(QKeySequence::NativeText) + ")");
    return action;
  };

  for (int i = 4; i >= 0; --i) {
    const auto& u = Units[i];
    Back[static_cast<std::size_t>(i)] =
        makeAction("-" + QString::fromUtf8(u.name), QString::fromUtf8("ถอยหลัง ") + QString::fromUtf8(u.spoken), u.back,
                   QString("StepBack%1").arg(i));
    addButton(Back[static_cast<std::size_t>(i)]);
  }
  Now = makeAction(QString::fromUtf8("ขณะนี้"), QString::fromUtf8("ดวงจร ณ ขณะนี้ ที่สถานที่และเขตเวลาของดวงจร"),
                   QKeySequence(Qt::CTRL | Qt::Key_Home), "StepNow");
  Now->setAutoRepeat(false);
  {
    auto* button = new QToolButton(this);
    button->setDefaultAction(Now);
    button->setMinimumHeight(fm.height() + 8);
    button->setObjectName("StepNowButton");
    addWidget(button);
  }
  for (int i = 0; i < 5; ++i) {
    const auto& u = Units[i];
    Forward[static_cast<std::size_t>(i)] =
        makeAction("+" + QString::fromUtf8(u.name), QString::fromUtf8("เดินหน้า ") + QString::fromUtf8(u.spoken), u.forward,
                   QString("StepForward%1").arg(i));
    addButton(Forward[static_cast<std::size_t>(i)]);
  }

  for (int i = 0; i < 5; ++i) {
    const auto unit = static_cast<StepUnit>(i);
    connect(Back[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, unit] { emit StepRequested(unit, -1); });
    connect(Forward[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, unit] { emit StepRequested(unit, 1); });
  }
  connect(Now, &QAction::triggered, this, [this] { emit NowRequested(); });

  Note = new QLabel(this);
  Note->setObjectName("StepNote");
  Note->setMinimumHeight(fm.height() + 6);
  SetTextColour(Note, QColor(0xa0, 0, 0));
  addWidget(Note);
}

}  // namespace tavorin
