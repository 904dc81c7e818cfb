// SPDX-License-Identifier: AGPL-3.0-or-later
// Ualmanac: the astrologer's almanac (ปฏิทินโหร). For a range of days at
// the transit chart's place and clocks it lists the sign changes, the
// stations, the new and full moons and, if asked, the ascendant's entries
// into the signs; a double click casts the transit chart at that moment,
// and the list can be saved as UTF-8 text.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "Almanac.h"
#include "EntryZone.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tavorin {

class TAlmanacForm : public QDialog {
  Q_OBJECT

 public:
  // place: the transit chart's entry (its place, zone and date); the range
  // starts as the whole month of its date.
  TAlmanacForm(QWidget* owner, Ephelon& ephemeris, const TChartEntry& place, NodeChoice node);

  // Casts the transit chart at an entry (the main window's cast).
  std::function<void(const TChartEntry&)> CastTransit;
  // Asks for the file to save the list in; empty when cancelled. Unset, a
  // save dialog is shown.
  std::function<QString()> AskSavePath;

  const std::vector<AlmanacEvent>& Events() const { return events_; }
  // The entry of the chart cast when row r is double-clicked.
  TChartEntry EntryOfRow(int row) const;

  QLabel* PlaceLabel;
  QLineEdit* EditFrom;
  QLineEdit* EditTo;
  QCheckBox* CheckIngress;
  QCheckBox* CheckStation;
  QCheckBox* CheckMoon;
  QCheckBox* CheckLagna;
  QPushButton* BtnList;
  QTableWidget* Grid;
  QLabel* CountLabel;
  QPushButton* BtnSave;
  QPushButton* BtnClose;

 public slots:
  void BtnListClick();
  void BtnSaveClick();
  void GridDoubleClick(int row);

 private:
  void Fill();
  std::string ZoneLine() const;

  Ephelon& ephemeris_;
  TChartEntry place_;
  NodeChoice node_;
  PlaceClocks clocks_;
  std::vector<AlmanacEvent> events_;
  std::string title_;
};

}  // namespace tavorin
