// SPDX-License-Identifier: AGPL-3.0-or-later
// Helpers for driving the entry windows in tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CHDATA.h"
#include "ErrorBox.h"
#include "Ucity.h"
#include "Utf8Text.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

namespace tavorin {
inline void PrintTo(const TChartEntry& e, std::ostream* os) {
  *os << "{\"" << e.Name.str() << "\", \"" << e.DateText.str() << "\", \"" << e.TimeText.str() << "\", \""
      << e.LatText.str() << "\", \"" << e.ZoneText.str() << "\", \"" << e.LongText.str() << "\", \"" << e.Place.str()
      << "\"}";
}
}  // namespace tavorin

namespace tavorin::test {

// 09:05:07 on 7 January 2024 (2567 in the Buddhist Era): the clock the
// dialogs are opened at.
inline const QDateTime JanuarySeventh(QDate(2024, 1, 7), QTime(9, 5, 7));

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Types text that need not be ASCII, one character a key press.
inline void TypeText(QWidget* w, const QString& text) {
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Records the error messages instead of showing boxes, while it lives.
class ErrorRecorder {
 public:
  ErrorRecorder() {
    previous_ = SetErrorReporter([this](QWidget*, const QString& text) { messages.push_back(text); });
  }
  ~ErrorRecorder() { SetErrorReporter(previous_); }
  ErrorRecorder(const ErrorRecorder&) = delete;
  ErrorRecorder& operator=(const ErrorRecorder&) = delete;
  QStringList messages;

 private:
  ErrorReporter previous_;
};

// A city list in a directory of its own, which the picker reads first and
// only: the places after the working directory are cleared while it lives.
class CityListFile {
 public:
  // lines == nullptr: no file at all.
  explicit CityListFile(const std::vector<std::string>* lines, bool codePage874 = true) {
    previous_ = Ucity::CityPlaces;
    Ucity::CityPlaces = CityListPlaces{};
    Ucity::CityPlaces.WorkDir = dir_.path().toStdString();
    if (!lines) return;
    std::string bytes;
    for (const auto& line : *lines) {
      std::string encoded = line;
      if (codePage874) {
        EXPECT_TRUE(Utf8ToCp874(line, encoded)) << line;
      }
      bytes += encoded + "\r\n";
    }
    QFile f(Path());
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  ~CityListFile() { Ucity::CityPlaces = previous_; }
  CityListFile(const CityListFile&) = delete;
  CityListFile& operator=(const CityListFile&) = delete;
  QString Path() const { return QDir(dir_.path()).filePath(QStringLiteral("CityTown.dat")); }

 private:
  QTemporaryDir dir_;
  CityListPlaces previous_;
};

// Runs `act` on the first widget of type T that becomes the active modal
// widget (polling from the event loop, so that it works inside exec()).
// A widget that never comes is a failure, after which every modal widget
// is closed so that the test does not hang.
template <class T>
void WhenModal(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    if (T* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(w);
      return;
    }
    if (++*tries > 2000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " came";
      for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) QApplication::activeModalWidget()->close();
    }
  });
  timer->start(5);
}

}  // namespace tavorin::test
