// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/comparison_plot.h"

#include <QFontMetrics>

#include "engine/comparison/chart_marks.h"
#include "engine/comparison/plan_chart.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

constexpr qreal kCrossingPointSize = 9;
constexpr int kEdgeRoom = 6;

QCategoryAxis* NewAxis(const QString& title) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  return axis;
}

QPointF RangeOf(const QCategoryAxis& axis) { return {axis.min(), axis.max()}; }

// The range inside [fit.start, fit.end], as wide as it was where it fits.
std::pair<double, double> Inside(double low, double high, const engine::AxisScale& fit) {
  const double span = high - low;
  if (!(span < fit.end - fit.start)) return {fit.start, fit.end};
  if (low < fit.start) return {fit.start, fit.start + span};
  if (high > fit.end) return {fit.end - span, fit.end};
  return {low, high};
}

}  // namespace

QList<double> ShowTicks(QCategoryAxis& axis, std::string_view pattern,
                        const engine::Separators& separators) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  axis.setStartValue(axis.min());
  const engine::AxisScale scale = engine::AxisCovering(axis.min(), axis.max());
  const double slack = scale.step * 1e-9;
  QList<double> shown;
  for (double tick : scale.ticks) {
    if (tick < axis.min() - slack || tick > axis.max() + slack) continue;
    axis.append(FromUtf8(engine::FormatNumber(pattern, tick, separators)), tick);
    shown.append(tick);
  }
  return shown;
}

ComparisonPlot::ComparisonPlot(QChart& chart) : chart_(chart), grid_(new PlotGrid(chart)) {
  grid_->hide();
}

void ComparisonPlot::Show(const engine::PlanComparison& comparison,
                          const engine::Separators& separators) {
  fittedAmounts_ = comparison.amountAxis;
  fittedTotals_ = comparison.totalAxis;
  unit_ = comparison.usage.unit;
  typedAmount_ = comparison.usage.amount;
  separators_ = separators;
  if (!HasFigures()) MakeAxesAndLines(comparison);
  amounts_->setTitleText(FromUtf8(kAmountAxisTitle) + QStringLiteral(" (") +
                         FromUtf8(engine::UnitWord(unit_)) + u')');
  FitAll();
  for (std::size_t position = 0; position < planLines_.size(); ++position) {
    QList<QPointF> points;
    for (const engine::ChartPoint& point : comparison.plans[position].line) {
      points.append({point.amount, point.total});
    }
    planLines_[position]->replace(points);
  }
  ShowCrossingPoints(comparison);
}

void ComparisonPlot::ShowProblem(const QString& message) {
  Clear();
  chart_.setTitle(message.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

void ComparisonPlot::FitAll() {
  if (!HasFigures()) return;
  settingRanges_ = true;
  chart_.zoomReset();
  amounts_->setRange(fittedAmounts_.start, fittedAmounts_.end);
  totals_->setRange(fittedTotals_.start, fittedTotals_.end);
  settingRanges_ = false;
  ShowTicksOfRanges();
}

void ComparisonPlot::KeepInsideFit() {
  if (!HasFigures() || settingRanges_) return;
  settingRanges_ = true;
  for (auto [axis, fit] : {std::pair{amounts_, &fittedAmounts_}, {totals_, &fittedTotals_}}) {
    const auto [low, high] = Inside(axis->min(), axis->max(), *fit);
    if (low != axis->min() || high != axis->max()) axis->setRange(low, high);
  }
  settingRanges_ = false;
  ShowTicksOfRanges();
}

void ComparisonPlot::ApplyLook(const ChartLook& look, const QFont& font) {
  ApplyToPlansChart(chart_, *grid_, planLines_, look, font);
  if (marker_ != nullptr) marker_->setPen(QPen(look.mark, 2, Qt::DashLine));
  for (QScatterSeries* point : crossingPoints_) {
    point->setColor(look.background);
    point->setBorderColor(look.mark);
    point->setPen(QPen(look.mark, 2));
    point->setPointLabelsColor(look.text);
    point->setPointLabelsFont(font);
  }
  look_ = look;
  font_ = font;
  KeepEdgeLabelsWhole();
}

void ComparisonPlot::Clear() {
  grid_->hide();
  chart_.setTitle({});
  chart_.removeAllSeries();
  for (QAbstractAxis* axis : chart_.axes()) {
    chart_.removeAxis(axis);
    delete axis;
  }
  amounts_ = totals_ = nullptr;
  planLines_.clear();
  marker_ = nullptr;
  crossingPoints_.clear();
}

// Attaching series sets the axes' ranges: ranges are set by Show once all are made.
void ComparisonPlot::MakeAxesAndLines(const engine::PlanComparison& comparison) {
  settingRanges_ = true;
  chart_.setTitle({});
  amounts_ = NewAxis({});
  totals_ = NewAxis(FromUtf8(kTotalAxisTitle));
  chart_.addAxis(amounts_, Qt::AlignBottom);
  chart_.addAxis(totals_, Qt::AlignLeft);
  grid_->show();
  for (QCategoryAxis* axis : {amounts_, totals_}) {
    axis->setGridLineVisible(false);  // PlotGrid draws the grid and the axes' lines
    axis->setLineVisible(false);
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
  chart_.addSeries(series);
  series->attachAxis(amounts_);
  series->attachAxis(totals_);
}

// One point per crossing, reusing those already drawn.
void ComparisonPlot::ShowCrossingPoints(const engine::PlanComparison& comparison) {
  const std::vector<engine::CrossingMark> marks = engine::CrossingMarks(comparison, separators_);
  while (crossingPoints_.size() > marks.size()) {
    chart_.removeSeries(crossingPoints_.back());
    delete crossingPoints_.back();
    crossingPoints_.pop_back();
  }
  const bool making = crossingPoints_.size() < marks.size();
  while (crossingPoints_.size() < marks.size()) {
    auto* point = new QScatterSeries;
    point->setMarkerSize(kCrossingPointSize);
    point->setPointLabelsVisible(true);
    AddSeries(point);
    crossingPoints_.push_back(point);
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    crossingPoints_[i]->replace({{marks[i].amount, marks[i].total}});
    crossingPoints_[i]->setPointLabelsFormat(FromUtf8(marks[i].label));  // no "@" tag: as it is
  }
  if (making) ApplyLook(look_, font_);
}

void ComparisonPlot::ShowTicksOfRanges() {
  if (!HasFigures()) return;
  const QList<double> amounts = ShowTicks(*amounts_, engine::AmountPattern(unit_), separators_);
  const QList<double> totals = ShowTicks(*totals_, engine::kWonPattern, separators_);
  grid_->Show(amounts, RangeOf(*amounts_), totals, RangeOf(*totals_));
  marker_->replace({{typedAmount_, totals_->min()}, {typedAmount_, totals_->max()}});
  KeepEdgeLabelsWhole();
}

// Labels stand centred on their ticks: the first and last amount and the top
// total reach past the plot by half their size, so the chart leaves that much room.
void ComparisonPlot::KeepEdgeLabelsWhole() {
  if (!HasFigures()) return;
  const QFontMetrics metrics(amounts_->labelsFont());
  const QStringList labels = amounts_->categoriesLabels();
  const auto halfWidth = [&](int index) {
    return labels.isEmpty() ? 0 : metrics.horizontalAdvance(labels.at(index)) / 2;
  };
  chart_.setMargins(QMargins(halfWidth(0) + kEdgeRoom, metrics.height() / 2 + kEdgeRoom,
                             halfWidth(static_cast<int>(labels.size()) - 1) + kEdgeRoom,
                             kEdgeRoom));
}

}  // namespace ui
