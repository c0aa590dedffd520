// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/comparison_chart.h"

#include <QCursor>
#include <QToolTip>

#include "engine/comparison/chart_marks.h"
#include "ui/comparison/chart/zoomable_chart_view.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Shows `text` as the tip at the pointer, or hides the tip when the pointer left.
void Tip(bool entered, const std::string& text, QWidget* over) {
  if (!entered) return QToolTip::hideText();
  QToolTip::showText(QCursor::pos(), FromUtf8(text), over);
}

}  // namespace

ComparisonChart::ComparisonChart(QWidget* parent, const ComparisonModel& model)
    : PlansChart(parent), model_(model), plot_(*chart_) {
  // Room for the axes' labels and titles and a few ticks each, none cut.
  SetUp(new ZoomableChartView(chart_, this, [this] { FitAll(); }), plot_, kChartName, {26, 10});
  // The model resets only when the plans themselves change and otherwise reports changed cells, so
  // both signals are needed: with one alone the chart would keep old figures after the other kind
  // of change.
  connect(&model_, &QAbstractItemModel::modelReset, this, Guarded([this] { Redraw(); }));
  connect(&model_, &QAbstractItemModel::dataChanged, this, Guarded([this] { Redraw(); }));
}

void ComparisonChart::FitAll() { plot_.FitAll(); }

void ComparisonChart::Redraw() {
  const engine::PlanComparison& comparison = model_.Comparison();
  if (!comparison.problem.empty()) {
    const QString message = FromUtf8(comparison.problem);
    plot_.ShowProblem(message);
    legend_->hide();
    view_->setAccessibleDescription(message);
    // ShowProblem lets go of the crossing points along with the lines. The count goes back to 0
    // with them, or points made later would pass for connected and have no tip.
    tippedPoints_ = 0;
    return;
  }
  // Asked before Show, which makes any lines that are missing: asked afterwards the answer would
  // be yes, and MadeLines would never connect the new lines' tips.
  const bool made = plot_.HasLinesOf(comparison);
  if (!made) {
    QStringList names;
    for (const engine::ComparedPlan& plan : comparison.plans) names << FromUtf8(plan.name);
    NamePlans(names);
    tippedPoints_ = 0;
  }
  plot_.Show(comparison, model_.Separators());
  if (!made) MadeLines();
  TipCrossingPoints();
  view_->setAccessibleDescription(FromUtf8(comparison.chartDescription));
}

// New lines: shown as the legend says, each with its tip.
void ComparisonChart::MadeLines() {
  const std::vector<QLineSeries*>& lines = plot_.PlanLines();
  legend_->show();
  ShowLinesAsLegendSays();
  for (std::size_t position = 0; position < lines.size(); ++position) {
    // Only the position is captured. The figures are read from the model at the moment of
    // hovering, so one connection serves a line for as long as Show goes on refilling it.
    connect(lines[position], &QLineSeries::hovered, this,
            Guarded([this, position](const QPointF& at, bool entered) {
              Tip(entered,
                  engine::LineTip(model_.Comparison(), position, at.x(), model_.Separators()),
                  view_);
            }));
  }
  connect(plot_.TypedAmountLine(), &QLineSeries::hovered, this,
          Guarded([this](const QPointF&, bool entered) {
            Tip(entered, engine::TypedAmountTip(model_.Comparison(), model_.Separators()), view_);
          }));
  ApplyLook();
}

// Each crossing point tells what changes there; points are made as crossings appear.
void ComparisonChart::TipCrossingPoints() {
  const std::vector<QScatterSeries*>& points = plot_.CrossingPoints();
  // Show drops surplus points from the back, so those left at the front are still connected. With
  // 3 connected and 1 left the count falls to 1; when a second appears, only index 1 is connected,
  // and no point gets its tip twice.
  tippedPoints_ = std::min(tippedPoints_, points.size());
  for (; tippedPoints_ < points.size(); ++tippedPoints_) {
    const std::size_t index = tippedPoints_;
    connect(points[index], &QScatterSeries::hovered, this,
            Guarded([this, index](const QPointF&, bool entered) {
              const std::vector<engine::CrossingMark> marks =
                  engine::CrossingMarks(model_.Comparison(), model_.Separators());
              // The marks are worked out afresh at the hover, so the index is checked against that
              // list and not against the points drawn.
              if (index < marks.size()) Tip(entered, marks[index].tip, view_);
            }));
  }
}

}  // namespace ui
