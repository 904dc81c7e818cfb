// SPDX-License-Identifier: AGPL-3.0-or-later
// Picture and text export and printing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QPagedPaintDevice>

#include "AtomicFile.h"
#include "ExportFiles.h"
#include "Mainp.h"
#include "PositionsText.h"
#include "PeriodsPage.h"
#include "PeriodsTimeline.h"
#include "PrintPage.h"
#include "Printing.h"

namespace tavorin {

namespace {

// The form's save dialogs live as long as the window and remember the last
// file chosen in them.
QFileDialog& SaveDialog(TMainForm& window, const char* name, const QString& title, const QStringList& filters,
                        const QString& suffix) {
  if (auto* dialog = window.findChild<QFileDialog*>(name)) return *dialog;
  auto* dialog = new QFileDialog(&window, title);
  dialog->setObjectName(name);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters(filters);
  dialog->setDefaultSuffix(suffix);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return *dialog;
}

// The positions text.
QFileDialog& SaveDialog1(TMainForm& window) {
  return SaveDialog(window, "SaveDialog1", "บันทึกสมผุสลงไฟล์", {"Text File (*.txt)", "All File (*.*)"}, "txt");
}

// The wheel picture.
QFileDialog& SaveDialog2(TMainForm& window) {
  return SaveDialog(window, "SaveDialog2", "บันทึกภาพดวงลงไฟล์", {"Bitmap files (*.bmp)"}, "bmp");
}

// The chosen path with the dialog's default suffix, or empty when cancelled.
QString AskFileName(TMainForm& window, QFileDialog& dialog) {
  QString chosen;
  if (window.RunSaveDialog) {
    chosen = window.RunSaveDialog(dialog);
  } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    chosen = dialog.selectedFiles().constFirst();
  }
  if (chosen.isEmpty()) return {};
  chosen = WithDefaultSuffix(chosen, dialog.defaultSuffix());
  dialog.selectFile(chosen);
  return chosen;
}

void CopyWheelPicture(const TMainForm& window) {
  PutImageOnClipboard(QApplication::clipboard(), window.WheelPicture());
}

void SaveWheelPicture(TMainForm& window) {
  QFileDialog& dialog = SaveDialog2(window);
  if (!window.PictureFileName.isEmpty()) dialog.selectFile(window.PictureFileName);
  const QString path = AskFileName(window, dialog);
  if (path.isEmpty()) return;
  window.PictureFileName = path;
  WriteBitmapFile(window.WheelPicture(), path);
}

void Print(TMainForm& window, const PagePainter& paint) {
  QPrinter& printer = window.Printer();
  if (window.AskToPrint(printer)) PrintPage(printer, paint);
}

void PrintChart(TMainForm& window) {
  const std::array<std::string, 2> calendar = window.ChartCalendarLines();
  Print(window, [&window, &calendar](QPainter& p, const QRectF& area) {
    PaintChartPage(p, area, window.NatalChart(), window.TransitChart(), window.HouseNamesInWheel(), calendar);
  });
}

void PrintPositions(TMainForm& window) {
  const std::vector<std::string> thai = window.ThaiFactsLines();
  Print(window, [&window, &thai](QPainter& p, const QRectF& area) {
    PaintPositionsPage(p, area, window.NatalChart(), window.TransitChart(), thai,
                       [&window] { return Printing().Device(window.Printer())->newPage(); });
  });
}

}  // namespace

QPrinter& TMainForm::Printer() {
  if (!printer_) {
    const PrinterCalls& calls = Printing();
    printer_ = std::shared_ptr<QPrinter>(calls.Make(), calls.Destroy);
  }
  return *printer_;
}

bool TMainForm::AskToPrint(QPrinter& printer) {
  return RunPrintDialog ? RunPrintDialog(printer) : Printing().AskToPrint(printer, this);
}

void TMainForm::SavePositionsText() {
  if (!natal_.Computed && !transit_.Computed) return;
  const QString path = AskFileName(*this, SaveDialog1(*this));
  if (path.isEmpty()) return;
  std::string text = PositionsText(natal_, transit_) + '\n';
  for (const std::string& line : ThaiFactsLines()) text += line + '\n';
  WriteFileAtomically(QFile::encodeName(path).toStdString(), text);
}

// ------------------------------------------------------------- clipboard

void TMainForm::MnClipboard1Click() {
  Guard([this] { CopyWheelPicture(*this); });
}
void TMainForm::Pop1ClipClick() {
  Guard([this] { CopyWheelPicture(*this); });
}

// The client area below the menu bar, with whatever page is active, one
// pixel per unit whatever the screen's scale: the same picture on every screen.
void TMainForm::MnClipboard2Click() {
  Guard([this] {
    QImage image(centralWidget()->size(), QImage::Format_RGB32);
    image.fill(Qt::black);  // where nothing is painted, as a grab turned opaque has it
    centralWidget()->render(&image);
    PutImageOnClipboard(QApplication::clipboard(), image);
  });
}

// ----------------------------------------------------------------- files

void TMainForm::MnSaveBmpClick() {
  Guard([this] { SaveWheelPicture(*this); });
}
void TMainForm::Pop1SaveBmpClick() {
  Guard([this] { SaveWheelPicture(*this); });
}
void TMainForm::MnSompusFileClick() {
  Guard([this] { SavePositionsText(); });
}
void TMainForm::Pop2TextClick() {
  Guard([this] { SavePositionsText(); });
}

// -------------------------------------------------------------- printing

void TMainForm::MnPrintChartClick() {
  Guard([this] { PrintChart(*this); });
}
void TMainForm::Pop1PrintClick() {
  Guard([this] { PrintChart(*this); });
}
void TMainForm::MnPrintSompusClick() {
  Guard([this] { PrintPositions(*this); });
}
// The periods of the natal chart under the page's options: the timeline
// and the table; nothing to print without a natal chart.
void TMainForm::MnPrintPeriodsClick() {
  Guard([this] {
    const auto& life = PeriodsPage->UpToDate();
    if (!life) return;
    const CivilDate today = PeriodsPage->Today();
    const std::optional<CivilDate> transit = PeriodsPage->TransitDate();
    Print(*this, [&](QPainter& p, const QRectF& area) { PaintPeriodsPage(p, area, *life, today, transit); });
  });
}
void TMainForm::Pop2PrintClick() {
  Guard([this] { PrintPositions(*this); });
}
void TMainForm::MnPrintSetupClick() {
  Guard([this] {
    Printing().SetUpPage(Printer(), this);
  });
}

// Printing the chart and the printer set-up are always on offer; printing
// the positions follows the menu-state rule of the text export.
void TMainForm::UpdateExportMenuState() {
  MnPrintChart->setEnabled(true);
  Pop1Print->setEnabled(true);
  MnPrintSetup->setEnabled(true);
}

}  // namespace tavorin
