// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the charts of the plans on screen share: a QChart in a view, in the
// colours of the scheme in force and again whenever the scheme or the font
// changes, with a legend of our own under it whose boxes hide lines (Qt's
// is hidden: ours reads whole and wraps).
#include <QChart>
#include <QChartView>
#include <QSize>
#include <QWidget>
#include <string_view>

#include "ui/comparison/chart/plan_legend.h"
#include "ui/comparison/chart/plans_plot.h"

namespace ui {

class PlansChart : public QWidget {
 public:
  explicit PlansChart(QWidget* parent);

 protected:
  // Lays `view` of the chart out with the legend of `plot`'s lines under it,
  // at least `linesOfRoom` lines of the font wide and high, named
  // `accessibleName` for a screen reader.
  void SetUp(QChartView* view, PlansPlot& plot, std::string_view accessibleName, QSize linesOfRoom);
  // The legend's entries, one per plan in the plot's order: the six's names
  // until told others.
  void NamePlans(const QStringList& names);
  // The lines just made, shown or hidden as the legend says.
  void ShowLinesAsLegendSays();
  // The look of the scheme in force on the view, the plot and the legend.
  void ApplyLook();

  void changeEvent(QEvent* event) override;

  QChart* chart_;  // owned by the view
  QChartView* view_ = nullptr;
  PlansPlot* plansPlot_ = nullptr;
  PlanLegend* legend_ = nullptr;
};

}  // namespace ui
