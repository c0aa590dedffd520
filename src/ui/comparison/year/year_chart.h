// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's chart on screen: the year model's figures drawn by YearPlot as
// every chart of the plans is. It redraws whenever the model changes. A
// point of a line tells, as its tip, its month's figures; so does the
// chart's description, for every month.
#include <QWidget>

#include "ui/comparison/chart/plans_chart.h"
#include "ui/comparison/year/year_model.h"
#include "ui/comparison/year/year_plot.h"

namespace ui {

class YearChart : public PlansChart {
 public:
  YearChart(QWidget* parent, const YearModel& model);

  const YearPlot& Plot() const { return plot_; }

 private:
  void Redraw();
  void FollowPoints();
  // The tip of the month nearest `point` of `series`, shown over it.
  void ShowMonthTip(QXYSeries* series, const QPointF& point, bool entered);

  const YearModel& model_;
  YearPlot plot_;
};

}  // namespace ui
