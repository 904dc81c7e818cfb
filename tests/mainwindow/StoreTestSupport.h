// SPDX-License-Identifier: AGPL-3.0-or-later
// Pieces shared by the tests of the stored-chart, relocation and city list
// dialogs: a window whose collection lives in a directory of the test's
// own, city list places of the test's own, typing, and the check that the
// texts of a dialog have the room they need.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "CityList.h"
#include "CityListWriter.h"
#include "MainWindowSupport.h"
#include "Ucity.h"

namespace tavorin::test {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Types text that need not be ASCII, one character a key press.
inline void TypeText(QWidget* w, const QString& text) {
  for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Replaces the text of an edit as a user would: select all, type.
inline void Retype(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeText(edit, text);
}

inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The main window with its collection in a fresh directory.
class StoreWindowTest : public MainWindowTest {
 protected:
  StoreWindowTest() { window.ChartStorePath = StorePath(); }
  std::string StorePath() const { return dir.filePath("charts.sqlite").toStdString(); }
  QTemporaryDir dir;
};

// City list places of the test's own for the picker and the editor, put
// back as they were afterwards: an empty working directory first, then
// the user's folder, then a data folder holding `dataLines` (code page 874).
class CityPlacesScope {
 public:
  explicit CityPlacesScope(const std::vector<std::string>& dataLines) : previous_(Ucity::CityPlaces) {
    const std::filesystem::path root = root_.path().toStdString();
    for (const char* d : {"work", "user", "data"}) std::filesystem::create_directories(root / d);
    Ucity::CityPlaces = CityListPlaces{};
    Ucity::CityPlaces.WorkDir = root / "work";
    Ucity::CityPlaces.UserDir = root / "user";
    Ucity::CityPlaces.DataDir = root / "data";
    WriteCityList(DataFile().string(), dataLines);
  }
  ~CityPlacesScope() { Ucity::CityPlaces = previous_; }
  CityPlacesScope(const CityPlacesScope&) = delete;
  CityPlacesScope& operator=(const CityPlacesScope&) = delete;

  std::filesystem::path DataFile() const { return Ucity::CityPlaces.DataDir / "CityTown.dat"; }
  std::filesystem::path UserFile() const { return Ucity::CityPlaces.UserDir / "CityTown.dat"; }
  std::filesystem::path WorkFile() const { return Ucity::CityPlaces.WorkDir / "CityTown.dat"; }

 private:
  QTemporaryDir root_;
  CityListPlaces previous_;
};

// Every text of the dialog, with the marks above and below the Thai
// letters, fits the widget that shows it, and every widget lies inside the
// dialog's fixed client area.
inline void ExpectRoomForTexts(QWidget* dialog) {
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a fixed-size dialog";
  const QRect client = dialog->rect();
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(dialog) || w->inherits("QMenu")) continue;
    const QFontMetrics fm(w->font());
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
      text = label->text();
      if (label->wordWrap()) {
        const QRect need = fm.boundingRect(label->contentsRect(), Qt::TextWordWrap, text);
        EXPECT_LE(need.height(), label->contentsRect().height()) << text.toStdString();
      } else {
        EXPECT_LE(fm.horizontalAdvance(text), label->contentsRect().width()) << text.toStdString();
        EXPECT_LE(fm.height(), label->contentsRect().height()) << text.toStdString();
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
      text = button->text();
      EXPECT_LE(button->sizeHint().width(), button->width()) << text.toStdString();
      EXPECT_LE(fm.height(), button->height()) << text.toStdString();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !edit->parentWidget()->inherits("QAbstractSpinBox")) {
      text = edit->text();
      EXPECT_LE(fm.height(), edit->height() - 4) << edit->objectName().toStdString();
      EXPECT_LE(fm.horizontalAdvance(text), edit->width() - 8) << text.toStdString();
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      const QFontMetrics cells(table->font());
      for (int c = 0; c < table->columnCount(); ++c) {
        const QString head = table->horizontalHeaderItem(c)->text();
        EXPECT_LE(cells.horizontalAdvance(head), table->columnWidth(c)) << head.toStdString();
        EXPECT_LE(cells.height(), table->horizontalHeader()->height()) << head.toStdString();
        for (int r = 0; r < table->rowCount(); ++r) {
          EXPECT_LE(cells.height(), table->rowHeight(r)) << r;
          if (c + 1 < table->columnCount() && table->item(r, c)) {  // the last column stretches
            EXPECT_LE(cells.horizontalAdvance(table->item(r, c)->text()), table->columnWidth(c))
                << table->item(r, c)->text().toStdString();
          }
        }
      }
    }
    const QRect inDialog(w->mapTo(dialog, QPoint(0, 0)), w->size());
    EXPECT_TRUE(client.contains(inDialog)) << w->metaObject()->className() << " " << text.toStdString();
  }
}

}  // namespace tavorin::test
