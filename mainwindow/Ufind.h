// SPDX-License-Identifier: AGPL-3.0-or-later
// Ufind: the dialog that finds charts in the collection as the user types
// a part of a name, a place or a date. It serves two commands:
//   - casting a stored chart: the user picks one chart and confirms it;
//   - managing the collection: edit a chart's data in the chart data
//     dialog, delete charts, export them to an exchange file and import
//     charts from one.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChartExchange.h"
#include "ChartStore.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tavorin {

enum class FindMode { Cast, Manage };

// The cells of a found chart's row: name, date, time (without the blank
// that pads an hour below ten) and place.
std::array<std::string, 4> FoundChartCells(const StoredChart& chart);
// The line under the list: how many charts the typed text finds, or why
// there are none.
std::string FoundCountText(std::size_t found, std::string_view typed, std::size_t stored);
// The question asked before the charts are deleted.
std::string DeleteQuestion(const std::vector<StoredChart>& charts);
// What an import did: how many charts came in, and each record left out,
// by its name (or its place in the file when it has none) and the reason.
std::string ImportReportText(const ImportReport& report);
// The moment of a save as the collection keeps it (ISO 8601 UTC).
std::string StoredAtText(const QDateTime& moment);

class TFindChart : public QDialog {
  Q_OBJECT

 public:
  // `now` is the moment an edited chart is stored at, and the day the
  // chart data dialog would open on.
  TFindChart(QWidget* owner, ChartStore& store, FindMode mode, const QString& caption,
             const QDateTime& now = QDateTime::currentDateTime());

  // The chart confirmed with OK (casting only).
  const std::optional<StoredChart>& Chosen() const { return chosen_; }
  // The charts the list shows now, in its order.
  const std::vector<StoredChart>& Found() const { return found_; }

  QLabel* Label1;
  QLineEdit* Edit1;          // the typed text
  QTableWidget* StringGrid1; // the charts found
  QLabel* Label2;            // how many
  QPushButton* BitBtn1;      // casting: OK
  QPushButton* BitBtn2;      // casting: Cancel; managing: Close
  QPushButton* BtnEdit;      // managing only, from here on
  QPushButton* BtnDelete;
  QPushButton* BtnExport;
  QAction* ExportAll;
  QAction* ExportChosen;
  QPushButton* BtnImport;

 public slots:
  void accept() override;

 private:
  void Edit1Change();
  void SelectionChange();
  void BtnEditClick();
  void BtnDeleteClick();
  void ExportAllClick();
  void ExportChosenClick();
  void BtnImportClick();

  // Searches again for the typed text; the chart of `keepId` stays
  // selected when it is still found, else the first row is.
  void Refill(std::int64_t keepId = 0);
  std::vector<StoredChart> Selected() const;
  QString AskFile(const QString& caption, bool save);

  ChartStore& store_;
  FindMode mode_;
  QDateTime now_;
  std::vector<StoredChart> found_;
  std::optional<StoredChart> chosen_;
};

}  // namespace tavorin

using tavorin::TFindChart;
