// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison's chart on screen: the comparison model's figures drawn by
// ComparisonPlot as every chart of the plans is. It zooms within the full
// view, tells what is under the pointer, and redraws whenever the model
// changes.
#include <QWidget>

#include "ui/comparison/chart/plans_chart.h"
#include "ui/comparison/month/comparison_model.h"
#include "ui/comparison/month/comparison_plot.h"

namespace ui {

class ComparisonChart : public PlansChart {
 public:
  ComparisonChart(QWidget* parent, const ComparisonModel& model);

  // Back to the fitted axes after zooming.
  void FitAll();

 private:
  void Redraw();
  void MadeLines();
  void TipCrossingPoints();

  const ComparisonModel& model_;
  ComparisonPlot plot_;
  std::size_t tippedPoints_ = 0;  // crossing points whose tips are connected
};

}  // namespace ui
