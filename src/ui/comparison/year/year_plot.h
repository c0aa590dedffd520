// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's chart, built from the year's comparison on a QChart: each
// plan's total (won) in each month filled, one line per plan, the cheapest
// plan(s) of each month marked with a point, over the months of the year
// and round totals in the user's separators. The window and the page both
// draw it, each with its own look and size.
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <vector>

#include "engine/comparison/axis_scale.h"
#include "engine/year/year_comparison.h"
#include "ui/comparison/chart/chart_look.h"
#include "ui/comparison/chart/plans_plot.h"
#include "ui/comparison/chart/plot_grid.h"

namespace ui {

class YearPlot : public PlansPlot {
 public:
  explicit YearPlot(QChart& chart);

  // Draws `year`'s months; without one (no month filled, or a problem) its
  // summary or problem in their place. The axes and lines are made once for
  // the plans and then given new figures; other plans make them anew.
  void Show(const engine::YearComparison& year, const engine::Separators& separators);
  void ApplyLook(const ChartLook& look, const QFont& font) override;

  const std::vector<QLineSeries*>& PlanLines() const override { return planLines_; }
  QScatterSeries* CheapestPoints() const { return cheapest_; }
  // Whether it shows figures, not a message.
  bool HasFigures() const { return monthAxis_ != nullptr; }
  // Whether it shows the lines of `year`'s plans.
  bool HasLinesOf(const engine::YearComparison& year) const;
  // The month (0 = January) drawn nearest `x` on the month axis.
  static int MonthNear(qreal x);

 private:
  void Clear();
  void ShowMessage(const QString& message);
  void MakeAxesAndLines(const engine::YearComparison& year);
  void AddSeries(QAbstractSeries* series);

  QChart& chart_;
  PlotGrid* grid_;  // owned by the chart
  QCategoryAxis* monthAxis_ = nullptr;
  QCategoryAxis* totalAxis_ = nullptr;
  engine::AxisScale totalsShown_;  // the range and ticks last given to totalAxis_
  std::vector<QLineSeries*> planLines_;
  QScatterSeries* cheapest_ = nullptr;
  // The look last applied, for parts made afterwards.
  ChartLook look_;
  QFont font_;
};

}  // namespace ui
