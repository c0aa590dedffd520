// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_chart.h"

#include <QToolTip>

#include "engine/year/year_comparison.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {

YearChart::YearChart(QWidget* parent, const YearModel& model)
    : PlansChart(parent), model_(model), plot_(*chart_) {
  // Room for twelve month labels and the totals' six at most, none cut:
  // Qt Charts cuts a total to "..." when its share of the axis is less than
  // a line and a bit, which at scale 2 a window the screen's height had left.
  SetUp(new QChartView(chart_, this), plot_, kYearChartName, {30, 16});
  view_->setFocusPolicy(Qt::NoFocus);  // nothing to do there by keyboard
  Redraw();
  connect(&model_, &QAbstractItemModel::dataChanged, this, Guarded([this] { Redraw(); }));
}

void YearChart::Redraw() {
  const engine::YearComparison& year = model_.Comparison();
  const bool made = plot_.HasLinesOf(year);
  plot_.Show(year, model_.Separators());
  legend_->setVisible(plot_.HasFigures());
  if (!made && plot_.HasFigures()) {
    QStringList names;
    for (const engine::YearPlan& plan : year.plans) names << FromUtf8(plan.name);
    NamePlans(names);
    ShowLinesAsLegendSays();
    ApplyLook();
    FollowPoints();
  }
  QStringList description{FromUtf8(year.problem.empty() ? year.summary : year.problem)};
  for (const engine::YearMonth& month : year.months) {
    description << FromUtf8(engine::MonthFigures(year, month.month, model_.Separators()));
  }
  view_->setAccessibleDescription(description.join(u'\n'));
}

void YearChart::FollowPoints() {
  std::vector<QXYSeries*> series(plot_.PlanLines().begin(), plot_.PlanLines().end());
  series.push_back(plot_.CheapestPoints());
  for (QXYSeries* each : series) {
    connect(each, &QXYSeries::hovered, this,
            Guarded([this, each](const QPointF& point, bool entered) {
              ShowMonthTip(each, point, entered);
            }));
  }
}

void YearChart::ShowMonthTip(QXYSeries* series, const QPointF& point, bool entered) {
  if (!entered) {
    QToolTip::hideText();
    return;
  }
  const int month = YearPlot::MonthNear(point.x());
  const QString figures =
      FromUtf8(engine::MonthFigures(model_.Comparison(), month, model_.Separators()));
  const QPointF drawn = chart_->mapToPosition(point, series);
  const QPoint at = view_->mapToGlobal(view_->mapFromScene(chart_->mapToScene(drawn)));
  QToolTip::showText(at, figures, view_);
}

}  // namespace ui
