// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's chart on screen: the year model's figures drawn by YearPlot in
// the colours of the scheme in force, with the comparison's legend, whose
// boxes hide lines. It redraws whenever the model changes. A point of a line
// tells, as its tip, its month's figures; so does the chart's description,
// for every month.
#include <QChart>
#include <QChartView>
#include <QWidget>

#include "ui/comparison/chart/plan_legend.h"
#include "ui/comparison/year/year_model.h"
#include "ui/comparison/year/year_plot.h"

namespace ui {

class YearChart : public QWidget {
 public:
  YearChart(QWidget* parent, const YearModel& model);

  const YearPlot& Plot() const { return plot_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Redraw();
  void ApplyLook();
  void FollowPoints();
  // The tip of the month nearest `point` of `series`, shown over it.
  void ShowMonthTip(QXYSeries* series, const QPointF& point, bool entered);

  const YearModel& model_;
  QChart* chart_;
  QChartView* view_;
  PlanLegend* legend_;
  YearPlot plot_;
};

}  // namespace ui
