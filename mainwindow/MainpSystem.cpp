// SPDX-License-Identifier: AGPL-3.0-or-later
// The system of positions in the main window: the choice between the
// Lahiri positions and the traditional reckoning (สุริยยาตร์), kept in the
// settings, and the line beside the page tabs that names it.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <utility>

#include "DialogParts.h"
#include "FormFonts.h"
#include "Mainp.h"
#include "PositionsText.h"
#include "QtText.h"
#include "StringGrid.h"

namespace tavorin {

namespace {

constexpr const char* SystemKeyName = "positions/system";

}  // namespace

PositionSystem TMainForm::SystemInUse() const {
  return MnSystemSuriya->isChecked() ? PositionSystem::Suriyayatra : PositionSystem::Lahiri;
}

void TMainForm::CreateSystemMenu() {
  MnSystem = new QMenu("ระบบสมผุส", Manage);
  MnSystem->setObjectName("MnSystem");
  MnSystem->menuAction()->setObjectName("MnSystem");
  auto* group = new QActionGroup(MnSystem);
  const auto item = [&](const char* name, PositionSystem system) {
    QAction* a = MnSystem->addAction(Q(SystemThaiName(system)));
    a->setObjectName(name);
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, &TMainForm::MnSystemClick);
    return a;
  };
  MnSystemLahiri = item("MnSystemLahiri", PositionSystem::Lahiri);
  MnSystemSuriya = item("MnSystemSuriya", PositionSystem::Suriyayatra);
  // Beside the node option.
  Manage->insertMenu(MnHint, MnSystem);
  const PositionSystem kept =
      SystemFromKey(OptionSettings().value(SystemKeyName, "lahiri").toString().toStdString())
          .value_or(PositionSystem::Lahiri);
  (kept == PositionSystem::Suriyayatra ? MnSystemSuriya : MnSystemLahiri)->setChecked(true);

  // Beside the page tabs, in sight on every page.
  LSystem = new QLabel(PageControl1);
  LSystem->setObjectName("LSystem");
  LSystem->setFont(FormFont("Cordia New", 17, true));
  LSystem->setContentsMargins(0, 0, 6, 0);
  PageControl1->setCornerWidget(LSystem, Qt::TopRightCorner);
  ShowSystem();
}

void TMainForm::ShowSystem() {
  // The window's charts are all in the system in use (a stored chart of
  // the other system brings the window over to it). The tab row has room
  // for its name; the hint holds the whole lines, the note on the marked
  // bodies included.
  const std::vector<std::string> lines = SystemLines(natal_, transit_);
  QStringList hint;
  for (const std::string& line : lines) hint << Q(line);
  if (hint.isEmpty()) hint << Q(SystemCaption(SystemInUse()));
  // The note on the marked bodies shows beside the name, in sight.
  const QString legend = !lines.empty() && lines.back().rfind('*', 0) == 0 ? "   " + Q(lines.back()) : QString();
  LSystem->setText(Q(SystemThaiName(SystemInUse())) + legend);
  LSystem->setToolTip(hint.join('\n'));
  FitLabelToText(LSystem);
  // The bodies the reckoning lacks are marked in the table's first column,
  // each with the note as its hint.
  for (int r = 1; r <= 13; ++r) {
    const QString name = Q(PositionRowName(natal_, transit_, r + 1));
    StringGrid1->SetCell(0, r, name);
    StringGrid1->SetCellHint(0, r, name.endsWith('*') ? legend.trimmed() : QString());
  }
}

void TMainForm::UseSystem(PositionSystem system) {
  (system == PositionSystem::Suriyayatra ? MnSystemSuriya : MnSystemLahiri)->setChecked(true);
  OptionSettings().setValue(SystemKeyName, Q(SystemKey(system)));
  // Both charts are reckoned aside first: a cast that fails changes nothing.
  TChartWin natal = natal_, transit = transit_;
  for (TChartWin* chart : {&natal, &transit}) {
    if (!chart->Computed || chart->System == system) continue;
    const bool shown = chart->Shown;
    *chart = CastChart(chart->Entry, NodeInUse(), ephemeris_, system);
    chart->Shown = shown;
  }
  natal_ = std::move(natal);
  transit_ = std::move(transit);
  for (const ChartKind kind : {ChartKind::Natal, ChartKind::Transit}) {
    if (!ChartOf(kind).Computed) continue;
    ShowHeader(kind);
    ShowPositions(kind);
    DrawChartWheel(kind);
  }
  if (natal_.Computed) FillStandardTable();
  RefreshAspects();
  ShowSystem();
}

// The items check themselves; the handler follows the new state. Every
// display changes with the system: positions, wheel, standard table,
// houses page and aspects.
void TMainForm::MnSystemClick() {
  Guard([this] {
    const PositionSystem chosen = SystemInUse();
    try {
      UseSystem(chosen);
    } catch (...) {
      // A chart the reckoning cannot cast keeps the window in the system
      // it was in.
      const PositionSystem before =
          chosen == PositionSystem::Suriyayatra ? PositionSystem::Lahiri : PositionSystem::Suriyayatra;
      (before == PositionSystem::Suriyayatra ? MnSystemSuriya : MnSystemLahiri)->setChecked(true);
      OptionSettings().setValue(SystemKeyName, Q(SystemKey(before)));
      throw;
    }
  });
}

}  // namespace tavorin
