// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Aboutu.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <system_error>

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include "AboutIcon.h"
#include "DialogParts.h"
#include "FormFonts.h"
#include "PngPicture.h"

static void InitProgramResources() { Q_INIT_RESOURCE(Mainp); }

namespace tavorin {

namespace {

QImage ReadProgramIconPicture() {
  InitProgramResources();
  return ReadPngPicture(":/tavorin/tavorin.png");
}

struct IconPictureRead {
  std::once_flag started;
  std::future<QImage> picture;
};

IconPictureRead& IconRead() {
  static IconPictureRead read;
  return read;
}

// Whether the About box shows the picture baked at build time: icons scale
// to the screen's pixels for more than one device pixel to the pixel.
bool ShowsBakedIcon() { return !(qApp->devicePixelRatio() > 1.0); }

}  // namespace

void StartReadingProgramIcon() {
  if (ShowsBakedIcon()) return;
  IconPictureRead& read = IconRead();
  try {
    std::call_once(read.started, [&read] {
      read.picture = std::async(std::launch::async, ReadProgramIconPicture);
      // The reading uses the application's resources: an application that
      // ends before anyone asked for the icon waits for it first.
      qAddPostRoutine([] {
        if (IconRead().picture.valid()) IconRead().picture.wait();
      });
    });
  } catch (const std::system_error&) {
    // No thread to spare: ProgramIconImage decodes the picture itself.
  }
}

QIcon ProgramIconImage() {
  // Made once: kept to the end of the process, after the application.
  static const QIcon* const icon = [] {
    IconPictureRead& read = IconRead();
    std::call_once(read.started,
                   [&read] { read.picture = std::async(std::launch::deferred, ReadProgramIconPicture); });
    return new QIcon(QPixmap::fromImage(read.picture.get()));
  }();
  return *icon;
}

QIcon ProgramWindowIcon() {
  static const QIcon* const icon = [] {
    InitProgramResources();
    return new QIcon(QPixmap::fromImage(ReadPngPicture(":/tavorin/tavorin-48.png")));
  }();
  return *icon;
}

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, QPoint at, const QFont& font,
                 const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  SetTextColour(label, colour);
  label->move(at);
  FitLabelToText(label);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
  setObjectName("AboutBox");
  setWindowTitle("About");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(FormFont("System", 13));
  setFixedSize(356, 234);

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  panel->setGeometry(8, 8, 337, 177);
  auto* inner = new QFrame(panel);  // the raised inner bevel
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
  inner->setGeometry(2, 2, 333, 173);

  ProgramIcon = new QLabel(panel);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(8, 8, AboutIconSide, AboutIconSide);
  ProgramIcon->setPixmap(ShowsBakedIcon() ? QPixmap::fromImage(BakedAboutIcon())
                                          : ProgramIconImage().pixmap(AboutIconSide, AboutIconSide));
  ProgramIcon->setScaledContents(true);

  ProgramName = new QLabel("Tavorin", panel);
  ProgramName->setObjectName("ProgramName");
  ProgramName->setFont(FormFont("Angsana New", 24, true, true));
  ProgramName->setAlignment(Qt::AlignCenter);
  SetTextColour(ProgramName, Teal);
  ProgramName->setGeometry(136, 3, 70, 34);

#ifdef Q_OS_WIN
  ProductName = NewLabel(panel, "ProductName", "โหราศาสตร์ไทยมาตรฐานสำหรับวินโดว์ส", {80, 32},
                         FormFont("EucrosiaUPC", 21, true), Navy);
#else
  // "for Windows" would be untrue here.
  ProductName = NewLabel(panel, "ProductName", "โหราศาสตร์ไทยมาตรฐาน", {80, 32}, FormFont("EucrosiaUPC", 21, true),
                         Navy);
  ProductName->move((panel->width() - ProductName->width()) / 2, 32);
#endif
  Version = NewLabel(panel, "Version", "รุ่นตัวอย่าง", {151, 56}, FormFont("System", 13, true), Qt::black);
  Label2 = NewLabel(panel, "Label2", "คำนวณดาวและวางลัคนาแบบดาราศาสตร์ตัดอยนางศ", {41, 73},
                    FormFont("AngsanaUPC", 19), Navy);
  CreditLine = NewLabel(panel, "CreditLine", "โปรแกรมเสรีของคณะผู้พัฒนา Tavorin", {96, 100},
                        FormFont("CordiaUPC", 19, true), Teal);
  ContactLine1 = NewLabel(panel, "ContactLine1", "สัญญาอนุญาต GNU AGPL 3.0 หรือใหม่กว่า", {88, 124},
                          FormFont("Times New Roman", 16, true), Teal);
  ContactLine1->move(std::max(8, (panel->width() - ContactLine1->width()) / 2), 124);
  ContactLine2 = NewLabel(panel, "ContactLine2", "Swiss Ephemeris © Astrodienst AG, AGPL", {20, 153},
                          FormFont("Times New Roman", 13, true), Qt::black);

  OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString::fromUtf8("ตกลง"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(139, 194, 77, 27);
  OKButton->setDefault(true);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() { accept(); }

}  // namespace tavorin
