// SPDX-License-Identifier: AGPL-3.0-or-later
// The main window: the natal and the transit chart, their wheels, the
// position, standard and aspect tables, and the program's commands.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <QSettings>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Aspects.h"
#include "Calpl.h"
#include "ChartStore.h"
#include "DateTimeTool.h"
#include "LazyPage.h"
#include "ThaiCalendar.h"
#include "AlmanacDay.h"
#include "TransitStep.h"

class QAction;
class QComboBox;
class QDialog;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QActionGroup;
class QMenuBar;
class QPrinter;
class QSpinBox;
class QTabWidget;

namespace tavorin {

// The settings file of the window's options (tavorin.ini in the program's
// configuration folder).
QSettings OptionSettings();

class TStringGrid;
class TStepBar;
class TWheelView;
class TCalendarPage;
class TPeriodsPage;
class THintFilter;

enum class ChartKind { Natal, Transit };

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(Ephelon& ephemeris, QWidget* parent = nullptr);
  ~TMainForm() override;

  const TChartWin& NatalChart() const { return natal_; }
  const TChartWin& TransitChart() const { return transit_; }
  // Both wheels on their white picture, as export takes it.
  const QImage& WheelPicture() const;
  // The file name last chosen for saving the wheel picture.
  QString PictureFileName;

  // "Now" for the chart data dialog.
  std::function<QDateTime()> Clock;
  // The chart collection of the stored-chart commands.
  std::string ChartStorePath = DefaultChartStorePath();
  // The About box greets the user when the window first becomes active.
  bool GreetOnFirstActivation = true;
  // A message to show once the window is up, after the greeting.
  void AddStartupNotice(const QString& text);
  // How the date and time command finds and starts the desktop's tool.
  std::function<bool(const QString&)> IsInstalled;
  std::function<bool(const ExternalProgram&)> StartProgram;
  // How the export commands ask: a save dialog gives the chosen path (empty
  // when cancelled), the print dialog whether to print. Unset, the dialogs
  // are shown modally; tests answer in their place.
  std::function<QString(QFileDialog&)> RunSaveDialog;
  std::function<bool(QPrinter&)> RunPrintDialog;
  // The window's printer: the page set-up and every print use it.
  QPrinter& Printer();
  // Whether to print on the printer: the print dialog's answer, or the
  // test's in its place.
  bool AskToPrint(QPrinter& printer);

  // ------------------------------------------------------------ controls
  QFrame* Bevel1;
  QFrame* Bevel2;
  QLabel* LName;
  QLabel* LDate;
  QLabel* LTime;
  QLabel* LTimeZone;
  QLabel* LLatitude;
  QLabel* LLongitude;
  QLabel* trname;
  QLabel* trdate;
  QLabel* trtime;
  QLabel* trtimezone;
  QLabel* trlatitude;
  QLabel* trlongitude;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  // The pages after the first make their controls when first needed;
  // until then the pointers to them are null.
  TLazyPage* TabSheet2;
  TLazyPage* TabSheet3;
  TPeriodsPage* PeriodsPage;  // "ดาวเสวยอายุ"
  QFrame* Panel1;
  TWheelView* Image1;
  TStringGrid* StringGrid1;  // positions
  TStringGrid* StringGrid2 = nullptr;  // natal standard table
  QLabel* Label1 = nullptr;            // the note under the standard table
  TStringGrid* StringGrid3 = nullptr;  // aspects within the natal chart
  TStringGrid* StringGrid4 = nullptr;  // aspects within the transit chart
  TStringGrid* StringGrid5 = nullptr;  // aspects between the two
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QFrame* Panel2 = nullptr;
  QFrame* Panel3 = nullptr;
  QFrame* Panel4 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  QSpinBox* SpinEdit2 = nullptr;
  QSpinBox* SpinEdit3 = nullptr;

  QMenuBar* MainMenu1;
  QMenu* Chart;
  QAction* NewNatal;
  QAction* OldNatal;
  QAction* N9;
  QAction* MnReloc1;
  QAction* SaveNatal;
  QAction* N3;
  QAction* Exit1;
  QMenu* Transit;
  QAction* NewTransit;
  QAction* OldTransit;
  QAction* N2;
  QAction* MnReloc2;
  QAction* SaveTransit;
  QMenu* MnExport;
  QAction* MnClipboard2;
  QAction* MnClipboard1;
  QAction* MnSaveBmp;
  QAction* MnPrintChart;
  QAction* N4;
  QAction* MnSompusFile;
  QAction* MnPrintSompus;
  QAction* MnPrintPeriods;
  QAction* N15;
  QAction* MnPrintSetup;
  QMenu* Manage;
  QAction* Correct;
  QAction* MnCorrectCity;
  QAction* N13;
  QAction* MnTrueNode;
  // The system of positions (ระบบสมผุส): a submenu of two, beside the node.
  QMenu* MnSystem;
  QAction* MnSystemLahiri;
  QAction* MnSystemSuriya;
  // Beside the page tabs: the system the shown charts are cast in.
  QLabel* LSystem;
  QAction* MnHint;
  QAction* MnDateTime;
  QAction* N16;
  QAction* AboutM;
  QMenu* PopupMenu1;  // the wheel picture's context menu
  QAction* Pop1Clip;
  QAction* Pop1SaveBmp;
  QAction* Pop1Print;
  // The Thai calendar, houses and ทักษา (MainpThai.cpp): a header line per
  // chart, the page "ภพและทักษา", the day start and the house names option.
  QLabel* LThai;
  QLabel* trthai;
  TLazyPage* TabSheet4;
  TStringGrid* HouseGrid1 = nullptr;  // natal houses
  TStringGrid* HouseGrid2 = nullptr;  // transit houses
  TStringGrid* TaksaGrid1a = nullptr;  // natal ทักษา, roles บริวาร to ศรี
  TStringGrid* TaksaGrid1b = nullptr;  // roles มูละ to กาลกิณี
  TStringGrid* TaksaGrid2a = nullptr;  // transit
  TStringGrid* TaksaGrid2b = nullptr;
  QMenu* MnDayStart;
  QAction* MnDayStart6;
  QAction* MnDayStartSunrise;
  QAction* MnDayStartMidnight;
  QAction* MnHouseNames;
  QMenu* PopupMenu2;  // the context menu of the position and standard tables
  QAction* Pop2NewNatal;
  QAction* Pop2OldNatal;
  QAction* N11;
  QAction* Pop2NewTransit;
  QAction* Pop2OldTransit;
  QAction* N14;
  QAction* Pop2Text;
  QAction* Pop2Print;

  // ----------------------------------------------------------- routines
  // Casts a chart from entered data into the natal or transit record and
  // refreshes what shows it. On failure it throws and changes nothing.
  void CastFromEntry(ChartKind kind, const TChartEntry& entry);
  // The same in a given system (a stored chart's own).
  void CastFromEntry(ChartKind kind, const TChartEntry& entry, PositionSystem system);
  void CastNatal();
  void CastTransit();
  void UpdateMenuState();
  void ShowNatalHeader();
  void ShowTransitHeader();
  void ShowNatalPositions();
  void ShowTransitPositions();
  void DrawNatalWheel();
  void DrawTransitWheel();
  void FillStandardTable();
  void FillNatalAspects();
  void FillTransitAspects();
  void FillCrossAspects();
  void RefreshAspects();
  // Asks for a file and writes the positions of the present charts to it.
  void SavePositionsText();
  // The day start in use and the Thai facts of a cast chart under it.
  DayStart DayStartInUse() const { return dayStart_; }
  bool HouseNamesInWheel() const { return houseNamesInWheel_; }
  ThaiChartFacts ThaiFacts(ChartKind kind);
  // The header line and the houses page of a chart.
  void ShowThaiFacts(ChartKind kind);
  // Hands the natal birth and the transit date to the periods page.
  void ShowPeriods();
  // The Thai facts of the present charts as the positions text and the
  // printed positions page carry them.
  std::vector<std::string> ThaiFactsLines();
  // The calendar line of each present chart, natal first, as its header
  // shows it; empty for a chart not cast.
  std::array<std::string, 2> ChartCalendarLines();

  // The page "ปฏิทินโหราศาสตร์" (MainpCalendar.cpp) and the place, system
  // and day start its days are reckoned in.
  TCalendarPage* CalendarPage = nullptr;
  AlmanacDaySettings CalendarSettings();
  void CreateCalendarPage();

  // Transit stepping and the almanac (MainpTransit.cpp).
  TStepBar* StepBar = nullptr;
  QAction* MnAlmanac = nullptr;
  // Recasts the transit chart count units later (earlier when negative);
  // a transit chart never cast starts from now at TransitPlace.
  void StepTransit(StepUnit unit, int count);
  // Recasts the transit chart at now, at its place and zone.
  void TransitNow();
  // The place, zone and date the almanac starts from.
  TChartEntry TransitOrNowEntry() const;
  // Unset, the almanac dialog is shown modally; tests take it in hand.
  std::function<void(QDialog&)> RunAlmanacDialog;

 public slots:
  void NewNatalClick();
  void Pop2NewNatalClick();
  void NewTransitClick();
  void Pop2NewTransitClick();
  void Exit1Click();
  void PopupMenu2Popup();
  void MnTrueNodeClick();
  void MnSystemClick();
  void MnHintClick();
  void MnDateTimeClick();
  void AboutMClick();
  void SpinEdit1Change();
  void SpinEdit2Change();
  void SpinEdit3Change();
  void ComboBox1Change();
  // Picture and text export.
  void MnClipboard1Click();
  void MnClipboard2Click();
  void MnSaveBmpClick();
  void Pop1ClipClick();
  void Pop1SaveBmpClick();
  void MnSompusFileClick();
  void Pop2TextClick();
  void MnPrintChartClick();
  void Pop1PrintClick();
  void MnPrintSompusClick();
  void MnPrintPeriodsClick();
  void Pop2PrintClick();
  void MnPrintSetupClick();
  // Stored charts, relocation and the city list (MainpStore.cpp).
  void OldNatalClick();
  void OldTransitClick();
  void Pop2OldNatalClick();
  void Pop2OldTransitClick();
  void SaveNatalClick();
  void SaveTransitClick();
  void CorrectClick();
  void MnReloc1Click();
  void MnReloc2Click();
  void MnCorrectCityClick();
  // The Thai calendar options (MainpThai.cpp).
  void MnDayStartClick();
  void MnHouseNamesClick();
  void MnAlmanacClick();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreatePage1();
  void CreatePage2();
  void CreatePage3();
  void CreateThaiControls();
  // The page ภพและทักษา, made when first needed.
  void CreateThaiPage();
  void ShowThaiPage(ChartKind kind, const ThaiChartFacts& facts);
  void ClearThaiPage(ChartKind kind);
  void CreateThaiMenus();
  void CreateSystemMenu();
  // Puts the system in use into the menu and the settings, re-casts the
  // shown charts in it and refreshes every display.
  void UseSystem(PositionSystem system);
  void ShowSystem();
  void CreateMenus();
  void CreateTransitTools();  // MainpTransit.cpp
  void ConnectHandlers();
  // The menu of the positions on a right click in a table.
  void OfferPositionsMenu(TStringGrid* grid);
  void FormCreate();
  void FormActivate();
  void FormClose(QCloseEvent* event);

  // Runs a command; an error that escapes it is shown in the error box and
  // the program goes on from the state the command reached.
  void Guard(const std::function<void()>& command);

  void Cast(ChartKind kind);
  TChartWin& ChartOf(ChartKind kind) { return kind == ChartKind::Natal ? natal_ : transit_; }
  NodeChoice NodeInUse() const;
  PositionSystem SystemInUse() const;
  void ShowHeader(ChartKind kind);
  void ShowPositions(ChartKind kind);
  void DrawChartWheel(ChartKind kind);
  int AscendantSignOf(ChartKind kind);  // -1 for a chart not cast
  void FillAspectTable(TStringGrid* grid, const std::vector<AspectRow>& rows);
  void ShowAbout();
  // The enabled states of the export and the stored-chart items, run at the
  // end of UpdateMenuState (and of PopupMenu2Popup).
  void UpdateExportMenuState();
  void UpdateStoreMenuState();
  // The stored-chart and relocation commands (MainpStore.cpp).
  void SaveChart(ChartKind kind);
  void CastStoredChart(ChartKind kind);
  void RelocateChart(ChartKind kind);

  Ephelon& ephemeris_;
  TChartWin natal_;
  TChartWin transit_;
  // The entry last accepted in the chart data dialog for each kind, natal
  // first, which the dialog offers again.
  std::array<std::optional<TChartEntry>, 2> lastEntries_;
  // The wheels as the clipboard and files get them, made when asked for.
  mutable QImage picture_;
  mutable bool pictureStale_ = true;
  bool activated_ = false;
  QStringList notices_;
  THintFilter* hintFilter_ = nullptr;
  std::shared_ptr<QPrinter> printer_;  // made on first use
  DayStart dayStart_ = DayStart::SixAm;  // kept in the settings
  bool houseNamesInWheel_ = false;       // kept in the settings
};

}  // namespace tavorin
