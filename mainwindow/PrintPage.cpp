// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PrintPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cstdio>
#include <string>
#include <utility>

#include "Failure.h"
#include "Printing.h"

namespace tavorin {

namespace {

[[noreturn]] void Fail(FailureKind kind, const QString& file, const QString& detail = {}) {
  FailureInfo info;
  info.kind = kind;
  info.file = file.toStdString();
  info.detail = detail.toStdString();
  throw Failure(std::move(info));
}

[[noreturn]] void CannotCreate(const QString& path) { Fail(FailureKind::ExportFileCreate, path); }

}  // namespace

void PrintPage(QPrinter& printer, const PagePainter& paint) {
  const PrinterCalls& calls = Printing();
  QPagedPaintDevice& device = *calls.Device(printer);
  const QString target = calls.OutputFileName(printer);
  const bool toFile = calls.PrintsToPdf(printer);
  if (toFile && target.isEmpty()) Fail(FailureKind::PrintFileUnnamed, {});

  // A file is written under a name of its own beside the target and
  // renamed over it when complete.
  QString temporary;
  if (toFile) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      QFile file(target + QString(".tmp-%1-%2").arg(QCoreApplication::applicationPid()).arg(attempt));
      if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        temporary = file.fileName();
        break;
      }
      if (!file.exists()) break;  // not a name taken: the folder refuses
    }
    if (temporary.isEmpty()) CannotCreate(target);
    calls.SetOutputFileName(printer, temporary);
  }
  struct Cleanup {
    const PrinterCalls& calls;
    QPrinter& printer;
    QString target, temporary;
    bool done = false;
    ~Cleanup() {
      if (temporary.isEmpty()) return;
      calls.SetOutputFileName(printer, target);
      if (!done) QFile::remove(temporary);
    }
  } cleanup{calls, printer, target, temporary};

  QPainter painter;
  if (!painter.begin(&device)) {
    if (toFile) CannotCreate(target);
    Fail(FailureKind::PrinterStart, {}, calls.PrinterName(printer));
  }
  paint(painter, QRectF(0, 0, device.width(), device.height()));
  if (!painter.end() || calls.Failed(printer)) {
    if (toFile) CannotCreate(target);
    Fail(FailureKind::PrinterFinish, {}, calls.PrinterName(printer));
  }
  if (!toFile) return;

  const QFileInfo old(target);
  QFile::setPermissions(
      temporary, old.exists() ? old.permissions()
                              : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
    CannotCreate(target);
  cleanup.done = true;
}

}  // namespace tavorin
