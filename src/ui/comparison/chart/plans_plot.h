// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plot of the plans as the chart on screen shows it: the comparison's and
// the year's, each drawn on a QChart of its own.
#include <QFont>
#include <QLineSeries>
#include <vector>

#include "ui/comparison/chart/chart_look.h"

namespace ui {

class PlansPlot {
 public:
  // The line of each plan, in the list's order.
  virtual const std::vector<QLineSeries*>& PlanLines() const = 0;
  // The look's colours and `font` on every part.
  virtual void ApplyLook(const ChartLook& look, const QFont& font) = 0;

 protected:
  ~PlansPlot() = default;
};

}  // namespace ui
