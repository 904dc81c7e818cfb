// SPDX-License-Identifier: AGPL-3.0-or-later
// The timeline of the periods of a life: one bar per period in its
// planet's colour with the sub-periods under it, ages and years along the
// axis, marks at a date (today) and at the transit chart's date. One
// routine draws it for the window, the picture files and the printed page.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

#include "LifePeriods.h"

class QPainter;

namespace tavorin {

// The picture's size in its own units (pixels at scale 1).
constexpr int TimelineWidth = 960;
constexpr int TimelineHeight = 210;

// Draws the timeline into area, scaling its units to fill the area's width.
void DrawPeriodsTimeline(QPainter& painter, const QRectF& area, const LifePeriods& life, const CivilDate& today,
                         const std::optional<CivilDate>& transit);

QImage PeriodsTimelinePicture(const LifePeriods& life, const CivilDate& today,
                              const std::optional<CivilDate>& transit, int scale = 1);

// Writes the timeline as .png or .svg (by the extension) as
// WritePictureFile does; throws std::invalid_argument for another extension.
void WritePeriodsFile(const QString& path, const LifePeriods& life, const CivilDate& today,
                      const std::optional<CivilDate>& transit, int scale = 1);

// The printed page of the periods: the timeline, then the table of periods
// and sub-periods in columns.
void PaintPeriodsPage(QPainter& painter, const QRectF& area, const LifePeriods& life, const CivilDate& today,
                      const std::optional<CivilDate>& transit);

// The colour of a planet's bar: the colour of its weekday (สีประจำวัน).
QColor PlanetColour(int planet);

}  // namespace tavorin
