// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/comparison_plot.h"

#include <QFontMetrics>
#include <algorithm>

#include "engine/comparison/chart_marks.h"
#include "engine/comparison/plan_chart.h"
#include "engine/words/texts.h"
#include "ui/comparison/chart/plan_axes.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

QPointF RangeOf(const QCategoryAxis& axis) { return {axis.min(), axis.max()}; }

// The range inside [fit.start, fit.end], as wide as it was where it fits.
std::pair<double, double> Inside(double low, double high, const engine::AxisScale& fit) {
  const double span = high - low;
  // Written as a negation so that a span that is not a number also gives the whole fit. For a fit
  // of 0 to 100, a range of 0 to 150 becomes 0 to 100, 90 to 120 slides back to 70 to 100, and -10
  // to 20 slides up to 0 to 30.
  if (!(span < fit.end - fit.start)) return {fit.start, fit.end};
  if (low < fit.start) return {fit.start, fit.start + span};
  if (high > fit.end) return {fit.end - span, fit.end};
  return {low, high};
}

}  // namespace

ComparisonPlot::ComparisonPlot(QChart& chart) : chart_(chart), grid_(new PlotGrid(chart)) {
  grid_->hide();
}

void ComparisonPlot::Show(const engine::PlanComparison& comparison,
                          const engine::Separators& separators) {
  // Copies are kept because zooming redraws the ticks and the marker later, when no comparison is
  // at hand. They are set before FitAll, which reads them.
  fittedAmounts_ = comparison.amountAxis;
  fittedTotals_ = comparison.totalAxis;
  unit_ = comparison.usage.unit;
  typedAmount_ = comparison.usage.amount;
  separators_ = separators;
  if (!HasLinesOf(comparison)) MakeAxesAndLines(comparison);
  amountAxis_->setTitleText(FromUtf8(kAmountAxisTitle) + QStringLiteral(" (") +
                            FromUtf8(engine::UnitWord(unit_)) + u')');
  // New figures bring back the fitted axes each time, so a zoom lasts only until the next Show.
  FitAll();
  // Lines and plans pair up by position: either HasLinesOf found the same names in the same order,
  // or MakeAxesAndLines has just made one line per plan.
  for (std::size_t position = 0; position < planLines_.size(); ++position) {
    QList<QPointF> points;
    for (const engine::ChartPoint& point : comparison.plans[position].line) {
      points.append({point.amount, point.total});
    }
    planLines_[position]->replace(points);
  }
  ShowCrossingPoints(comparison);
}

bool ComparisonPlot::HasLinesOf(const engine::PlanComparison& comparison) const {
  // After ShowProblem there are no axes, so this is false even for the same plans, and the next
  // Show makes everything anew.
  return HasFigures() &&
         std::ranges::equal(planLines_, comparison.plans, {}, &QLineSeries::name,
                            [](const engine::ComparedPlan& plan) { return FromUtf8(plan.name); });
}

void ComparisonPlot::ShowProblem(const QString& message) {
  Clear();
  ShowMessageOnPlot(chart_, message);
}

void ComparisonPlot::FitAll() {
  if (!HasFigures()) return;
  // Resetting the zoom and setting each axis can all signal a range change, which calls
  // KeepInsideFit. The flag holds that off until both axes are set, so the ticks are not worked
  // out from one new range and one old.
  settingRanges_ = true;
  chart_.zoomReset();
  amountAxis_->setRange(fittedAmounts_.start, fittedAmounts_.end);
  totalAxis_->setRange(fittedTotals_.start, fittedTotals_.end);
  settingRanges_ = false;
  ShowTicksOfRanges();
}

void ComparisonPlot::KeepInsideFit() {
  // The setRange below signals back into this method; the flag ends that second call at once.
  if (!HasFigures() || settingRanges_) return;
  settingRanges_ = true;
  for (auto [axis, fit] : {std::pair{amountAxis_, &fittedAmounts_}, {totalAxis_, &fittedTotals_}}) {
    const auto [low, high] = Inside(axis->min(), axis->max(), *fit);
    if (low != axis->min() || high != axis->max()) axis->setRange(low, high);
  }
  settingRanges_ = false;
  ShowTicksOfRanges();
}

void ComparisonPlot::ApplyLook(const ChartLook& look, const QFont& font) {
  ApplyToPlansChart(chart_, *grid_, planLines_, look, font);
  // The look may be applied before there are lines, when there is no marker yet.
  if (marker_ != nullptr) marker_->setPen(QPen(look.mark, kLineWidth, Qt::DashLine));
  for (QScatterSeries* point : crossingPoints_) {
    ApplyToMarks(*point, look);
    point->setPointLabelsColor(look.text);
    point->setPointLabelsFont(font);
  }
  // Kept even when nothing is drawn: MakeAxesAndLines and ShowCrossingPoints apply it again to the
  // parts they make.
  look_ = look;
  font_ = font;
  // The margins depend on the width of the labels, so they are measured again once the font is
  // set.
  KeepEdgeLabelsWhole();
}

void ComparisonPlot::Clear() {
  ClearPlot(chart_, *grid_);
  // Null axes are what HasFigures goes by, so from here until new axes are made the methods that
  // need them do nothing.
  amountAxis_ = totalAxis_ = nullptr;
  planLines_.clear();
  marker_ = nullptr;
  crossingPoints_.clear();
}

// Attaching series sets the axes' ranges: ranges are set by Show once all are made.
void ComparisonPlot::MakeAxesAndLines(const engine::PlanComparison& comparison) {
  Clear();
  settingRanges_ = true;
  const PlanAxes axes = AddPlanAxes(chart_, *grid_, {});  // titled with the unit by Show
  amountAxis_ = axes.across;
  totalAxis_ = axes.totals;
  for (QCategoryAxis* axis : {amountAxis_, totalAxis_}) {
    QObject::connect(axis, &QValueAxis::rangeChanged, &chart_, [this] { KeepInsideFit(); });
  }
  for (const engine::ComparedPlan& plan : comparison.plans) {
    auto* line = new QLineSeries;
    line->setName(FromUtf8(plan.name));
    AddSeries(line);
    planLines_.push_back(line);
  }
  marker_ = new QLineSeries;  // drawn, but not a plan: it has no name
  AddSeries(marker_);
  settingRanges_ = false;
  ApplyLook(look_, font_);
}

void ComparisonPlot::AddSeries(QAbstractSeries* series) {
  AddOnAxes(chart_, {amountAxis_, totalAxis_}, series);
}

// One point per crossing, reusing those already drawn.
void ComparisonPlot::ShowCrossingPoints(const engine::PlanComparison& comparison) {
  const std::vector<engine::CrossingMark> marks = engine::CrossingMarks(comparison, separators_);
  // Surplus points go from the back, so the rest keep the positions that the chart's tips are
  // connected by. removeSeries hands ownership back to the caller, hence the delete.
  while (crossingPoints_.size() > marks.size()) {
    chart_.removeSeries(crossingPoints_.back());
    delete crossingPoints_.back();
    crossingPoints_.pop_back();
  }
  // Noted before the loop evens the numbers: the look is applied again only if points were added,
  // and a keystroke that just moves them skips it.
  const bool making = crossingPoints_.size() < marks.size();
  while (crossingPoints_.size() < marks.size()) {
    auto* point = new QScatterSeries;
    point->setMarkerSize(kMarkSize);
    point->setPointLabelsVisible(true);
    AddSeries(point);
    crossingPoints_.push_back(point);
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // Each series holds a single point because the label format belongs to a whole series, and
    // each crossing needs its own label and tip.
    crossingPoints_[i]->replace({{marks[i].amount, marks[i].total}});
    crossingPoints_[i]->setPointLabelsFormat(FromUtf8(marks[i].label));  // no "@" tag: as it is
  }
  if (making) ApplyLook(look_, font_);
}

void ComparisonPlot::ShowTicksOfRanges() {
  if (!HasFigures()) return;
  const QList<double> amounts = ShowTicks(*amountAxis_, engine::AmountPattern(unit_), separators_);
  const QList<double> totals = ShowTicks(*totalAxis_, engine::kWonPattern, separators_);
  grid_->Show(amounts, RangeOf(*amountAxis_), totals, RangeOf(*totalAxis_));
  // The marker runs over the totals now in view, so it spans the plot's height after a zoom too.
  // For an amount of 300 with totals from 10,000 to 20,000 it goes from (300, 10,000) to (300,
  // 20,000).
  marker_->replace({{typedAmount_, totalAxis_->min()}, {typedAmount_, totalAxis_->max()}});
  KeepEdgeLabelsWhole();
}

// Labels stand centred on their ticks: the chart leaves room for the halves
// of the first and last amount and of the top total that reach past the plot.
void ComparisonPlot::KeepEdgeLabelsWhole() {
  if (!HasFigures()) return;
  const QFontMetrics metrics(amountAxis_->labelsFont());
  const QStringList labels = amountAxis_->categoriesLabels();
  const auto width = [&](qsizetype index) {
    // Without labels the last index is -1, which must not be looked up; both widths then count as
    // 0.
    return labels.isEmpty() ? 0 : metrics.horizontalAdvance(labels.at(index));
  };
  chart_.setMargins(RoomForEdgeLabels(metrics, width(0), width(labels.size() - 1)));
}

}  // namespace ui
