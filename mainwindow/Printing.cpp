// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Printing.h"

#include <string>
#include <utility>

#include "Failure.h"
#include "InstallDirs.h"
#include "RunTimeLibrary.h"

namespace tavorin {

namespace {

// The module lies in the program's library folder, found from the
// program's own place as its data folder is; a built program finds the
// build tree's copy in the same layout.
std::string PrintModulePath() {
  const auto dir = ProgramDir();
  if (dir.empty()) return {};
  return (dir / TAVORIN_MODULES_FROM_PROGRAM / "tavorin-print.so").lexically_normal().string();
}

}  // namespace

const PrinterCalls* LoadPrinterCalls(const std::string& path, std::string& why) {
  RunTimeLibrary module(path.c_str());
  using Entry = const PrinterCalls* (*)();
  Entry entry = nullptr;
  module.Find(entry, "tavorin_printer_calls");
  const auto found = module.Found(entry, why);
  return found ? (*found)() : nullptr;
}

const PrinterCalls& Printing() {
  static std::string why = "the program's folder is unknown";
  static const PrinterCalls* const calls = [] {
    const std::string path = PrintModulePath();
    return path.empty() ? nullptr : LoadPrinterCalls(path, why);
  }();
  if (calls == nullptr) {
    FailureInfo info;
    info.kind = FailureKind::PrintingUnavailable;
    info.detail = why;
    throw Failure(std::move(info));
  }
  return *calls;
}

}  // namespace tavorin
