// SPDX-License-Identifier: AGPL-3.0-or-later
// The module that brings Qt's printing library into the program when it
// is first asked for (Printing.h).
#include <QAbstractPrintDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "Printing.h"

namespace {

using tavorin::PrinterCalls;

QPrinter* Make() {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setDocName("Tavorin");
  // Margins of 15 mm, well inside what printers can reach; the layout
  // keeps them no smaller than the printer's own least margins.
  printer->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  return printer;
}

bool AskToPrint(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return dialog.exec() == QDialog::Accepted;
}

void SetUpPage(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

const PrinterCalls Calls = {
    Make,
    [](QPrinter* printer) { delete printer; },
    [](QPrinter& printer) -> QPagedPaintDevice* { return &printer; },
    AskToPrint,
    SetUpPage,
    [](const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; },
    [](const QPrinter& printer) { return printer.outputFileName(); },
    [](QPrinter& printer, const QString& name) { printer.setOutputFileName(name); },
    [](const QPrinter& printer) { return printer.printerName(); },
    [](const QPrinter& printer) { return printer.printerState() == QPrinter::Error; },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const tavorin::PrinterCalls* tavorin_printer_calls() {
  return &Calls;
}
