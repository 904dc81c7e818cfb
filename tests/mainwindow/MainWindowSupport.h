// SPDX-License-Identifier: AGPL-3.0-or-later
// Shared pieces of the main window tests: one ephemeris for the program,
// a window with a pinned clock, recorded messages and a driver for the
// modal dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ephelon.h"
#include "ErrorBox.h"
#include "Input1.h"
#include "Mainp.h"
#include "Messages.h"
#include "QtText.h"
#include "SharedEphemeris.h"
#include "StringGrid.h"

namespace tavorin::test {

// The bytes of a file, empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline Ephelon& TestEphemeris() { return SharedEphemeris(); }

// Messages and error boxes, recorded instead of shown.
struct RecordedMessages {
  std::vector<UserMessage> messages;
  std::vector<QString> errors;
  MessageHook previousHook;
  ErrorReporter previousReporter;

  RecordedMessages() {
    previousHook = SetMessageHook([this](QWidget*, const UserMessage& m) { messages.push_back(m); });
    previousReporter = SetErrorReporter([this](QWidget*, const QString& text) { errors.push_back(text); });
  }
  ~RecordedMessages() {
    SetMessageHook(std::move(previousHook));
    SetErrorReporter(std::move(previousReporter));
  }
  RecordedMessages(const RecordedMessages&) = delete;
  RecordedMessages& operator=(const RecordedMessages&) = delete;
};

// How long a test waits for a dialog or a queued step before it fails: a
// guard against hanging, not a measure of speed, so it is generous enough
// for a loaded machine or a sanitizer build.
inline constexpr int DialogPatienceMs = 60000;

// Answers the next modal dialog of type D once it is open. Gives up after
// DialogPatienceMs, closing whatever modal dialog is open so that a test
// fails instead of hanging.
template <class D>
void WhenModal(std::function<void(D*)> answer) {
  auto* timer = new QTimer;
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, clock, answer] {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      answer(dialog);
    } else if (clock->elapsed() > DialogPatienceMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the expected dialog did not open";
      if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
    }
  });
  timer->start();
}

// 10 August 2000 (2543), 12:00 at the dialog's default place, Bangkok: a
// moment when the true node (3.00.39) and the mean node (2.29.26) stand in
// different signs. Bangkok keeps +7.00 all year (tzdata Asia/Bangkok).
inline QDateTime NatalMoment() { return QDateTime(QDate(2000, 8, 10), QTime(12, 0, 0), QTimeZone(7 * 3600)); }
// 7 January 2024 (2567), 09:05:07 in Bangkok.
inline QDateTime TransitMoment() { return QDateTime(QDate(2024, 1, 7), QTime(9, 5, 7), QTimeZone(7 * 3600)); }

// The entry the chart data dialog writes when confirmed at once on that
// moment under that name (its default place: 105.00E, 13.45N, 100.30E).
inline TChartEntry DialogEntry(const QDateTime& moment, const QString& name) {
  TChartEntry e;
  e.Name = name.toStdString();
  e.DateText = moment.toString("dd/MM/").toStdString() + std::to_string(moment.date().year() + 543);
  e.TimeText = QString("%1.%2.%3")
                   .arg(moment.time().hour(), 2, 10, QChar(' '))
                   .arg(moment.time().minute(), 2, 10, QChar('0'))
                   .arg(moment.time().second(), 2, 10, QChar('0'))
                   .toStdString();
  e.LatText = "13.45N";
  e.ZoneText = "105.00E";
  e.LongText = "100.30E";
  e.Place = "กรุงเทพฯ";
  return e;
}

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : window(TestEphemeris()) {
    window.GreetOnFirstActivation = false;
    QApplication::setQuitOnLastWindowClosed(false);
  }

  // Casts through the chart data dialog, confirming it on that moment
  // under that name; `adjust` may change further controls first.
  // A moment given without a zone is a reading of Bangkok's clocks, the
  // dialog's default place (+7.00 since 1920, tzdata Asia/Bangkok).
  void CastThroughDialog(ChartKind kind, const QDateTime& moment, const QString& name,
                         std::function<void(TNew1*)> adjust = {}) {
    const QDateTime instant =
        moment.timeSpec() == Qt::LocalTime ? QDateTime(moment.date(), moment.time(), QTimeZone(7 * 3600)) : moment;
    window.Clock = [instant] { return instant; };
    WhenModal<TNew1>([name, adjust](TNew1* dialog) {
      dialog->Edit1->setText(name);
      if (adjust) adjust(dialog);
      dialog->BitBtn1->click();
    });
    (kind == ChartKind::Natal ? window.NewNatal : window.NewTransit)->trigger();
  }
  void CastNatal(const QString& name = "นายทดสอบ", const QDateTime& moment = NatalMoment()) {
    CastThroughDialog(ChartKind::Natal, moment, name);
  }
  void CastTransit(const QString& name = "ดวงจรขณะนี้", const QDateTime& moment = TransitMoment()) {
    CastThroughDialog(ChartKind::Transit, moment, name);
  }

  RecordedMessages recorded;
  TMainForm window;
};

// Every cell of a grid, header row included, row by row; none for the
// grid of a page not made yet.
inline std::vector<std::vector<QString>> GridCells(const TStringGrid* grid) {
  std::vector<std::vector<QString>> cells;
  if (grid == nullptr) return cells;
  for (int r = 0; r < grid->RowCount(); ++r) {
    cells.emplace_back();
    for (int c = 0; c < grid->ColCount(); ++c) cells.back().push_back(grid->Cell(c, r));
  }
  return cells;
}

// Everything the window shows or holds of its charts.
struct WindowSnapshot {
  std::vector<QString> labels;
  std::vector<std::vector<std::vector<QString>>> grids;
  QImage picture;
  std::vector<bool> enabled;
  TChartEntry natalEntry, transitEntry;
  std::vector<double> longitudes;
  std::vector<bool> flags;
  bool operator==(const WindowSnapshot&) const = default;
};

inline WindowSnapshot Snapshot(const TMainForm& w) {
  WindowSnapshot s;
  for (const QLabel* l : {w.LName, w.LDate, w.LTime, w.LTimeZone, w.LLatitude, w.LLongitude, w.trname,
                          w.trdate, w.trtime, w.trtimezone, w.trlatitude, w.trlongitude})
    s.labels.push_back(l->text());
  for (const TStringGrid* g : {w.StringGrid1, w.StringGrid2, w.StringGrid3, w.StringGrid4, w.StringGrid5})
    s.grids.push_back(GridCells(g));
  s.picture = w.WheelPicture();
  for (const QAction* a : w.findChildren<QAction*>()) s.enabled.push_back(a->isEnabled());
  s.natalEntry = w.NatalChart().Entry;
  s.transitEntry = w.TransitChart().Entry;
  for (const TChartWin* c : {&w.NatalChart(), &w.TransitChart()}) {
    for (const TBodyLong& b : c->Bodies) s.longitudes.push_back(b.Sidereal);
    s.flags.push_back(c->Computed);
    s.flags.push_back(c->Shown);
  }
  return s;
}

// The window's options go to a settings file of their own, in Qt's test
// location, fresh for each test.
struct FreshSettings {
  FreshSettings() {
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tavorin.ini");
  }
  ~FreshSettings() { QStandardPaths::setTestModeEnabled(false); }
};

// Saves what a window shows when TAVORIN_SHOT_DIR names a folder.
inline void SaveShot(QWidget& window, const std::string& name) {
  const QString dir = qEnvironmentVariable("TAVORIN_SHOT_DIR");
  if (dir.isEmpty()) return;
  window.show();
  QApplication::processEvents();
  window.grab().save(dir + "/" + QString::fromStdString(name) + ".png");
}

}  // namespace tavorin::test
