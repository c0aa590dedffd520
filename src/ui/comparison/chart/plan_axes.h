// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axes every plot of the plans stands on: something across the bottom
// (the data amount, the months) and the totals in won up the left, labelled
// on their ticks, with PlotGrid drawing their lines and grid.
#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QList>
#include <QMargins>
#include <QString>
#include <string_view>

#include "engine/number/number_format.h"
#include "ui/comparison/chart/plot_grid.h"

namespace ui {

struct PlanAxes {
  QCategoryAxis* across = nullptr;
  QCategoryAxis* totals = nullptr;
};

// The two axes added to `chart`, `across` titled `acrossTitle`; Qt's own
// axis lines and grid hidden for `grid`'s, which shows.
PlanAxes AddPlanAxes(QChart& chart, PlotGrid& grid, const QString& acrossTitle);

// `series` added to `chart` on both of `axes`.
void AddOnAxes(QChart& chart, const PlanAxes& axes, QAbstractSeries* series);

// Every series and axis off `chart`, its title cleared and `grid` hidden.
void ClearPlot(QChart& chart, PlotGrid& grid);

// `message` in the plot's place, line breaks kept.
void ShowMessageOnPlot(QChart& chart, const QString& message);

// Round ticks over the axis's range, labelled by `pattern` in the user's
// separators; returns where they stand.
QList<double> ShowTicks(QCategoryAxis& axis, std::string_view pattern,
                        const engine::Separators& separators);

// The chart's margins when labels stand centred on their ticks: the top
// total reaches past the plot by half its height, and the first and last
// labels across by half of `firstAcross` and `lastAcross` (their widths).
QMargins RoomForEdgeLabels(const QFontMetrics& metrics, int firstAcross, int lastAcross);

}  // namespace ui
