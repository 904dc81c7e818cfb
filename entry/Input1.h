// SPDX-License-Identifier: AGPL-3.0-or-later
// Input1: the chart data dialog. The user enters a chart's name, date (day
// on the calendar, month on the tabs, year of the Buddhist Era), clock
// time, zone, latitude, longitude and place; OK writes them into
// ChartEntry as seven texts, Cancel leaves ChartEntry as it was.
//
//   TNew1 dlg(this);
//   if (dlg.exec() == QDialog::Accepted) { /* read tavorin::ChartEntry */ }
#pragma once

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QTabBar>

#include <memory>
#include <optional>
#include <vector>

#include "CHDATA.h"
#include "EntryValues.h"
#include "PlaceEntry.h"
#include "MonthTabs.h"

namespace tavorin {

namespace Input1 {
// The Buddhist year last read from BESpin, and the Christian year last
// shown in Label8.
extern int BESpinYear;
extern QString CEYearText;
// The atlas the place search uses; empty means the system's (SystemAtlas).
extern std::shared_ptr<LazyAtlas> PlaceAtlas;
// PlaceAtlas, or the system's when it is empty.
std::shared_ptr<LazyAtlas> AtlasInUse();
// The place search of the chart data and relocation dialogs: the places
// of the city list first, then those of the atlas.
std::unique_ptr<PlaceFinder> NewPlaceFinder();
}  // namespace Input1

class TNew1 : public QDialog {
  Q_OBJECT

 public:
  // `now` gives the date and the time of day the dialog opens on.
  explicit TNew1(QWidget* owner = nullptr, const QDateTime& now = QDateTime::currentDateTime());

  // Fills the controls from an entry the dialog wrote before.
  void ShowChartData(const TChartEntry& entry);
  // Offers an entry accepted before: PreviousBtn fills the controls with it.
  void OfferPrevious(const TChartEntry& entry) {
    previous_ = entry;
    PreviousBtn->setEnabled(true);
  }

  QLineEdit* Edit1;
  QCalendarWidget* Calendar1;
  TMonthTabs* TabSet1;
  QSpinBox* BESpin;
  QLabel* Label8;
  QSpinBox* HoSpin;
  QSpinBox* MinSpin;
  QSpinBox* SecSpin;
  QGroupBox* GroupBox1;
  QLineEdit* Edit2;
  QPushButton* Button1;
  QSpinBox* SpinEdit5;
  QSpinBox* SpinEdit6;
  QGroupBox* ZoneFrame;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QCheckBox* CheckBox1;
  QSpinBox* SpinEdit7;
  QSpinBox* SpinEdit8;
  QGroupBox* LatFrame;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QSpinBox* SpinEdit9;
  QSpinBox* SpinEdit10;
  QGroupBox* LongFrame;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* PreviousBtn;  // "ข้อมูลครั้งก่อน": the entry OfferPrevious gave
  // The place search, right of the date: typing lists the places of the
  // city list and the world atlas; choosing one takes it over.
  QLineEdit* PlaceSearch;
  QListWidget* PlaceList;
  QLabel* AtlasNote;    // why the atlas cannot be searched, when it cannot
  QLabel* ZoneCaption;  // the zone in force, or that it was set by hand
  QLabel* TimeNote;     // beside the time: an ambiguous or missing local time

  // The zone the dialog follows and the zone in force it last showed
  // (nothing when the zone is not a place's, or was set by hand).
  const TZoneFollow& ZoneFollow() const { return follow_; }
  std::optional<ZoneInForce> ZoneShown() const;

 public slots:
  // Closes with OK after writing ChartEntry, when the entry passes the
  // checks of the cast; otherwise tells what is wrong and stays open.
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void TabSet1Click(int index);
  void StepMonth(int delta);
  void BESpinChange(const QString& text);
  void CheckBox1Click(bool checked);
  void Button1Click();
  // Keeps the entry read from the controls as ChartEntry, with the zone
  // name it follows.
  void WriteChartData(const TChartEntry& entry);

  TEntryControls ReadControls() const;
  void WriteControls(const TEntryControls& c);
  void SetCalendarDate(const TCivilDate& date);
  TCivilDate CalendarDate() const;
  void ShowChristianYear();

  void PlaceSearchEdited(const QString& text);
  void PlaceListChosen(int row);
  void DateOrTimeChanged();
  void ZoneControlChanged();
  void ShowZone(const TZoneShown& shown);
  void FollowTheZone();

  std::vector<QWidget*> FieldControls(const std::string& field) const;
  void MarkBadField(const std::string& field);

  bool centred_ = false;
  std::vector<QWidget*> marked_;
  TZoneFollow follow_;
  std::optional<ZoneInForce> zoneShown_;
  std::vector<Place> found_;
  std::unique_ptr<PlaceFinder> finder_;
  bool settingZone_ = false;
  std::optional<TChartEntry> previous_;
};

}  // namespace tavorin

using tavorin::TNew1;
