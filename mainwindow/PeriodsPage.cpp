// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PeriodsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "FormFonts.h"
#include "PeriodsText.h"
#include "PeriodsTimeline.h"
#include "QtText.h"

namespace tavorin {

namespace {

// Paints the one timeline routine across its width.
class TimelineView : public QWidget {
 public:
  TimelineView(QWidget* parent, const std::optional<LifePeriods>& life, std::function<CivilDate()> today,
               const std::optional<CivilDate>& transit)
      : QWidget(parent), life_(life), today_(std::move(today)), transit_(transit) {
    setObjectName("PeriodsTimeline");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (life_) DrawPeriodsTimeline(p, QRectF(0, 0, width(), height()), *life_, today_(), transit_);
  }

 private:
  const std::optional<LifePeriods>& life_;
  std::function<CivilDate()> today_;
  const std::optional<CivilDate>& transit_;
};

}  // namespace

TPeriodsPage::TPeriodsPage(QWidget* parent) : TLazyPage(parent) {
  setObjectName("PeriodsPage");
  Today = [] {
    const QDate d = QDate::currentDate();
    return CivilDate{d.year(), d.month(), d.day()};
  };
  SetBuilder([this] { CreateControls(); });
}

void TPeriodsPage::CreateControls() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(3);
  auto* options = new QHBoxLayout;
  SystemBox = new QComboBox(this);
  SystemBox->setObjectName("PeriodSystemBox");
  for (auto s : {PeriodSystem::Mahataksa, PeriodSystem::Vimshottari, PeriodSystem::Ashtottari})
    SystemBox->addItem(Q(std::string(PeriodSystemThaiName(s))));
  WednesdayNightBox = new QCheckBox("พุธกลางคืนเริ่มที่พุธ", this);
  WednesdayNightBox->setObjectName("WednesdayNightBox");
  DaysBox = new QComboBox(this);
  DaysBox->setObjectName("PeriodDaysBox");
  DaysBox->addItem("ปี-เดือน-วัน");
  DaysBox->addItem("ปีละ 365.2425 วัน");
  // Whole from the start, before the layout first runs when the page shows.
  for (QWidget* w : std::initializer_list<QWidget*>{SystemBox, WednesdayNightBox, DaysBox}) w->resize(w->sizeHint());
  options->addWidget(SystemBox);
  options->addWidget(WednesdayNightBox);
  options->addWidget(DaysBox);
  options->addStretch();
  column->addLayout(options);
  InForceLabel = new QLabel(this);
  InForceLabel->setObjectName("PeriodInForceLabel");
  column->addWidget(InForceLabel);
  Timeline = new TimelineView(this, life_, [this] { return Today(); }, transit_);
  Timeline->setFixedHeight(TimelineHeight * 670 / TimelineWidth);
  column->addWidget(Timeline);
  Table = new QTableWidget(this);
  Table->setObjectName("PeriodTable");
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->verticalHeader()->hide();
  column->addWidget(Table, 1);
  connect(SystemBox, &QComboBox::currentIndexChanged, this, &TPeriodsPage::OptionsChange);
  connect(DaysBox, &QComboBox::currentIndexChanged, this, &TPeriodsPage::OptionsChange);
  connect(WednesdayNightBox, &QCheckBox::toggled, this, &TPeriodsPage::OptionsChange);
}

void TPeriodsPage::SetCharts(const std::optional<BirthMoment>& natal, const std::optional<CivilDate>& transit) {
  natal_ = natal;
  transit_ = transit;
  stale_ = true;
  if (isVisible()) Refresh();
}

void TPeriodsPage::OptionsChange() {
  stale_ = true;
  if (isVisible()) Refresh();
}

const std::optional<LifePeriods>& TPeriodsPage::UpToDate() {
  Ensure();
  if (stale_) Refresh();
  return life_;
}

void TPeriodsPage::showEvent(QShowEvent* event) {
  TLazyPage::showEvent(event);
  if (stale_) Refresh();
}

void TPeriodsPage::Refresh() {
  stale_ = false;
  life_.reset();
  Table->clear();
  Table->setRowCount(0);
  if (!natal_) {
    InForceLabel->setText("ยังไม่มีดวงกำเนิด");
    Timeline->update();
    return;
  }
  PeriodOptions o;
  o.System = static_cast<PeriodSystem>(SystemBox->currentIndex());
  o.WednesdayNightAsMercury = WednesdayNightBox->isChecked();
  o.Reckoning = DaysBox->currentIndex() == 1 ? YearReckoning::SolarDays : YearReckoning::YearsMonthsDays;
  life_ = ComputeLifePeriods(*natal_, o);
  const CivilDate moment = transit_.value_or(Today());
  InForceLabel->setText(Q((transit_ ? "ดวงจร " : "วันนี้ ") + BuddhistText(moment) + ": " +
                          InForceText(*life_, moment)));
  const auto rows = PeriodTableRows(*life_);
  Table->setColumnCount(static_cast<int>(rows.front().size()));
  Table->setRowCount(static_cast<int>(rows.size() - 1));
  for (std::size_t c = 0; c < rows.front().size(); ++c)
    Table->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(Q(rows.front()[c])));
  for (std::size_t r = 1; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      Table->setItem(static_cast<int>(r - 1), static_cast<int>(c), new QTableWidgetItem(Q(rows[r][c])));
  Table->resizeColumnsToContents();
  Timeline->update();
}

}  // namespace tavorin
