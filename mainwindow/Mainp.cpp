// SPDX-License-Identifier: AGPL-3.0-or-later
// The main window: its controls, its menus and its start.
#include "Mainp.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

#include "Aboutu.h"
#include "ChartTexts.h"
#include "DialogParts.h"
#include "FormFonts.h"
#include "PeriodsPage.h"
#include "HintFilter.h"
#include "LazyPage.h"
#include "Messages.h"
#include "QtText.h"
#include "StandardTable.h"
#include "StringGrid.h"
#include "WheelView.h"

namespace tavorin {

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(at);
  FitLabelToText(label);
  return label;
}

// Grows a widget to its size hint where the hint is larger than the place
// the form gives it, so that no text is cut.
void GrowToHint(QWidget* w) {
  const QSize hint = w->sizeHint();
  w->resize(std::max(w->width(), hint.width()), std::max(w->height(), hint.height()));
}

QAction* NewItem(QMenu* menu, const char* name, const QString& caption, bool enabled = true) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setEnabled(enabled);
  return action;
}

QAction* NewSeparator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(name);
  return action;
}

}  // namespace

TMainForm::TMainForm(Ephelon& ephemeris, QWidget* parent)
    : QMainWindow(parent),
      Clock([] { return QDateTime::currentDateTime(); }),
      IsInstalled(&ProgramInstalled),
      StartProgram([](const ExternalProgram& p) { return QProcess::startDetached(p.program, p.arguments); }),
      ephemeris_(ephemeris) {
  setObjectName("MainForm");
  setWindowTitle("Tavorin - โหราศาสตร์ไทยมาตรฐาน");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(FormFont("System", 13));
  CreateControls();
  CreateMenus();
  CreateTransitTools();
  // The client area keeps its size; the menu bar comes on top of it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  hintFilter_ = new THintFilter(this);
  qApp->installEventFilter(hintFilter_);
  FormCreate();
  ConnectHandlers();
  setWindowIcon(ProgramWindowIcon());
  if (const QScreen* s = screen()) {
    const QSize size = sizeHint();
    move(s->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
  }
}

TMainForm::~TMainForm() = default;

void TMainForm::AddStartupNotice(const QString& text) { notices_ << text; }

void TMainForm::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setFixedSize(692, 504);
  setCentralWidget(client);

  Bevel1 = new QFrame(client);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Bevel1->setGeometry(0, 3, 345, 62);
  Bevel2 = new QFrame(client);
  Bevel2->setObjectName("Bevel2");
  Bevel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Bevel2->setGeometry(347, 3, 345, 62);

  const HeaderLabelTexts natal = HeaderStartTexts(false), transit = HeaderStartTexts(true);
  LName = NewLabel(client, "LName", Q(natal[0]), {4, 5});
  LDate = NewLabel(client, "LDate", Q(natal[1]), {4, 25});
  LTime = NewLabel(client, "LTime", Q(natal[2]), {4, 45});
  LTimeZone = NewLabel(client, "LTimeZone", Q(natal[3]), {220, 5});
  LLatitude = NewLabel(client, "LLatitude", Q(natal[4]), {220, 25});
  LLongitude = NewLabel(client, "LLongitude", Q(natal[5]), {220, 45});
  trname = NewLabel(client, "trname", Q(transit[0]), {354, 5});
  trdate = NewLabel(client, "trdate", Q(transit[1]), {354, 25});
  trtime = NewLabel(client, "trtime", Q(transit[2]), {354, 45});
  trtimezone = NewLabel(client, "trtimezone", Q(transit[3]), {570, 5});
  trlatitude = NewLabel(client, "trlatitude", Q(transit[4]), {570, 25});
  trlongitude = NewLabel(client, "trlongitude", Q(transit[5]), {570, 45});

  PageControl1 = new QTabWidget(client);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setFont(FormFont("CordiaUPC", 19, true));
  PageControl1->setGeometry(1, 67, 688, 437);  // to the last pixel of the client area
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  TabSheet2 = new TLazyPage;
  TabSheet2->setObjectName("TabSheet2");
  TabSheet2->SetBuilder([this] { CreatePage2(); });
  TabSheet3 = new TLazyPage;
  TabSheet3->setObjectName("TabSheet3");
  TabSheet3->SetBuilder([this] { CreatePage3(); });
  PageControl1->addTab(TabSheet1, "จักรราศีและสมผุส");
  PageControl1->addTab(TabSheet2, "ตรียางค์, นวางค์, ฤกษ์");
  PageControl1->addTab(TabSheet3, "การทำมุม");
  PeriodsPage = new TPeriodsPage;
  PageControl1->addTab(PeriodsPage, "ดาวเสวยอายุ");
  CreatePage1();
  CreateThaiControls();
  CreateCalendarPage();
  TLazyPage::BuildWhenCurrent(PageControl1);
}

void TMainForm::CreatePage1() {
  auto* fill = new QHBoxLayout(TabSheet1);
  fill->setContentsMargins(0, 0, 0, 0);
  Panel1 = new QFrame(TabSheet1);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The form's face colour behind the wheels, not the lighter page colour
  // the tab page paints: the near-white discs stand out against it.
  Panel1->setAutoFillBackground(true);
  Panel1->setBackgroundRole(QPalette::Button);
  fill->addWidget(Panel1);

  Image1 = new TWheelView(Panel1);
  Image1->setObjectName("Image1");
  Image1->move(8, 15);
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);

  StringGrid1 = new TStringGrid(3, 14, true, Panel1);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->SetGridFont(FormFont("Cordia New", 19, true), Navy);
  StringGrid1->SetColWidths({50, 74, 73});
  StringGrid1->SetRowHeight(25);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setGeometry(467, 15, 204, 368);
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TMainForm::CreatePage2() {
  StringGrid2 = new TStringGrid(8, 14, true, TabSheet2);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->SetGridFont(FormFont("Cordia New", 19, true), Teal);
  StringGrid2->SetColWidths({50, 74, 107, 77, 82, 95, 80, 78});
  StringGrid2->SetRowHeight(25);
  StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid2->setGeometry(12, 4, 656, 368);
  StringGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
  OfferPositionsMenu(StringGrid2);

  Label1 = new QLabel("วิชาโหราศาสตร์ไทยมาตรฐาน ใช้ตรียางค์ นวางค์ และฤกษ์ ในการวางฤกษ์เท่านั้น",
                      TabSheet2);
  Label1->setObjectName("Label1");
  Label1->setFont(FormFont("CordiaUPC", 19, true));
  SetTextColour(Label1, FormGreen);
  Label1->setGeometry(32, 374, 617, 24);
  GrowToHint(Label1);
  for (int c = 0; c < 8; ++c) StringGrid2->SetCell(c, 0, Q(StandardTableHeader[static_cast<std::size_t>(c)]));
  for (int r = 1; r <= 13; ++r) StringGrid2->SetCell(0, r, Q(BodyNames[static_cast<std::size_t>(r + 1)]));
}

void TMainForm::CreatePage3() {
  const QFont pageFont = FormFont("CordiaUPC", 19, true);
  Label2 = NewLabel(TabSheet3, "Label2", "ภายในดวงกำเนิด", {64, 8});
  Label3 = NewLabel(TabSheet3, "Label3", "ภายในดวงจร", {300, 8});
  for (QLabel* l : {Label2, Label3}) {
    l->setFont(pageFont);
    SetTextColour(l, Navy);
    FitLabelToText(l);
  }

  ComboBox1 = new QComboBox(TabSheet3);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setFont(pageFont);
  SetTextColour(ComboBox1, Navy);
  ComboBox1->addItem("ดวงกำเนิด - ดวงจร");
  ComboBox1->addItem("ดวงจร - ดวงกำเนิด");
  ComboBox1->setGeometry(496, 4, 145, 32);
  GrowToHint(ComboBox1);

  const QFont gridFont = FormFont("CordiaUPC", 21, true);
  const auto makeGrid = [&](const char* name, int left, std::initializer_list<int> widths) {
    auto* grid = new TStringGrid(4, 11, false, TabSheet3);
    grid->setObjectName(name);
    grid->SetGridFont(gridFont, Teal);
    grid->SetColWidths(widths);
    grid->SetRowHeight(24);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The frame (2 + 2), the header row and ten whole rows of 25.
    grid->setGeometry(left, 40, 200, 279);
    return grid;
  };
  StringGrid3 = makeGrid("StringGrid3", 11, {29, 73, 30, 44});
  StringGrid4 = makeGrid("StringGrid4", 241, {29, 72, 30, 44});
  StringGrid5 = makeGrid("StringGrid5", 470, {29, 72, 30, 44});

  const auto makePanel = [&](const char* name, const char* spinName, int left, QSpinBox*& spin) {
    auto* panel = new QFrame(TabSheet3);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(left, 328, 200, 49);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(6);
    auto* before = new QLabel("ระยะวังกะไม่เกิน", panel);
    auto* after = new QLabel("องศา", panel);
    for (QLabel* l : {before, after}) {
      l->setFont(pageFont);
      SetTextColour(l, Navy);
    }
    spin = new QSpinBox(panel);
    spin->setObjectName(spinName);
    spin->setRange(1, 3);
    spin->setValue(3);
    spin->setFont(FormFont("System", 13, true));
    SetTextColour(spin, FormGreen);
    spin->setFixedSize(std::max(33, spin->sizeHint().width()), std::max(26, spin->sizeHint().height()));
    row->addWidget(before);
    row->addWidget(spin);
    row->addWidget(after);
    row->addStretch();
    return panel;
  };
  Panel2 = makePanel("Panel2", "SpinEdit1", 11, SpinEdit1);
  Panel3 = makePanel("Panel3", "SpinEdit2", 240, SpinEdit2);
  Panel4 = makePanel("Panel4", "SpinEdit3", 469, SpinEdit3);
  for (TStringGrid* grid : {StringGrid3, StringGrid4, StringGrid5})
    for (int c = 0; c < 4; ++c) grid->SetCell(c, 0, Q(AspectTableHeader[static_cast<std::size_t>(c)]));
  ComboBox1->setCurrentIndex(0);
  connect(SpinEdit1, &QSpinBox::valueChanged, this, &TMainForm::SpinEdit1Change);
  connect(SpinEdit2, &QSpinBox::valueChanged, this, &TMainForm::SpinEdit2Change);
  connect(SpinEdit3, &QSpinBox::valueChanged, this, &TMainForm::SpinEdit3Change);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TMainForm::ComboBox1Change);
}

void TMainForm::CreateMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");

  Chart = MainMenu1->addMenu("ดวงกำเนิด");
  Chart->setObjectName("Chart");
  NewNatal = NewItem(Chart, "NewNatal", "ผูกดวงใหม่");
  OldNatal = NewItem(Chart, "OldNatal", "หาดวงจากไฟล์", false);
  N9 = NewSeparator(Chart, "N9");
  MnReloc1 = NewItem(Chart, "MnReloc1", "เปลี่ยนสถานที่", false);
  SaveNatal = NewItem(Chart, "SaveNatal", "บันทึกลงไฟล์", false);
  N3 = NewSeparator(Chart, "N3");
  Exit1 = NewItem(Chart, "Exit1", "E&xit");

  Transit = MainMenu1->addMenu("ดวงจร");
  Transit->setObjectName("Transit");
  NewTransit = NewItem(Transit, "NewTransit", "ผูกดวงจรใหม่");
  OldTransit = NewItem(Transit, "OldTransit", "หาดวงจรจากไฟล์", false);
  N2 = NewSeparator(Transit, "N2");
  MnReloc2 = NewItem(Transit, "MnReloc2", "เปลี่ยนสถานที่", false);
  SaveTransit = NewItem(Transit, "SaveTransit", "บันทึกลงไฟล์", false);

  MnExport = MainMenu1->addMenu("พิมพ์/ส่งข้อมูล");
  MnExport->setObjectName("MnExport");
  MnClipboard2 = NewItem(MnExport, "MnClipboard2", "คัดลอกภาพโปรแกรมไป Clipboard");
  MnClipboard1 = NewItem(MnExport, "MnClipboard1", "คัดลอกภาพดวงไป Clipboard");
  MnSaveBmp = NewItem(MnExport, "MnSaveBmp", "บันทึกภาพดวงลงไฟล์");
  MnPrintChart = NewItem(MnExport, "MnPrintChart", "พิมพ์ภาพดวง", false);
  N4 = NewSeparator(MnExport, "N4");
  MnSompusFile = NewItem(MnExport, "MnSompusFile", "บันทึกสมผุสลง Text File");
  MnPrintSompus = NewItem(MnExport, "MnPrintSompus", "พิมพ์สมผุสดวง", false);
  MnPrintPeriods = NewItem(MnExport, "MnPrintPeriods", "พิมพ์ดาวเสวยอายุ");
  N15 = NewSeparator(MnExport, "N15");
  MnPrintSetup = NewItem(MnExport, "MnPrintSetup", "ปรับเครื่องพิมพ์", false);

  Manage = MainMenu1->addMenu("จัดการไฟล์/อื่น ๆ");
  Manage->setObjectName("Manage");
  Manage->setToolTipsVisible(true);
  Correct = NewItem(Manage, "Correct", "แก้ไข/ลบข้อมูลดวงชะตา", false);
  MnCorrectCity = NewItem(Manage, "MnCorrectCity", "แก้ไขข้อมูลจังหวัด/เมือง", false);
  N13 = NewSeparator(Manage, "N13");
  MnTrueNode = NewItem(Manage, "MnTrueNode", "ใช้ราหูจริงแทนราหูเฉลี่ย");
  MnTrueNode->setCheckable(true);
  MnTrueNode->setChecked(true);
  MnTrueNode->setToolTip("คลิกเพื่อเปลี่ยนเป็นราหูเฉลี่ย");
  MnTrueNode->setStatusTip(MnTrueNode->toolTip());
  MnHint = NewItem(Manage, "MnHint", "แสดงคำแนะนำ");
  MnHint->setCheckable(true);
  MnHint->setChecked(true);
  MnDateTime = NewItem(Manage, "MnDateTime", "ตั้งวัน/เวลา");
  N16 = NewSeparator(Manage, "N16");
  AboutM = NewItem(Manage, "AboutM", "About");

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Pop1Clip = NewItem(PopupMenu1, "Pop1Clip", "คัดลอกภาพไป Clipboard");
  Pop1SaveBmp = NewItem(PopupMenu1, "Pop1SaveBmp", "บันทึกภาพลงไฟล์");
  Pop1Print = NewItem(PopupMenu1, "Pop1Print", "พิมพ์ภาพ", false);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");
  Pop2NewNatal = NewItem(PopupMenu2, "Pop2NewNatal", "ผูกดวงกำเนิดใหม่");
  Pop2OldNatal = NewItem(PopupMenu2, "Pop2OldNatal", "หาดวงกำเนิดจากไฟล์", false);
  N11 = NewSeparator(PopupMenu2, "N11");
  Pop2NewTransit = NewItem(PopupMenu2, "Pop2NewTransit", "ผูกดวงจรใหม่");
  Pop2OldTransit = NewItem(PopupMenu2, "Pop2OldTransit", "หาดวงจรจากไฟล์", false);
  N14 = NewSeparator(PopupMenu2, "N14");
  Pop2Text = NewItem(PopupMenu2, "Pop2Text", "บันทึกสมผุสลงไฟล์");
  Pop2Print = NewItem(PopupMenu2, "Pop2Print", "พิมพ์สมผุส", false);
  CreateThaiMenus();
  CreateSystemMenu();
}

void TMainForm::ConnectHandlers() {
  connect(NewNatal, &QAction::triggered, this, &TMainForm::NewNatalClick);
  connect(Pop2NewNatal, &QAction::triggered, this, &TMainForm::Pop2NewNatalClick);
  connect(NewTransit, &QAction::triggered, this, &TMainForm::NewTransitClick);
  connect(Pop2NewTransit, &QAction::triggered, this, &TMainForm::Pop2NewTransitClick);
  connect(Exit1, &QAction::triggered, this, &TMainForm::Exit1Click);
  connect(MnTrueNode, &QAction::triggered, this, &TMainForm::MnTrueNodeClick);
  connect(MnHint, &QAction::triggered, this, &TMainForm::MnHintClick);
  connect(MnDateTime, &QAction::triggered, this, &TMainForm::MnDateTimeClick);
  connect(AboutM, &QAction::triggered, this, &TMainForm::AboutMClick);
  connect(MnClipboard1, &QAction::triggered, this, &TMainForm::MnClipboard1Click);
  connect(MnClipboard2, &QAction::triggered, this, &TMainForm::MnClipboard2Click);
  connect(MnSaveBmp, &QAction::triggered, this, &TMainForm::MnSaveBmpClick);
  connect(Pop1Clip, &QAction::triggered, this, &TMainForm::Pop1ClipClick);
  connect(Pop1SaveBmp, &QAction::triggered, this, &TMainForm::Pop1SaveBmpClick);
  connect(MnSompusFile, &QAction::triggered, this, &TMainForm::MnSompusFileClick);
  connect(Pop2Text, &QAction::triggered, this, &TMainForm::Pop2TextClick);
  connect(MnPrintChart, &QAction::triggered, this, &TMainForm::MnPrintChartClick);
  connect(MnPrintPeriods, &QAction::triggered, this, &TMainForm::MnPrintPeriodsClick);
  connect(Pop1Print, &QAction::triggered, this, &TMainForm::Pop1PrintClick);
  connect(MnPrintSompus, &QAction::triggered, this, &TMainForm::MnPrintSompusClick);
  connect(Pop2Print, &QAction::triggered, this, &TMainForm::Pop2PrintClick);
  connect(MnPrintSetup, &QAction::triggered, this, &TMainForm::MnPrintSetupClick);
  connect(OldNatal, &QAction::triggered, this, &TMainForm::OldNatalClick);
  connect(OldTransit, &QAction::triggered, this, &TMainForm::OldTransitClick);
  connect(Pop2OldNatal, &QAction::triggered, this, &TMainForm::Pop2OldNatalClick);
  connect(Pop2OldTransit, &QAction::triggered, this, &TMainForm::Pop2OldTransitClick);
  connect(SaveNatal, &QAction::triggered, this, &TMainForm::SaveNatalClick);
  connect(SaveTransit, &QAction::triggered, this, &TMainForm::SaveTransitClick);
  connect(Correct, &QAction::triggered, this, &TMainForm::CorrectClick);
  connect(MnReloc1, &QAction::triggered, this, &TMainForm::MnReloc1Click);
  connect(MnReloc2, &QAction::triggered, this, &TMainForm::MnReloc2Click);
  connect(MnCorrectCity, &QAction::triggered, this, &TMainForm::MnCorrectCityClick);
  connect(PopupMenu2, &QMenu::aboutToShow, this, &TMainForm::PopupMenu2Popup);

  connect(Image1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Image1->mapToGlobal(at)); });
  OfferPositionsMenu(StringGrid1);
}

void TMainForm::OfferPositionsMenu(TStringGrid* grid) {
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this, grid](const QPoint& at) { PopupMenu2->popup(grid->viewport()->mapToGlobal(at)); });
}

void TMainForm::FormCreate() {
  // 1. The windows are laid out for a screen at least 800 pixels wide.
  if (const QScreen* s = screen()) {
    const std::string warning = ScreenWidthWarning(s->geometry().width());
    if (!warning.empty()) ShowUserMessage(this, {MessageKind::Error, "Error", Q(warning)});
  }
  // 2.
  PageControl1->setCurrentWidget(TabSheet1);
  // 3-6. Header rows and row labels.
  for (int c = 0; c < 3; ++c) StringGrid1->SetCell(c, 0, Q(PositionTableHeader[static_cast<std::size_t>(c)]));
  for (int r = 1; r <= 13; ++r) StringGrid1->SetCell(0, r, Q(BodyNames[static_cast<std::size_t>(r + 1)]));
  // 7, 8. Two empty wheels (the wheel font goes with the drawing).
  natal_.SignLayout = EmptyLayout();
  DrawNatalWheel();
  transit_.SignLayout = EmptyLayout();
  DrawTransitWheel();
  // 9-11.
  natal_.Computed = natal_.Shown = false;
  transit_.Computed = transit_.Shown = false;
  UpdateMenuState();
}

}  // namespace tavorin
