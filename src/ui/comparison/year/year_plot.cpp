// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_plot.h"

#include <QFontMetrics>
#include <algorithm>

#include "engine/comparison/axis_scale.h"
#include "engine/words/texts.h"
#include "ui/comparison/chart/plan_axes.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// January stands at 1: half a month of room either side of the year.
double MonthAt(int month) { return month + 1; }

// Round totals from zero, as the comparison's, past every plan's months:
// the lines' heights compare as the totals do.
engine::AxisScale TotalsAxis(const engine::YearComparison& year) {
  double highest = 0;
  for (const engine::YearPlan& plan : year.plans) {
    for (double total : plan.totals) highest = std::max(highest, total);
  }
  return engine::AxisCovering(0, highest);
}

}  // namespace

int YearPlot::MonthNear(qreal x) { return std::clamp(qRound(x) - 1, 0, engine::kMonthsInYear - 1); }

YearPlot::YearPlot(QChart& chart) : chart_(chart), grid_(new PlotGrid(chart)) { grid_->hide(); }

void YearPlot::Show(const engine::YearComparison& year, const engine::Separators& separators) {
  if (year.months.empty()) {
    ShowMessage(FromUtf8(year.problem.empty() ? year.summary : year.problem));
    return;
  }
  if (!HasLinesOf(year)) MakeAxesAndLines(year);
  // Attaching series sets the axes' ranges: they are set once all are made.
  monthAxis_->setRange(MonthAt(0) - 0.5, MonthAt(engine::kMonthsInYear - 1) + 0.5);
  // Laying the axis out again is costly, and most changes keep it.
  const engine::AxisScale totals = TotalsAxis(year);
  if (totals.start != totalsShown_.start || totals.end != totalsShown_.end) {
    totalsShown_ = totals;
    totalAxis_->setRange(totals.start, totals.end);
    QList<double> months;
    for (int month = 0; month < engine::kMonthsInYear; ++month) months.append(MonthAt(month));
    grid_->Show(months, {monthAxis_->min(), monthAxis_->max()},
                ShowTicks(*totalAxis_, engine::kWonPattern, separators),
                {totals.start, totals.end});
  }
  QList<QPointF> cheapest;
  for (std::size_t position = 0; position < planLines_.size(); ++position) {
    const engine::YearPlan& plan = year.plans[position];
    QList<QPointF> points;
    for (std::size_t i = 0; i < year.months.size(); ++i) {
      const QPointF point(MonthAt(year.months[i].month), plan.totals[i]);
      points.append(point);
      const std::vector<std::size_t>& lowest = year.months[i].cheapest;
      if (std::find(lowest.begin(), lowest.end(), position) != lowest.end()) cheapest << point;
    }
    planLines_[position]->replace(points);
  }
  cheapest_->replace(cheapest);
}

void YearPlot::ApplyLook(const ChartLook& look, const QFont& font) {
  ApplyToPlansChart(chart_, *grid_, planLines_, look, font);
  if (cheapest_ != nullptr) ApplyToMarks(*cheapest_, look);
  // The months' labels stand well inside the plot: only the top total reaches past it.
  chart_.setMargins(RoomForEdgeLabels(QFontMetrics(font), 0, 0));
  look_ = look;
  font_ = font;
}

bool YearPlot::HasLinesOf(const engine::YearComparison& year) const {
  return HasFigures() &&
         std::ranges::equal(planLines_, year.plans, {}, &QLineSeries::name,
                            [](const engine::YearPlan& plan) { return FromUtf8(plan.name); });
}

void YearPlot::Clear() {
  ClearPlot(chart_, *grid_);
  monthAxis_ = totalAxis_ = nullptr;
  totalsShown_ = {};
  planLines_.clear();
  cheapest_ = nullptr;
}

void YearPlot::ShowMessage(const QString& message) {
  Clear();
  ShowMessageOnPlot(chart_, message);
}

// Every month is labelled, filled or not, so that a gap shows as one.
void YearPlot::MakeAxesAndLines(const engine::YearComparison& year) {
  Clear();
  const PlanAxes axes = AddPlanAxes(chart_, *grid_, FromUtf8(kMonthAxisTitle));
  monthAxis_ = axes.across;
  totalAxis_ = axes.totals;
  monthAxis_->setStartValue(MonthAt(0) - 0.5);
  for (int month = 0; month < engine::kMonthsInYear; ++month) {
    monthAxis_->append(FromUtf8(engine::MonthName(month)), MonthAt(month));
  }
  for (const engine::YearPlan& plan : year.plans) {
    auto* line = new QLineSeries;
    line->setName(FromUtf8(plan.name));
    AddSeries(line);
    planLines_.push_back(line);
  }
  cheapest_ = new QScatterSeries;  // drawn over the lines, but not a plan: it has no name
  cheapest_->setMarkerSize(kMarkSize);
  AddSeries(cheapest_);
  ApplyLook(look_, font_);
}

void YearPlot::AddSeries(QAbstractSeries* series) {
  AddOnAxes(chart_, {monthAxis_, totalAxis_}, series);
}

}  // namespace ui
