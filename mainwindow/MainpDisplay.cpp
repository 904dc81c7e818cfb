// SPDX-License-Identifier: AGPL-3.0-or-later
// What the main window shows of its charts: header labels, wheels, the
// position, standard and aspect tables.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "ChartTexts.h"
#include "DialogParts.h"
#include "EntryZone.h"
#include "LazyPage.h"
#include "Mainp.h"
#include "QtText.h"
#include "StandardTable.h"
#include "StringGrid.h"
#include "WheelSystemMark.h"
#include "WheelView.h"

namespace tavorin {

namespace {

// A header label shows its whole text. One wider than the room up to the
// next column (a long name) is set in a smaller font until it fits, and
// then also carries its text as a hint.
void SetHeaderLabel(QLabel* label, const QString& text, int room, const QFont& font) {
  QFont f = font;
  while (QFontMetrics(f).horizontalAdvance(text) > room && f.pixelSize() > 6)
    f.setPixelSize(f.pixelSize() - 1);
  label->setFont(f);
  label->setText(text);
  label->setToolTip(f == font ? QString() : text);
  FitLabelToText(label);
}

}  // namespace

// ------------------------------------------------------------ header labels

void TMainForm::ShowHeader(ChartKind kind) {
  const bool transit = kind == ChartKind::Transit;
  HeaderLabelTexts texts = HeaderTexts(ChartOf(kind), transit);
  // A zone taken from a zone name shows its abbreviation, or the offset
  // the clocks kept when the zone text dropped its seconds.
  if (const TChartEntry& e = ChartOf(kind).Entry; ChartOf(kind).Computed && !e.ZoneName.empty())
    if (const std::string note = KeptZoneNote(e.ZoneName.str(), e.DateText.str(), e.TimeText.str(),
                                              e.ZoneText.str(), e.ZoneAbbrev.str());
        !note.empty())
      texts[3] += " " + note;
  QLabel* const natalLabels[] = {LName, LDate, LTime, LTimeZone, LLatitude, LLongitude};
  QLabel* const transitLabels[] = {trname, trdate, trtime, trtimezone, trlatitude, trlongitude};
  QLabel* const* labels = transit ? transitLabels : natalLabels;
  const QFrame* bevel = transit ? Bevel2 : Bevel1;
  for (int i = 0; i < 6; ++i) {
    // The first column reaches to the second, the second to the bevel's edge.
    const int left = labels[i]->x();
    const int right = i < 3 ? labels[3]->x() - 4 : bevel->geometry().right() - 2;
    SetHeaderLabel(labels[i], Q(texts[static_cast<std::size_t>(i)]), right - left, font());
  }
  ShowThaiFacts(kind);
}

void TMainForm::ShowNatalHeader() { ShowHeader(ChartKind::Natal); }
void TMainForm::ShowTransitHeader() { ShowHeader(ChartKind::Transit); }

// --------------------------------------------------------- position table

void TMainForm::ShowPositions(ChartKind kind) {
  const TChartWin& chart = ChartOf(kind);
  const int col = kind == ChartKind::Natal ? 1 : 2;
  for (int r = 1; r <= 13; ++r) StringGrid1->SetCell(col, r, Q(PositionText(chart, r + 1)));
}

void TMainForm::ShowNatalPositions() { ShowPositions(ChartKind::Natal); }
void TMainForm::ShowTransitPositions() { ShowPositions(ChartKind::Transit); }

// ------------------------------------------------------------------ wheels

int TMainForm::AscendantSignOf(ChartKind kind) {
  return WheelAscendantSign(ChartOf(kind));
}

void TMainForm::DrawChartWheel(ChartKind kind) {
  const WheelPlace place = kind == ChartKind::Natal ? NatalWheelPlace : TransitWheelPlace;
  Image1->ShowWheel(ChartOf(kind).SignLayout, place, AscendantSignOf(kind), houseNamesInWheel_,
                    ChartOf(kind).System);
  pictureStale_ = true;
}

// Each wheel covers whatever was inside its circle and touches nothing
// outside it, and no wheel reaches into the room of a system mark: the
// wheels shown, drawn afresh in the order they were last drawn, are the
// picture they were drawn on one after the other.
const QImage& TMainForm::WheelPicture() const {
  if (pictureStale_) {
    picture_ = Image1->WhitePicture();
    pictureStale_ = false;
  }
  return picture_;
}

void TMainForm::DrawNatalWheel() { DrawChartWheel(ChartKind::Natal); }
void TMainForm::DrawTransitWheel() { DrawChartWheel(ChartKind::Transit); }

// ---------------------------------------------------------- standard table

void TMainForm::FillStandardTable() {
  TabSheet2->Ensure();
  for (int r = 1; r <= 13; ++r) {
    const auto row = StandardRow(natal_, r + 1);
    for (int c = 1; c <= 7; ++c) StringGrid2->SetCell(c, r, Q(row[static_cast<std::size_t>(c - 1)]));
  }
}

// ----------------------------------------------------------- aspect tables

// Header and ten data rows at least, one row per aspect when there are more.
void TMainForm::FillAspectTable(TStringGrid* grid, const std::vector<AspectRow>& rows) {
  grid->SetRowCount(11);
  for (int r = 1; r < grid->RowCount(); ++r)
    for (int c = 0; c < 4; ++c) grid->SetCell(c, r, QString());
  int r = 0;
  for (const AspectRow& row : rows) {
    ++r;
    if (r > grid->RowCount() - 1) grid->SetRowCount(grid->RowCount() + 1);
    grid->SetCell(0, r, Q(row.fromSymbol));
    grid->SetCell(1, r, Q(row.aspect));
    grid->SetCell(2, r, Q(row.toSymbol));
    grid->SetCell(3, r, Q(row.orbText));
  }
}

void TMainForm::FillNatalAspects() {
  if (!natal_.Computed) return;
  TabSheet3->Ensure();
  FillAspectTable(StringGrid3, ChartAspects(natal_, SpinEdit1->value()));
}

void TMainForm::FillTransitAspects() {
  if (!transit_.Computed) return;
  TabSheet3->Ensure();
  FillAspectTable(StringGrid4, ChartAspects(transit_, SpinEdit2->value()));
}

void TMainForm::FillCrossAspects() {
  if (!natal_.Computed || !transit_.Computed) return;
  TabSheet3->Ensure();
  const CrossDirection direction =
      ComboBox1->currentIndex() == 1 ? CrossDirection::TransitNatal : CrossDirection::NatalTransit;
  FillAspectTable(StringGrid5, CrossAspects(natal_, transit_, SpinEdit3->value(), direction));
}

void TMainForm::RefreshAspects() {
  FillNatalAspects();
  FillTransitAspects();
  FillCrossAspects();
}

void TMainForm::SpinEdit1Change() {
  Guard([this] { FillNatalAspects(); });
}
void TMainForm::SpinEdit2Change() {
  Guard([this] { FillTransitAspects(); });
}
void TMainForm::SpinEdit3Change() {
  Guard([this] { FillCrossAspects(); });
}
void TMainForm::ComboBox1Change() {
  Guard([this] { FillCrossAspects(); });
}

}  // namespace tavorin
