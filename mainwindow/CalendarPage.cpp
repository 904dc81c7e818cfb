// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CalendarPage.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "CalendarPageText.h"
#include "Ephelon.h"
#include "Failure.h"
#include "FailureText.h"
#include "FormFonts.h"
#include "MonthPage.h"
#include "QtText.h"

namespace tavorin {

namespace {

}  // namespace

TMonthGridView::TMonthGridView(QWidget* parent) : QWidget(parent) {
  setObjectName("MonthGrid");
  setFocusPolicy(Qt::NoFocus);
  setMinimumSize(280, 200);
}

void TMonthGridView::SetMonth(int month, int yearBE, const std::vector<AlmanacDay>* days, std::optional<int> chosen) {
  month_ = month;
  yearBE_ = yearBE;
  days_ = days;
  chosen_ = chosen;
  update();
}

void TMonthGridView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  static const std::vector<AlmanacDay> none;
  PaintMonthGrid(p, QRectF(rect()), month_, yearBE_, days_ ? *days_ : none, chosen_);
}

void TMonthGridView::mousePressEvent(QMouseEvent* event) {
  if (const auto day = MonthGridDayAt(QRectF(rect()), month_, yearBE_, event->position())) emit DayClicked(*day);
}

bool TMonthGridView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const auto day = MonthGridDayAt(QRectF(rect()), month_, yearBE_, help->pos());
  if (!day || !days_) {
    QToolTip::hideText();
    return true;
  }
  for (const auto& d : *days_)
    if (d.Day == *day) {
      QStringList lines;
      for (const auto& line : CalendarCellHint(d)) lines << Q(line);
      QToolTip::showText(help->globalPos(), lines.join('\n'), this);
    }
  return true;
}

TCalendarPage::TCalendarPage(QWidget* parent, Ephelon& eph) : TLazyPage(parent), eph_(eph) {
  setObjectName("CalendarPage");
  setFocusPolicy(Qt::StrongFocus);
  SetBuilder([this] { CreateControls(); });
}

void TCalendarPage::CreateControls() {
  const QFont font = FormFont("MS Sans Serif", 13);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* left = new QVBoxLayout;
  auto* bar = new QHBoxLayout;
  Back = new QToolButton(this);
  Back->setObjectName("CalendarBack");
  Back->setArrowType(Qt::LeftArrow);
  Back->setToolTip("เดือนก่อน (Page Up)");
  Forward = new QToolButton(this);
  Forward->setObjectName("CalendarForward");
  Forward->setArrowType(Qt::RightArrow);
  Forward->setToolTip("เดือนถัดไป (Page Down)");
  Title = new QLabel(this);
  Title->setObjectName("CalendarTitle");
  Title->setFont(FormFont("MS Sans Serif", 15, true));
  Title->setAlignment(Qt::AlignCenter);
  Print = new QPushButton("พิมพ์เดือนนี้...", this);
  Print->setObjectName("CalendarPrint");
  Print->setFont(font);
  bar->addWidget(Back);
  bar->addWidget(Title, 1);
  bar->addWidget(Forward);
  bar->addWidget(Print);
  left->addLayout(bar);
  Grid = new TMonthGridView(this);
  left->addWidget(Grid, 1);
  outer->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  Detail = new QPlainTextEdit(this);
  Detail->setObjectName("CalendarDetail");
  Detail->setReadOnly(true);
  Detail->setFont(font);
  Detail->setFocusPolicy(Qt::ClickFocus);
  right->addWidget(Detail, 1);
  auto* cast = new QHBoxLayout;
  CastTime = new QTimeEdit(QTime(12, 0), this);
  CastTime->setObjectName("CalendarCastTime");
  CastTime->setDisplayFormat("HH:mm");
  CastButton = new QPushButton("ตั้งดวงจร ณ เวลานี้", this);
  CastButton->setObjectName("CalendarCast");
  CastButton->setFont(font);
  cast->addWidget(CastTime);
  cast->addWidget(CastButton, 1);
  right->addLayout(cast);
  outer->addLayout(right, 2);
  // Whole texts whatever the month: the longest title, the buttons' words.
  int titleWidth = 0;
  for (int m = 1; m <= 12; ++m)
    titleWidth = std::max(titleWidth, QFontMetrics(Title->font()).horizontalAdvance(Q(CalendarMonthTitle(m, 2568))));
  Title->setMinimumWidth(titleWidth + 8);
  // The month may have been chosen before the page was made.
  Title->setText(Q(CalendarMonthTitle(month_, yearBE_)));
  for (QPushButton* b : {Print, CastButton})
    b->setMinimumWidth(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 16);

  connect(Back, &QToolButton::clicked, this, [this] { StepMonthBy(-1); });
  connect(Forward, &QToolButton::clicked, this, [this] { StepMonthBy(1); });
  connect(Grid, &TMonthGridView::DayClicked, this, [this](int day) {
    chosen_ = day;
    Grid->SetMonth(month_, yearBE_, &days_, chosen_);
    ShowChosenDay();
    setFocus();
  });
  connect(Print, &QPushButton::clicked, this, [this] {
    if (PrintMonth && !days_.empty()) PrintMonth(month_, yearBE_, days_, settings_);
  });
  connect(CastButton, &QPushButton::clicked, this, [this] {
    if (!CastTransitAt) return;
    const int minute = CastTime->time().hour() * 60 + CastTime->time().minute();
    CastTransitAt(InstantOfDayMinute(JdnOfCivilDate(chosen_, month_, yearBE_), minute, settings_.ZoneHours));
  });
}

void TCalendarPage::ShowMonth(int month, int yearBE, int day) {
  month_ = month;
  yearBE_ = yearBE;
  chosen_ = std::clamp(day, 1, MonthGridShapeOf(month, yearBE).Days);
  if (Built()) Title->setText(Q(CalendarMonthTitle(month_, yearBE_)));
  // A hidden page reckons its month when it is first shown.
  stale_ = true;
  if (isVisible()) Reckon();
}

void TCalendarPage::StepMonthBy(int step) {
  const auto [m, y] = StepMonth(month_, yearBE_, step);
  ShowMonth(m, y, chosen_);
}

void TCalendarPage::MoveChosenDay(int days) {
  Ensure();
  const int target = chosen_ + days;
  const int length = MonthGridShapeOf(month_, yearBE_).Days;
  if (target >= 1 && target <= length) {
    chosen_ = target;
    Grid->SetMonth(month_, yearBE_, &days_, chosen_);
    ShowChosenDay();
    return;
  }
  const auto [m, y] = StepMonth(month_, yearBE_, target < 1 ? -1 : 1);
  ShowMonth(m, y, target < 1 ? MonthGridShapeOf(m, y).Days + target : target - length);
}

void TCalendarPage::FollowChart() {
  stale_ = true;
  if (isVisible()) Reckon();
}

void TCalendarPage::Reckon() {
  settings_ = Settings ? Settings() : AlmanacDaySettings();
  stale_ = false;
  try {
    days_ = AlmanacMonth(eph_, month_, yearBE_, settings_);
  } catch (const Failure& e) {
    days_.clear();
    Grid->SetMonth(month_, yearBE_, &days_, std::nullopt);
    Detail->setPlainText(ThaiMessage(e.info()));
    return;
  }
  Grid->SetMonth(month_, yearBE_, &days_, chosen_);
  ShowChosenDay();
}

void TCalendarPage::ShowChosenDay() {
  const auto it = std::find_if(days_.begin(), days_.end(), [this](const AlmanacDay& d) { return d.Day == chosen_; });
  if (it == days_.end()) {
    Detail->clear();
    return;
  }
  QStringList lines;
  for (const auto& line : CalendarDayLines(*it, settings_)) lines << Q(line);
  Detail->setPlainText(lines.join('\n'));
}

void TCalendarPage::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp: StepMonthBy(-1); return;
    case Qt::Key_PageDown: StepMonthBy(1); return;
    case Qt::Key_Left: MoveChosenDay(-1); return;
    case Qt::Key_Right: MoveChosenDay(1); return;
    case Qt::Key_Up: MoveChosenDay(-7); return;
    case Qt::Key_Down: MoveChosenDay(7); return;
    default: QWidget::keyPressEvent(event);
  }
}

void TCalendarPage::showEvent(QShowEvent* event) {
  TLazyPage::showEvent(event);
  if (stale_) Reckon();
  setFocus();
}

}  // namespace tavorin
