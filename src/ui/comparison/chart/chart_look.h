// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's colours and line styles, taken from the colour scheme in
// force: its background and text are the scheme's, and every line and mark
// is shaded until it stands out against that background.
#include <QChart>
#include <QColor>
#include <QFont>
#include <QLineSeries>
#include <QPalette>
#include <QPen>
#include <QScatterSeries>
#include <cstddef>
#include <vector>

namespace ui {

class PlotGrid;

struct ChartLook {
  QColor background;
  QColor text;  // axis labels and titles, crossing labels, the error message
  QColor grid;
  QColor mark;  // the usage marker and the crossing points
};

ChartLook LookFor(const QPalette& palette);

// The pen of the plan at `position` in the list: a colour of its own, told
// apart under the common colour-vision deficiencies, and a dash of its own,
// so that no two lines differ by colour alone. Past the six, each further
// six pair the colours with the dashes shifted by one more, so that no two
// of the first 36 share both.
QPen PlanPen(std::size_t position, const ChartLook& look);

// Lines are 2 px wide: as thin as keeps a dash pattern and its colour
// readable once anti-aliased.
inline constexpr qreal kLineWidth = 2;
// A mark's size in pixels: a ring that stands out round such a line.
inline constexpr qreal kMarkSize = 9;

// A plot's marks (the crossings, the cheapest months) as rings of the
// look's mark colour, hollow in its background.
void ApplyToMarks(QScatterSeries& marks, const ChartLook& look);

// What every chart of the plans takes from `look`: its face, its axes'
// labels and titles in `font`, its grid, and each plan's line its pen.
void ApplyToPlansChart(QChart& chart, PlotGrid& grid, const std::vector<QLineSeries*>& planLines,
                       const ChartLook& look, const QFont& font);

}  // namespace ui
