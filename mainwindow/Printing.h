// SPDX-License-Identifier: AGPL-3.0-or-later
// Qt's printing library, and the dialogs on it, loaded with a small module
// of the program's own the first time something is printed or the page is
// set up: the window starts without them. The window holds its printer as
// a QPrinter it never looks inside; everything it asks of the printer goes
// through these calls, and it paints on the printer as on any paged device.
#pragma once

#include <QString>
#include <string>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace tavorin {

struct PrinterCalls {
  // A printer at high resolution named after the program, with margins of
  // 15 mm; Destroy ends it.
  QPrinter* (*Make)();
  void (*Destroy)(QPrinter*);
  // The printer as the device a painter draws on and pages turn on.
  QPagedPaintDevice* (*Device)(QPrinter&);
  // The print dialog (to a file allowed, no selection or page range):
  // whether the user chose to print.
  bool (*AskToPrint)(QPrinter&, QWidget* parent);
  // The page set-up dialog.
  void (*SetUpPage)(QPrinter&, QWidget* parent);
  bool (*PrintsToPdf)(const QPrinter&);
  QString (*OutputFileName)(const QPrinter&);
  void (*SetOutputFileName)(QPrinter&, const QString&);
  QString (*PrinterName)(const QPrinter&);
  // Whether the printer is in its error state (the job failed).
  bool (*Failed)(const QPrinter&);
};

// The module's calls, loaded on first use from the program's own library
// folder and kept to the end of the process. Throws a Failure
// (PrintingUnavailable) when the module cannot be loaded.
const PrinterCalls& Printing();

// The calls of the module in the file at `path`, or null, with `why`
// saying what failed.
const PrinterCalls* LoadPrinterCalls(const std::string& path, std::string& why);

}  // namespace tavorin

// The one function the module exports, by this name.
extern "C" const tavorin::PrinterCalls* tavorin_printer_calls();
