// SPDX-License-Identifier: AGPL-3.0-or-later
// The page "ดาวเสวยอายุ": the periods of a life of the natal chart, as a
// timeline and a table, with the period and sub-period in force at the
// transit chart's moment named above them.
#pragma once

#include <functional>
#include <optional>

#include "LazyPage.h"
#include "LifePeriods.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace tavorin {

struct TChartWin;

class TPeriodsPage : public TLazyPage {
  Q_OBJECT
 public:
  explicit TPeriodsPage(QWidget* parent = nullptr);

  // The natal chart's birth (nullopt when no natal chart is cast) and the
  // transit chart's date (nullopt when none). Redrawn now when the page is
  // shown, else when it is next shown.
  void SetCharts(const std::optional<BirthMoment>& natal, const std::optional<CivilDate>& transit);
  // Today's date; the system's local date unless a test sets it.
  std::function<CivilDate()> Today;

  // Made when the page is first needed (TLazyPage).
  QComboBox* SystemBox = nullptr;
  QCheckBox* WednesdayNightBox = nullptr;
  QComboBox* DaysBox = nullptr;
  QLabel* InForceLabel = nullptr;
  QWidget* Timeline = nullptr;
  QTableWidget* Table = nullptr;

  const std::optional<LifePeriods>& Periods() const { return life_; }
  // The periods under the page's options, reckoned now if they are stale;
  // nullopt without a natal chart. The date its marks and header stand at.
  const std::optional<LifePeriods>& UpToDate();
  const std::optional<CivilDate>& TransitDate() const { return transit_; }

 public slots:
  void OptionsChange();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void Refresh();
  std::optional<BirthMoment> natal_;
  std::optional<CivilDate> transit_;
  std::optional<LifePeriods> life_;
  bool stale_ = true;
};

}  // namespace tavorin
