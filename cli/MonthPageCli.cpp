// SPDX-License-Identifier: AGPL-3.0-or-later
#include "MonthPageCli.h"

#include <CLI/CLI.hpp>
#include <QFile>

#include <ostream>

#include "DayCli.h"
#include "Ephelon.h"
#include "Failure.h"
#include "MonthPage.h"

namespace tavorin::cli {

namespace {

bool Names(std::string_view arg, std::string_view option) {
  return arg == option || (arg.size() > option.size() && arg.substr(0, option.size()) == option &&
                           arg[option.size()] == '=');
}

}  // namespace

bool AsksForMonthPage(int argc, const char* const* argv) {
  bool page = false, month = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    page = page || Names(arg, "--page");
    month = month || Names(arg, "--month");
  }
  return page && month;
}

int RunMonthPageCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  std::string page, month, zone, lat, lon, place, system = "lahiri", dayStart = "6am";
  PlaceOptions where;
  CLI::App app{"Writes the astrologer's month page (A4 landscape) to a PDF file.\n"
               "Example: tavorin-chart --page feb.pdf --month 02/2568 (at กรุงเทพฯ unless a place is given)",
               "tavorin-chart"};
  app.add_option("--page", page, "The PDF file to write, e.g. --page feb.pdf")->required();
  app.add_option("--month", month, "The month, Buddhist Era, e.g. --month 02/2568")->required();
  app.add_option("--zone", zone, "Time zone of the clock times, e.g. 7.00H");
  AddPlaceOptions(app, where,
                  {{}, "the offset in force on the month's first day serves for all its clock times", {}, false});
  app.add_option("--lat", lat, "Latitude, e.g. 13.45N");
  app.add_option("--long", lon, "Longitude, e.g. 100.30E");
  app.add_option("--place", place, "The place's name on the page");
  AddSystemOption(app, system, "it gives the ฤกษ์ and the Sun's sign");
  AddDayStartOption(app, dayStart, "");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err);
  }
  const std::string firstDay = FirstDayOfMonth(month);
  if (firstDay.empty()) {
    err << "tavorin-chart: --month: \"" << month << "\" is not a month MM/YYYY of the Buddhist Era, e.g. 02/2568\n";
    return 2;
  }
  const int mm = std::stoi(firstDay.substr(3, 2)), yyyy = std::stoi(firstDay.substr(6));
  AlmanacDaySettings settings;
  settings.System = SystemFromKey(system).value_or(PositionSystem::Lahiri);
  settings.Start = DayStartFromName(dayStart).value_or(DayStart::SixAm);
  if (const int status = ReadAlmanacPlace({zone, lat, lon, place, where}, firstDay, settings, err); status != 0)
    return status;
  try {
    Ephelon eph;
    if (!eph.Warning().empty()) err << "tavorin-chart: warning: " << eph.Warning() << '\n';
    const auto days = AlmanacMonth(eph, mm, yyyy, settings);
    WriteMonthPagePdf(QFile::decodeName(page.c_str()), mm, yyyy, days, settings);
    return 0;
  } catch (const Failure& e) {
    err << "tavorin-chart: " << e.what() << '\n';
    return e.info().kind == FailureKind::FileCreate ? 1 : 2;
  } catch (const std::exception& e) {
    err << "tavorin-chart: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace tavorin::cli
