// SPDX-License-Identifier: AGPL-3.0-or-later
#include <iostream>

#include "ChartCli.h"

int main(int argc, char** argv) { return tavorin::cli::RunChartCli(argc, argv, std::cout, std::cerr); }
