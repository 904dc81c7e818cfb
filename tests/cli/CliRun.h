// SPDX-License-Identifier: AGPL-3.0-or-later
// Running tavorin-chart in the test process.
#pragma once

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "ChartCli.h"

namespace tavorin::cli::test {

struct CliResult {
  int status;
  std::string out, err;
};

inline CliResult RunCliWith(std::vector<std::string> args, const std::string& input = {},
                            const PictureWriter& pictures = {}) {
  args.insert(args.begin(), "tavorin-chart");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunChartCli(static_cast<int>(argv.size()), argv.data(), in, out, err, pictures);
  return {status, out.str(), err.str()};
}

// A chart of 7 January 2567 (2024), 09:05:07 at Bangkok.
inline const std::vector<std::string> BangkokChart = {"--date", "07/01/2567", "--time", "9.05.07", "--zone",
                                                      "7.00H",  "--lat",      "13.45N", "--long", "100.30E"};

inline std::vector<std::string> Plus(std::vector<std::string> args, const std::vector<std::string>& extra) {
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The number of lines of an output.
inline std::size_t Lines(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace tavorin::cli::test
