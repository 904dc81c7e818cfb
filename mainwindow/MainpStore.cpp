// SPDX-License-Identifier: AGPL-3.0-or-later
// Stored charts, relocation and the city list.
//
// A stored chart is cast with the window's node option, like a chart
// entered in the chart data dialog: the option is the window's, and every
// chart on it follows it. The node kept with a stored chart records the
// option in use when it was saved, for the exchange file and the command
// line.
#include <QAction>
#include <algorithm>

#include "ChartStore.h"
#include "AppIdentity.h"
#include "Mainp.h"
#include "Messages.h"
#include "QtText.h"
#include "Relocate.h"
#include "Ucityedit.h"
#include "Ufind.h"
#include "Ureloc.h"

namespace tavorin {

namespace {

}  // namespace

// ------------------------------------------------------------------ save

void TMainForm::SaveNatalClick() {
  Guard([this] { SaveChart(ChartKind::Natal); });
}
void TMainForm::SaveTransitClick() {
  Guard([this] { SaveChart(ChartKind::Transit); });
}

void TMainForm::SaveChart(ChartKind kind) {
  const TChartWin& chart = ChartOf(kind);
  if (!chart.Computed || !chart.Shown) return;
  const NodeChoice node = NodeInUse();
  ChartStore store(ChartStorePath);
  // The same data saved twice would only be found twice.
  const auto same = store.Search(chart.Entry.Name.str());
  if (std::any_of(same.begin(), same.end(),
                  [&](const StoredChart& c) { return c.Entry == chart.Entry && c.Node == node && c.System == chart.System; })) {
    ShowUserMessage(this, {MessageKind::Information, ApplicationTitle,
                           QString::fromUtf8("ดวง “%1” นี้อยู่ในไฟล์ดวงชะตาแล้ว").arg(Q(chart.Entry.Name.str()))});
    return;
  }
  store.Save(chart.Entry, node, StoredAtText(Clock()), chart.System);
  ShowUserMessage(this, {MessageKind::Information, ApplicationTitle,
                         QString::fromUtf8("บันทึกดวง “%1” ลงไฟล์ดวงชะตาแล้ว").arg(Q(chart.Entry.Name.str()))});
}

// ------------------------------------------------------------------ find

void TMainForm::OldNatalClick() {
  Guard([this] { CastStoredChart(ChartKind::Natal); });
}
void TMainForm::Pop2OldNatalClick() {
  Guard([this] { CastStoredChart(ChartKind::Natal); });
}
void TMainForm::OldTransitClick() {
  Guard([this] { CastStoredChart(ChartKind::Transit); });
}
void TMainForm::Pop2OldTransitClick() {
  Guard([this] { CastStoredChart(ChartKind::Transit); });
}

void TMainForm::CastStoredChart(ChartKind kind) {
  ChartStore store(ChartStorePath);
  const QString caption = QString::fromUtf8(kind == ChartKind::Natal ? "หาดวงกำเนิดจากไฟล์" : "หาดวงจรจากไฟล์");
  TFindChart dialog(this, store, FindMode::Cast, caption, Clock());
  if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) return;
  // A row another program wrote wrong is named, never cast.
  if (auto bad = StoredChartFailure(*dialog.Chosen())) throw Failure(std::move(*bad));
  CastFromEntry(kind, dialog.Chosen()->Entry, dialog.Chosen()->System);
}

void TMainForm::CorrectClick() {
  Guard([this] {
    ChartStore store(ChartStorePath);
    TFindChart dialog(this, store, FindMode::Manage, QString::fromUtf8("แก้ไข/ลบข้อมูลดวงชะตา"), Clock());
    dialog.exec();
  });
}

// ------------------------------------------------------------ relocation

void TMainForm::MnReloc1Click() {
  Guard([this] { RelocateChart(ChartKind::Natal); });
}
void TMainForm::MnReloc2Click() {
  Guard([this] { RelocateChart(ChartKind::Transit); });
}

void TMainForm::RelocateChart(ChartKind kind) {
  const TChartWin& chart = ChartOf(kind);
  if (!chart.Computed) return;
  TReloc dialog(this, chart.Entry);
  if (dialog.exec() != QDialog::Accepted) return;
  const TPlaceTexts place = dialog.Place();
  CastFromEntry(kind, RelocateEntry(chart.Entry, place.Place, place.Zone, place.Lat, place.Long));
}

// ------------------------------------------------------------- city list

void TMainForm::MnCorrectCityClick() {
  Guard([this] {
    TCityEdit dialog(this);
    dialog.exec();
  });
}

// ------------------------------------------------------------ menu state

// The collection and the city list are there to be searched and edited
// whether or not a chart is cast; an empty collection says so in the find
// dialog.
void TMainForm::UpdateStoreMenuState() {
  for (QAction* item : {OldNatal, OldTransit, Pop2OldNatal, Pop2OldTransit, Correct, MnCorrectCity})
    item->setEnabled(true);
}

}  // namespace tavorin
