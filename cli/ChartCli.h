// SPDX-License-Identifier: AGPL-3.0-or-later
// tavorin-chart: casts charts from the command line and prints them as
// text or JSON. Links the computation core only.
#pragma once

#include <iosfwd>
#include <string>

namespace tavorin::cli {

// Runs the command line; returns the exit status (0 done, 1 the cast
// failed, 2 bad input). Output goes to out, messages to err.
int RunChartCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace tavorin::cli
