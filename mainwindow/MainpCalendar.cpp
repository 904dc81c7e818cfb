// SPDX-License-Identifier: AGPL-3.0-or-later
// The page "ปฏิทินโหราศาสตร์" in the main window: it reckons its days at
// the chart's place, in the chart's system and day start, marks the
// native's วันกาลกิณี when a natal chart is cast, casts the transit chart
// at a time of the chosen day and prints its month on A4 landscape.
#include <QDate>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTabWidget>

#include "CalendarPage.h"
#include "Mainp.h"
#include "MonthPage.h"
#include "PrintPage.h"
#include "Printing.h"
#include "TransitStep.h"

namespace tavorin {

AlmanacDaySettings TMainForm::CalendarSettings() {
  AlmanacDaySettings s;
  const TChartWin* chart = natal_.Computed ? &natal_ : transit_.Computed ? &transit_ : nullptr;
  if (chart) {
    s.Latitude = chart->Latitude;
    s.Longitude = chart->Longitude;
    s.ZoneHours = chart->ZoneDeg / 15.0;
    s.PlaceName = chart->Entry.Place.str();
    if (s.PlaceName.empty()) s.PlaceName = chart->Entry.LatText.str() + " " + chart->Entry.LongText.str();
  }
  s.System = SystemInUse();
  s.Start = dayStart_;
  if (natal_.Computed) s.NativeKalakini = KalakiniWeekday(ThaiFacts(ChartKind::Natal).AstroWeekday);
  return s;
}

void TMainForm::CreateCalendarPage() {
  CalendarPage = new TCalendarPage(nullptr, ephemeris_);
  PageControl1->addTab(CalendarPage, "ปฏิทินโหราศาสตร์");
  CalendarPage->Settings = [this] { return CalendarSettings(); };
  CalendarPage->CastTransitAt = [this](double jdUt) {
    Guard([&] {
      const TChartEntry place = natal_.Computed ? natal_.Entry : TransitOrNowEntry();
      CastFromEntry(ChartKind::Transit, EntryAtInstant(place, jdUt));
    });
  };
  CalendarPage->PrintMonth = [this](int month, int yearBE, const std::vector<AlmanacDay>& days,
                                    const AlmanacDaySettings& settings) {
    Guard([&] {
      QPrinter& printer = Printer();
      QPagedPaintDevice& device = *Printing().Device(printer);
      const QPageLayout::Orientation before = device.pageLayout().orientation();
      device.setPageOrientation(QPageLayout::Landscape);
      struct Restore {
        QPagedPaintDevice& device;
        QPageLayout::Orientation orientation;
        ~Restore() { device.setPageOrientation(orientation); }
      } restore{device, before};
      const bool go = AskToPrint(printer);
      if (go)
        PrintPage(printer, [&](QPainter& p, const QRectF& area) {
          PaintMonthPage(p, area, month, yearBE, days, settings);
        });
    });
  };
  const QDate today = Clock().date();
  CalendarPage->ShowMonth(today.month(), today.year() + 543, today.day());
}

}  // namespace tavorin
