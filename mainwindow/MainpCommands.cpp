// SPDX-License-Identifier: AGPL-3.0-or-later
// The main window's commands: casting, menu state, options, About, exit.
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QTimeZone>
#include <QTimer>
#include <QToolTip>
#include <exception>
#include <utility>

#include "Aboutu.h"
#include "AppIdentity.h"
#include "ErrorBox.h"
#include "Failure.h"
#include "HintFilter.h"
#include "Input1.h"
#include "Mainp.h"
#include "Messages.h"
#include "PlaceEntry.h"
#include "UaskEnd.h"
#include "ZoneHistory.h"

namespace tavorin {

namespace {

// The instant as the clocks of the dialog's default place, Bangkok, show
// it, whatever zone the computer keeps: the dialog labels its opening
// time with that place.
QDateTime AtDefaultPlace(const QDateTime& now) {
  const qint64 seconds = now.toSecsSinceEpoch();
  int offset = ThaiStandardSeconds;  // should the zone history be missing
  try {
    offset = ZoneAtInstant(ThaiZoneName, seconds).Seconds;
  } catch (const std::exception&) {
  }
  const QDateTime wall = QDateTime::fromSecsSinceEpoch(seconds + offset, QTimeZone::utc());
  return QDateTime(wall.date(), wall.time());
}
}  // namespace

// ----------------------------------------------------------------- errors

void TMainForm::Guard(const std::function<void()>& command) { GuardCommand(this, command); }

// ---------------------------------------------------------------- casting

NodeChoice TMainForm::NodeInUse() const {
  return MnTrueNode->isChecked() ? NodeChoice::True : NodeChoice::Mean;
}

void TMainForm::Cast(ChartKind kind) {
  TNew1 dialog(this, AtDefaultPlace(Clock()));
  std::optional<TChartEntry>& last = lastEntries_[kind == ChartKind::Natal ? 0 : 1];
  if (last) dialog.OfferPrevious(*last);
  if (dialog.exec() != QDialog::Accepted) return;
  last = ChartEntry;
  CastFromEntry(kind, ChartEntry);
}

void TMainForm::CastFromEntry(ChartKind kind, const TChartEntry& entry) {
  CastFromEntry(kind, entry, SystemInUse());
}

void TMainForm::CastFromEntry(ChartKind kind, const TChartEntry& entry, PositionSystem system) {
  // Reckoned aside: a cast that fails leaves the chart and its displays as
  // they were.
  TChartWin chart = CastChart(entry, NodeInUse(), ephemeris_, system);
  // The window shows one system at a time: a stored chart of the other
  // system brings the window over to it.
  if (system != SystemInUse()) UseSystem(system);
  chart.Shown = true;
  ChartOf(kind) = std::move(chart);
  ShowHeader(kind);
  ShowPositions(kind);
  DrawChartWheel(kind);
  if (kind == ChartKind::Natal) FillStandardTable();
  RefreshAspects();
  ShowSystem();
  UpdateMenuState();
}

void TMainForm::CastNatal() { Cast(ChartKind::Natal); }
void TMainForm::CastTransit() { Cast(ChartKind::Transit); }

void TMainForm::NewNatalClick() {
  Guard([this] { CastNatal(); });
}
void TMainForm::Pop2NewNatalClick() {
  Guard([this] { CastNatal(); });
}
void TMainForm::NewTransitClick() {
  Guard([this] { CastTransit(); });
}
void TMainForm::Pop2NewTransitClick() {
  Guard([this] { CastTransit(); });
}

// ------------------------------------------------------------- menu state

void TMainForm::UpdateMenuState() {
  SaveNatal->setEnabled(natal_.Computed && natal_.Shown);
  SaveTransit->setEnabled(transit_.Computed && transit_.Shown);
  MnReloc1->setEnabled(natal_.Computed);
  MnReloc2->setEnabled(transit_.Computed);
  const bool anyChart = natal_.Computed || transit_.Computed;
  MnSompusFile->setEnabled(anyChart);
  MnPrintSompus->setEnabled(anyChart);
  UpdateExportMenuState();
  UpdateStoreMenuState();
}

void TMainForm::PopupMenu2Popup() {
  const bool anyChart = natal_.Computed || transit_.Computed;
  Pop2Text->setEnabled(anyChart);
  Pop2Print->setEnabled(anyChart);
  UpdateExportMenuState();
  UpdateStoreMenuState();
}

// ---------------------------------------------------------------- options

// The item checks and unchecks itself; the handler follows its new state.
// The node in use is the node everywhere: positions, wheel, standard table
// and aspects all change with it; the header labels do not show it.
void TMainForm::MnTrueNodeClick() {
  Guard([this] {
    const QString hint = MnTrueNode->isChecked() ? "คลิกเพื่อเปลี่ยนเป็นราหูเฉลี่ย" : "คลิกเพื่อเปลี่ยนเป็นราหูจริง";
    MnTrueNode->setToolTip(hint);
    MnTrueNode->setStatusTip(hint);
    const NodeChoice node = NodeInUse();
    if (natal_.Computed) {
      ApplyNode(natal_, node);
      ShowNatalPositions();
      DrawNatalWheel();
      FillStandardTable();
      ShowThaiFacts(ChartKind::Natal);
    }
    if (transit_.Computed) {
      ApplyNode(transit_, node);
      ShowTransitPositions();
      DrawTransitWheel();
      ShowThaiFacts(ChartKind::Transit);
    }
    RefreshAspects();
  });
}

void TMainForm::MnHintClick() {
  Guard([this] {
    hintFilter_->SetShowHints(MnHint->isChecked());
    if (!MnHint->isChecked()) QToolTip::hideText();
  });
}

void TMainForm::MnDateTimeClick() {
  Guard([this] {
    const auto tool = FindDateTimeTool(IsInstalled);
    if (!tool) {
      ShowUserMessage(
          this, {MessageKind::Information, ApplicationTitle, "ไม่พบโปรแกรมตั้งวันและเวลาของระบบบนเดสก์ท็อปนี้"});
      return;
    }
    if (!StartProgram(*tool)) {
      FailureInfo info;
      info.kind = FailureKind::ProgramStart;
      info.file = tool->program.toStdString();
      throw Failure(std::move(info));
    }
  });
}

// ------------------------------------------------------------ About, exit

void TMainForm::ShowAbout() {
  TAboutBox box(this);
  box.exec();
}

void TMainForm::AboutMClick() {
  Guard([this] { ShowAbout(); });
}

bool TMainForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // After the activation has been handled, so the box comes over the window.
    QTimer::singleShot(0, this, [this] { Guard([this] { FormActivate(); }); });
  }
  return QMainWindow::event(e);
}

void TMainForm::FormActivate() {
  if (GreetOnFirstActivation) ShowAbout();
  const QStringList notices = std::exchange(notices_, {});
  for (const QString& notice : notices)
    ShowUserMessage(this, {MessageKind::Warning, ApplicationTitle, notice});
}

void TMainForm::Exit1Click() { close(); }

void TMainForm::closeEvent(QCloseEvent* e) { FormClose(e); }

void TMainForm::FormClose(QCloseEvent* e) {
  e->ignore();
  Guard([this, e] {
    TAskEnd ask(this);
    if (ask.exec() == QDialog::Accepted) e->accept();
  });
}

}  // namespace tavorin
