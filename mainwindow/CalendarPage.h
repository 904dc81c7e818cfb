// SPDX-License-Identifier: AGPL-3.0-or-later
// The page "ปฏิทินโหราศาสตร์": a month grid of the astrologer's calendar
// at the chart's place and system, the chosen day in full beside it, and
// a command to cast the transit chart at a time of that day. Page Up and
// Page Down step the month; the arrow keys move the chosen day.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "AlmanacDay.h"
#include "LazyPage.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class QToolButton;

namespace tavorin {

class Ephelon;

// The month grid drawn by the one month renderer; a click chooses a day.
class TMonthGridView : public QWidget {
  Q_OBJECT
 public:
  explicit TMonthGridView(QWidget* parent);
  void SetMonth(int month, int yearBE, const std::vector<AlmanacDay>* days, std::optional<int> chosen);
 signals:
  void DayClicked(int day);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int month_ = 1, yearBE_ = 2543;
  const std::vector<AlmanacDay>* days_ = nullptr;
  std::optional<int> chosen_;
};

class TCalendarPage : public TLazyPage {
  Q_OBJECT
 public:
  TCalendarPage(QWidget* parent, Ephelon& eph);

  // Where and how the days are reckoned: the chart's place, system and day
  // start (Bangkok by default).
  std::function<AlmanacDaySettings()> Settings;
  // Casts the transit chart at an instant (JD, UT) of the chosen day.
  std::function<void(double jdUt)> CastTransitAt;
  // Prints the month shown.
  std::function<void(int month, int yearBE, const std::vector<AlmanacDay>& days, const AlmanacDaySettings&)> PrintMonth;

  // Shows a civil month of the Buddhist Era with a chosen day.
  void ShowMonth(int month, int yearBE, int day = 1);
  // Steps the month by step (±1), keeping the day where the month has it.
  void StepMonthBy(int step);
  // Moves the chosen day by a number of days, into the next or the last
  // month when it runs over.
  void MoveChosenDay(int days);
  // The chart's settings may have changed: reckoned again now when the
  // page shows, else when it next does.
  void FollowChart();

  int Month() const { return month_; }
  int YearBE() const { return yearBE_; }
  int ChosenDay() const { return chosen_; }
  const std::vector<AlmanacDay>& Days() const { return days_; }

  // Made when the page is first needed (TLazyPage).
  TMonthGridView* Grid = nullptr;
  QLabel* Title = nullptr;
  QToolButton* Back = nullptr;
  QToolButton* Forward = nullptr;
  QPushButton* Print = nullptr;
  QPlainTextEdit* Detail = nullptr;
  QTimeEdit* CastTime = nullptr;
  QPushButton* CastButton = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void Reckon();
  void ShowChosenDay();

  Ephelon& eph_;
  int month_ = 1, yearBE_ = 2543, chosen_ = 1;
  std::vector<AlmanacDay> days_;
  AlmanacDaySettings settings_;
  bool stale_ = true;
};

}  // namespace tavorin
