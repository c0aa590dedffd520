// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison's chart, built from the comparison's figures on a QChart:
// each plan's total (won) against the data amount in the chosen unit, one
// line per plan, an upright dashed line at the amount typed and a point where
// the cheapest plan changes, on axes fitted to the comparison with round
// ticks in the user's separators. The window and the page both draw it,
// each with its own look and size.
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <vector>

#include "engine/comparison/plan_comparison.h"
#include "ui/comparison/chart/chart_look.h"
#include "ui/comparison/chart/plans_plot.h"
#include "ui/comparison/chart/plot_grid.h"

namespace ui {

class ComparisonPlot : public PlansPlot {
 public:
  explicit ComparisonPlot(QChart& chart);

  // Draws `comparison` on its fitted axes. The axes and lines are made once
  // for the plans and then given new figures, so that a keystroke redoes
  // them quickly; other plans make them anew.
  void Show(const engine::PlanComparison& comparison, const engine::Separators& separators);
  // The calculator's message in place of the lines.
  void ShowProblem(const QString& message);
  // Back to the fitted axes.
  void FitAll();
  // Keeps a zoomed range inside the fitted one: nothing past the full view.
  void KeepInsideFit();
  void ApplyLook(const ChartLook& look, const QFont& font) override;

  QChart& Chart() const { return chart_; }
  const std::vector<QLineSeries*>& PlanLines() const override { return planLines_; }
  QLineSeries* TypedAmountLine() const { return marker_; }
  const std::vector<QScatterSeries*>& CrossingPoints() const { return crossingPoints_; }
  // Whether it shows figures, not a message.
  bool HasFigures() const { return amountAxis_ != nullptr; }
  // Whether it shows the lines of `comparison`'s plans.
  bool HasLinesOf(const engine::PlanComparison& comparison) const;

 private:
  void Clear();
  void MakeAxesAndLines(const engine::PlanComparison& comparison);
  void MakeLines(const engine::PlanComparison& comparison);
  void AddSeries(QAbstractSeries* series);
  void ShowCrossingPoints(const engine::PlanComparison& comparison);
  void ShowTicksOfRanges();
  void KeepEdgeLabelsWhole();

  QChart& chart_;
  PlotGrid* grid_;  // owned by the chart
  // What the ticks and the marker need of the comparison last shown.
  engine::AxisScale fittedAmounts_, fittedTotals_;
  engine::DataUnit unit_ = engine::DataUnit::Packets;
  double typedAmount_ = 0;
  engine::Separators separators_;
  QCategoryAxis* amountAxis_ = nullptr;
  QCategoryAxis* totalAxis_ = nullptr;
  std::vector<QLineSeries*> planLines_;
  QLineSeries* marker_ = nullptr;
  std::vector<QScatterSeries*> crossingPoints_;
  bool settingRanges_ = false;
  // The look last applied, for parts made afterwards.
  ChartLook look_;
  QFont font_;
};

}  // namespace ui
