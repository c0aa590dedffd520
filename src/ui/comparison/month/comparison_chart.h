// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison's chart on screen: the comparison model's figures drawn by
// ComparisonPlot in the colours of the scheme in force, with a legend that
// hides lines. It zooms within the full view, tells what is under the
// pointer, and redraws whenever the model changes.
#include <QChart>
#include <QWidget>
#include <string_view>

#include "ui/comparison/chart/plan_legend.h"
#include "ui/comparison/chart/zoomable_chart_view.h"
#include "ui/comparison/month/comparison_model.h"
#include "ui/comparison/month/comparison_plot.h"

namespace ui {

class ComparisonChart : public QWidget {
 public:
  ComparisonChart(QWidget* parent, const ComparisonModel& model);

  // Back to the fitted axes after zooming.
  void FitAll();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Redraw();
  void MadeLines();
  void TipCrossingPoints();
  void ApplyLook();

  const ComparisonModel& model_;
  QChart* chart_;
  ZoomableChartView* view_;
  PlanLegend* legend_;
  ComparisonPlot plot_;
  std::size_t tippedPoints_ = 0;  // crossing points whose tips are connected
};

}  // namespace ui
