// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_chart.h"

#include "ui/comparison/comparison_texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {

YearChart::YearChart(QWidget* parent, const YearModel& model)
    : PlansChart(parent), model_(model), plot_(*chart_) {
  // Room for twelve month labels and a few totals, none cut.
  SetUp(new QChartView(chart_, this), kYearChartName, {30, 12});
  view_->setFocusPolicy(Qt::NoFocus);  // nothing to do there by keyboard
  Redraw();
  connect(&model_, &QAbstractItemModel::dataChanged, this, Guarded([this] { Redraw(); }));
}

void YearChart::Redraw() {
  const engine::YearComparison& year = model_.Comparison();
  const bool made = plot_.HasFigures();
  plot_.Show(year, model_.Separators());
  legend_->setVisible(plot_.HasFigures());
  if (!made && plot_.HasFigures()) {
    ShowLinesAsLegendSays();
    ApplyLook();
  }
  view_->setAccessibleDescription(FromUtf8(year.problem.empty() ? year.summary : year.problem));
}

}  // namespace ui
