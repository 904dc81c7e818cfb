// SPDX-License-Identifier: AGPL-3.0-or-later
// The main window's options, its desktop commands, the About box's greeting
// and the close confirmation.
#include <gtest/gtest.h>

#include <QAction>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "AboutIcon.h"
#include "Aboutu.h"
#include "Input1.h"
#include "AppIdentity.h"
#include "MainWindowSupport.h"
#include "UaskEnd.h"

namespace tavorin::test {
namespace {

// ------------------------------------------------------------ hint option

TEST_F(MainWindowTest, TheHintOptionDecidesWhetherHintsShow) {
  QLabel probe("probe");
  probe.setToolTip("คำแนะนำ");
  probe.show();
  const auto hover = [&probe] {
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), probe.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&probe, &help);
    return QToolTip::isVisible() && QToolTip::text() == "คำแนะนำ";
  };
  window.MnHint->trigger();
  EXPECT_FALSE(window.MnHint->isChecked());
  EXPECT_FALSE(hover());
  window.MnHint->trigger();
  EXPECT_TRUE(window.MnHint->isChecked());
  EXPECT_TRUE(hover());
  QToolTip::hideText();
}

// ---------------------------------------------------------- date and time

TEST_F(MainWindowTest, TheDateAndTimeCommandStartsTheDesktopsToolOrSaysThereIsNone) {
  std::vector<ExternalProgram> started;
  window.StartProgram = [&started](const ExternalProgram& p) {
    started.push_back(p);
    return true;
  };
  const WindowSnapshot before = Snapshot(window);

  window.IsInstalled = [](const QString& p) { return p == "kcmshell5" || p == "time-admin"; };
  window.MnDateTime->trigger();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (ExternalProgram{"kcmshell5", {"clock"}}));
  EXPECT_TRUE(recorded.messages.empty());

  window.IsInstalled = [](const QString&) { return false; };
  window.MnDateTime->trigger();
  EXPECT_EQ(started.size(), 1u);
  ASSERT_EQ(recorded.messages.size(), 1u);
  EXPECT_EQ(recorded.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(recorded.messages[0].title, "Tavorin");

  window.IsInstalled = [](const QString& p) { return p == "gnome-control-center"; };
  window.StartProgram = [](const ExternalProgram&) { return false; };
  window.MnDateTime->trigger();
  ASSERT_EQ(recorded.errors.size(), 1u);
  EXPECT_TRUE(recorded.errors[0].contains("gnome-control-center"));
  EXPECT_TRUE(recorded.errors[0].endsWith('.'));
  EXPECT_EQ(Snapshot(window), before);
}

// ------------------------------------------------------- About, exit

TEST_F(MainWindowTest, TheAboutBoxGreetsOnceAtFirstActivationThenOnlyOnRequest) {
  window.GreetOnFirstActivation = true;
  window.AddStartupNotice("ไม่ได้ใช้ไฟล์ข้อมูลปฏิทินดาว");
  int shown = 0;
  const auto answerAbout = [&shown] {
    WhenModal<TAboutBox>([&shown](TAboutBox* box) {
      ++shown;
      EXPECT_EQ(box->windowTitle(), "About");
      EXPECT_EQ(box->ProgramName->text(), "Tavorin");
      EXPECT_EQ(box->ContactLine2->text(), "Swiss Ephemeris © Astrodienst AG, AGPL");
      box->OKButton->click();
    });
  };
  answerAbout();
  window.show();
  QApplication::setActiveWindow(&window);
  QTRY_COMPARE_WITH_TIMEOUT(shown, 1, DialogPatienceMs);
  // The notice comes after the greeting.
  QTRY_COMPARE_WITH_TIMEOUT(recorded.messages.size(), std::size_t{1}, DialogPatienceMs);
  EXPECT_EQ(recorded.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(recorded.messages[0].text, "ไม่ได้ใช้ไฟล์ข้อมูลปฏิทินดาว");

  // Activated again, the window greets no more. A greeting is queued behind
  // the activation, so it would open before a call queued after it: wait
  // for that call, not for a guessed time, closing any box that opens.
  int greetedAgain = 0;
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&greetedAgain] {
    if (auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget())) {
      ++greetedAgain;
      box->OKButton->click();
    }
  });
  closer.start();
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(&window);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
  bool queuedAfter = false;
  QTimer::singleShot(0, &window, [&queuedAfter] { queuedAfter = true; });
  QTRY_VERIFY_WITH_TIMEOUT(queuedAfter, DialogPatienceMs);
  closer.stop();
  EXPECT_EQ(greetedAgain, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(recorded.messages.size(), 1u);

  answerAbout();
  window.AboutM->trigger();
  EXPECT_EQ(shown, 2);
  window.hide();
}

TEST_F(MainWindowTest, EveryCloseRequestAsksAndOnlyYesCloses) {
  CastNatal();
  const WindowSnapshot before = Snapshot(window);
  struct Answer {
    const char* name;
    std::function<void(TAskEnd*)> give;
    bool closes;
  } answers[] = {
      {"no", [](TAskEnd* d) { d->BitBtn2->click(); }, false},
      {"Escape", [](TAskEnd* d) { QTest::keyClick(d, Qt::Key_Escape); }, false},
      {"close box", [](TAskEnd* d) { d->close(); }, false},
      {"yes", [](TAskEnd* d) { d->BitBtn1->click(); }, true},
  };
  window.show();
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    int asked = 0;
    WhenModal<TAskEnd>([&asked, &a](TAskEnd* d) {
      ++asked;
      EXPECT_EQ(d->windowTitle(), "โปรดยืนยัน!");
      EXPECT_EQ(d->Label1->text(), "คุณต้องการเลิกใช้โปรแกรม?");
      a.give(d);
    });
    EXPECT_EQ(window.close(), a.closes);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window.isVisible(), !a.closes);
    EXPECT_EQ(Snapshot(window), before);
  }
  // The Exit item asks the same way.
  window.show();
  WhenModal<TAskEnd>([](TAskEnd* d) { d->BitBtn2->click(); });
  window.Exit1->trigger();
  EXPECT_TRUE(window.isVisible());
  WhenModal<TAskEnd>([](TAskEnd* d) { d->BitBtn1->click(); });
  window.Exit1->trigger();
  EXPECT_FALSE(window.isVisible());
}

// The chart data dialog offers the entry last accepted for the same kind
// of chart: its button fills every field with it. A transit is not offered
// the natal's entry, and before any entry there is nothing to offer.
TEST_F(MainWindowTest, TheDialogOffersTheLastEntryAcceptedForTheSameKind) {
  window.Clock = [] { return NatalMoment(); };
  bool offeredFirst = true;
  WhenModal<TNew1>([&](TNew1* d) {
    offeredFirst = d->PreviousBtn->isEnabled();
    d->Edit1->setText(QString::fromUtf8("สมชาย"));
    d->BitBtn1->click();
  });
  window.NewNatal->trigger();
  EXPECT_FALSE(offeredFirst);
  const TChartEntry natal = ChartEntry;
  ASSERT_TRUE(window.NatalChart().Computed);

  window.Clock = [] { return TransitMoment(); };
  bool offeredToTransit = true;
  WhenModal<TNew1>([&](TNew1* d) {
    offeredToTransit = d->PreviousBtn->isEnabled();
    d->BitBtn2->click();
  });
  window.NewTransit->trigger();
  EXPECT_FALSE(offeredToTransit);

  // The dialog opens on another moment; the button brings the natal back.
  bool offered = false;
  WhenModal<TNew1>([&](TNew1* d) {
    offered = d->PreviousBtn->isEnabled();
    d->Edit1->setText(QString::fromUtf8("ชั่วคราว"));
    d->PreviousBtn->click();
    d->BitBtn1->click();
  });
  window.NewNatal->trigger();
  EXPECT_TRUE(offered);
  EXPECT_EQ(ChartEntry, natal);
  EXPECT_EQ(window.NatalChart().Entry, natal);
}

}  // namespace
}  // namespace tavorin::test

namespace tavorin::test {
namespace {

// A window system appends the application's display name to every title
// (" — Tavorin") when one is set; the program sets none, so each title
// reads as its caption alone. An unset display name follows the
// application name, which is how the test sees that none was fixed.
TEST(ApplicationIdentity, SetsNoDisplayNameForTheWindowSystemToAppend) {
  SetApplicationIdentity();
  EXPECT_EQ(QApplication::applicationName(), "Tavorin");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "tavorin");
  QApplication::setApplicationName("probe");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
  QApplication::setApplicationName("Tavorin");
}

// The picture is decoded on another thread, as a PNG without asking the
// image plugins; it is to be the same picture as an icon made of the file
// the usual way. The windows carry the desktop's 48-pixel picture only: a
// window sends every size of its icon to the window system.
TEST(ApplicationIdentity, TheIconsAreTheProgramsPictures) {
  SetApplicationIdentity();
  SetApplicationIcon();
  const QIcon whole = ProgramIconImage();
  ASSERT_EQ(whole.availableSizes(), QList<QSize>{QSize(256, 256)});
  const QIcon file(":/tavorin/tavorin.png");
  ASSERT_FALSE(file.isNull());
  for (const QSize size : {QSize(256, 256), QSize(65, 65)})
    EXPECT_EQ(whole.pixmap(size).toImage(), file.pixmap(size).toImage()) << size.width();

  const QIcon small(":/tavorin/tavorin-48.png");
  ASSERT_FALSE(small.isNull());
  const QIcon application = QApplication::windowIcon();
  ASSERT_EQ(application.availableSizes(), QList<QSize>{QSize(48, 48)});
  EXPECT_EQ(application.pixmap(48, 48).toImage(), small.pixmap(48, 48).toImage());
  TMainForm form(TestEphemeris());
  EXPECT_EQ(form.windowIcon().availableSizes(), QList<QSize>{QSize(48, 48)});
}

// The About box greets the user with the picture scaled when the program
// was built: the very pixels the icon gives at the box's size, where the
// box would have scaled it itself.
TEST(ApplicationIdentity, TheAboutBoxShowsThePictureAsTheIconScalesIt) {
  const QImage scaled = ProgramIconImage().pixmap(AboutIconSide, AboutIconSide).toImage();
  ASSERT_EQ(scaled.size(), QSize(AboutIconSide, AboutIconSide));
  EXPECT_EQ(BakedAboutIcon(), scaled);
  TAboutBox box;
  EXPECT_EQ(box.ProgramIcon->pixmap().toImage(), scaled);
}

}  // namespace
}  // namespace tavorin::test
