/*
 * Draws a plan comparison as a chart and redraws it cheaply as the figures change. The first Show
 * after construction or a Clear builds the axes, plan lines and marker; later ones only replace
 * their points and ranges. A null amounts_ means nothing has been built, and the tick, margin and
 * fitting code returns early on it. Range changes, whether from fitting or from zooming, end in
 * ShowTicksOfRanges, which relabels both axes, stretches the marker and resizes the margins. Hover
 * tips read the stored comparison, so it has to be in place before anything is drawn.
 */
#include "ui/comparison/comparison_chart.h"

#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/chart_marks.h"
#include "engine/plan_chart.h"
#include "engine/texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

constexpr qreal kCrossingPointSize = 9;
constexpr int kEdgeRoom = 6;

QCategoryAxis* NewAxis(const QString& title) {
  auto* axis = new QCategoryAxis;
  // Puts each label at its category's end value instead of midway through the category, so a
  // category can serve as a tick.
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  return axis;
}

// Round ticks over the axis's range, labelled as the program writes such figures.
void ShowTicks(QCategoryAxis& axis, std::string_view pattern,
               const engine::Separators& separators) {
  // The old labels have to go first: a category axis refuses a label it already holds, or an end
  // value not above the last one.
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  axis.setStartValue(axis.min());
  const engine::AxisScale scale = engine::AxisCovering(axis.min(), axis.max());
  // A billionth of a step absorbs floating-point error, so a tick meant to sit on the edge of the
  // range isn't dropped. With a step of 100, a tick may overshoot by 0.0000001.
  const double slack = scale.step * 1e-9;
  for (double tick : scale.ticks) {
    if (tick < axis.min() - slack || tick > axis.max() + slack) continue;
    axis.append(FromUtf8(engine::FormatNumber(pattern, tick, separators)), tick);
  }
}

void ShowTip(const std::string& text, QWidget* over) {
  QToolTip::showText(QCursor::pos(), FromUtf8(text), over);
}

}  // namespace

ComparisonChart::ComparisonChart(QWidget* parent)
    : QWidget(parent),
      chart_(new QChart),
      view_(new ZoomableChartView(chart_, this, [this] { FitAll(); })),
      legend_(new PlanLegend(this)) {
  chart_->legend()->hide();  // the legend of our own reads whole and wraps
  chart_->setBackgroundRoundness(0);
  chart_->setDropShadowEnabled(false);
  chart_->setPlotAreaBackgroundVisible(false);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setAccessibleName(FromUtf8(kChartName));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  layout->addWidget(legend_);
  ApplyLook();
}

// The axes and lines are made once and then given new figures: a keystroke
// redoes them within a frame.
void ComparisonChart::Show(const engine::PlanComparison& comparison,
                           const engine::Separators& separators) {
  // Stored before anything else, since the building, fitting and hover code below reads the
  // members, not the arguments.
  comparison_ = comparison;
  separators_ = separators;
  const bool made = amounts_ != nullptr;
  if (!made) MakeAxesAndLines();
  const QString unitWord = FromUtf8(engine::UnitWord(comparison.usage.unit));
  amounts_->setTitleText(FromUtf8(kAmountAxisTitle) + QStringLiteral(" (") + unitWord + u')');
  FitAll();
  // Lines are matched to plans by position, so until Clear each new comparison needs at least as
  // many plans as there are lines.
  for (std::size_t position = 0; position < planLines_.size(); ++position) {
    QList<QPointF> points;
    for (const engine::ChartPoint& point : comparison_.plans[position].line) {
      points.append({point.amount, point.total});
    }
    // Replaces all the points in one go, so the chart is told of one change instead of one for
    // each point.
    planLines_[position]->replace(points);
  }
  const bool marksMade = ShowCrossingMarks();
  // Styling is needed only for newly made items; those kept from the last call still have their
  // pens and fonts.
  if (!made || marksMade) ApplyLook();
  view_->setAccessibleDescription(FromUtf8(comparison.chartDescription));
}

void ComparisonChart::ShowProblem(const QString& message) {
  Clear();
  // Escaping comes before the line breaks are put in; the other way round, the <br> tags would be
  // escaped too and shown as text.
  chart_->setTitle(message.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
  legend_->hide();
  view_->setAccessibleDescription(message);
}

void ComparisonChart::FitAll() {
  if (amounts_ == nullptr) return;
  // The reset and the two setRange calls can each report a range change. The flag holds back the
  // relabelling until both axes are final, and it is then done once. The reset comes first because
  // it restores the ranges from before the zoom, which would otherwise overwrite the fitted ones.
  fitting_ = true;
  chart_->zoomReset();
  amounts_->setRange(comparison_.amountAxis.start, comparison_.amountAxis.end);
  totals_->setRange(comparison_.totalAxis.start, comparison_.totalAxis.end);
  fitting_ = false;
  ShowTicksOfRanges();
}

void ComparisonChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    ApplyLook();
  }
}

void ComparisonChart::Clear() {
  chart_->setTitle({});
  // Deletes the series as well, so the pointers to them are only dropped below. An axis taken off
  // the chart passes to the caller instead, hence the delete in the loop.
  chart_->removeAllSeries();
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
  amounts_ = totals_ = nullptr;
  planLines_.clear();
  marker_ = nullptr;
  crossingMarks_.clear();
}

void ComparisonChart::AddSeries(QAbstractSeries* series) {
  chart_->addSeries(series);
  // An axis can be attached only once both it and the series belong to the chart, so addSeries
  // goes first and the axes must already have been added.
  series->attachAxis(amounts_);
  series->attachAxis(totals_);
}

void ComparisonChart::MakeAxesAndLines() {
  chart_->setTitle({});
  legend_->show();
  amounts_ = NewAxis({});
  totals_ = NewAxis(FromUtf8(kTotalAxisTitle));
  chart_->addAxis(amounts_, Qt::AlignBottom);
  chart_->addAxis(totals_, Qt::AlignLeft);
  for (QCategoryAxis* axis : {amounts_, totals_}) {
    connect(axis, &QValueAxis::rangeChanged, this, [this] {
      if (!fitting_) ShowTicksOfRanges();
    });
  }
  AddPlanLines();
  AddTypedAmountMarker();
}

void ComparisonChart::AddPlanLines() {
  QStringList names;
  for (const engine::ComparedPlan& plan : comparison_.plans) names << FromUtf8(plan.name);
  legend_->SetEntries(names, [this](int position, bool shown) {
    // The legend keeps this callback after Clear has emptied the lines, so the position is checked
    // first.
    if (position < static_cast<int>(planLines_.size())) planLines_[position]->setVisible(shown);
  });
  for (std::size_t position = 0; position < comparison_.plans.size(); ++position) {
    auto* line = new QLineSeries;
    line->setName(names[static_cast<int>(position)]);
    AddSeries(line);
    line->setVisible(legend_->Shown(static_cast<int>(position)));
    // Captures the position, not the plan: the tip is worked out from the comparison current at
    // the time of hovering.
    connect(line, &QLineSeries::hovered, this, [this, position](const QPointF& at, bool entered) {
      if (!entered) return QToolTip::hideText();
      ShowTip(engine::LineTip(comparison_.plans[position], comparison_.usage, at.x(), separators_),
              view_);
    });
    planLines_.push_back(line);
  }
}

// Drawn, but not a plan of the legend; it spans the total axis as zoomed.
void ComparisonChart::AddTypedAmountMarker() {
  marker_ = new QLineSeries;
  AddSeries(marker_);
  connect(marker_, &QLineSeries::hovered, this, [this](const QPointF&, bool entered) {
    if (!entered) return QToolTip::hideText();
    ShowTip(engine::TypedAmountTip(comparison_, separators_), view_);
  });
}

// One point per crossing, reusing those already drawn; true when it made new ones.
bool ComparisonChart::ShowCrossingMarks() {
  const std::vector<engine::CrossingMark> marks = engine::CrossingMarks(comparison_, separators_);
  // Surplus points go from the back: with three drawn and one needed, two are removed and the
  // first is moved. removeSeries gives up ownership, so each is deleted here.
  while (crossingMarks_.size() > marks.size()) {
    chart_->removeSeries(crossingMarks_.back());
    delete crossingMarks_.back();
    crossingMarks_.pop_back();
  }
  const bool making = crossingMarks_.size() < marks.size();
  while (crossingMarks_.size() < marks.size()) {
    auto* point = new QScatterSeries;
    point->setMarkerSize(kCrossingPointSize);
    point->setPointLabelsVisible(true);
    AddSeries(point);
    crossingMarks_.push_back(point);
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    crossingMarks_[i]->replace({{marks[i].amount, marks[i].total}});
    crossingMarks_[i]->setPointLabelsFormat(FromUtf8(marks[i].label));  // no "@" tag: as it is
  }
  return making;
}

void ComparisonChart::ShowTicksOfRanges() {
  if (amounts_ == nullptr) return;
  ShowTicks(*amounts_, engine::AmountPattern(comparison_.usage.unit), separators_);
  ShowTicks(*totals_, engine::kWonPattern, separators_);
  if (marker_ != nullptr) {
    // Two points make an upright line over the visible totals: for an amount of 5 and totals from
    // 0 to 30000, it runs from (5, 0) to (5, 30000).
    marker_->replace(
        {{comparison_.usage.amount, totals_->min()}, {comparison_.usage.amount, totals_->max()}});
  }
  KeepEdgeLabelsWhole();
}

// Labels stand centred on their ticks: the first and last amount and the top
// total reach past the plot by half their size, so the chart leaves that much room.
void ComparisonChart::KeepEdgeLabelsWhole() {
  if (amounts_ == nullptr) return;
  const QFontMetrics metrics(amounts_->labelsFont());
  const QStringList labels = amounts_->categoriesLabels();
  const auto halfWidth = [&](int index) {
    // The empty check also covers the last index, which is -1 when there are no labels.
    return labels.isEmpty() ? 0 : metrics.horizontalAdvance(labels.at(index)) / 2;
  };
  // Left, top, right, bottom. With a first label 20 wide, a last one 41 wide and a font 15 high,
  // the margins are 16, 13, 26 and 6.
  chart_->setMargins(QMargins(halfWidth(0) + kEdgeRoom, metrics.height() / 2 + kEdgeRoom,
                              halfWidth(static_cast<int>(labels.size()) - 1) + kEdgeRoom,
                              kEdgeRoom));
}

// Also runs from the constructor, when there are no axes or series yet and only the backgrounds
// and title take effect.
void ComparisonChart::ApplyLook() {
  const ChartLook look = LookFor(palette());
  chart_->setBackgroundBrush(look.background);
  chart_->setBackgroundPen(Qt::NoPen);
  view_->setBackgroundBrush(look.background);
  chart_->setTitleBrush(look.text);
  chart_->setTitleFont(font());
  for (QAbstractAxis* axis : chart_->axes()) {
    axis->setLabelsBrush(look.text);
    axis->setLabelsFont(font());
    axis->setTitleBrush(look.text);
    axis->setTitleFont(font());
    axis->setLinePenColor(look.text);
    axis->setGridLineColor(look.grid);
    axis->setShadesVisible(false);
  }
  std::vector<QPen> pens;
  for (std::size_t position = 0; position < planLines_.size(); ++position) {
    pens.push_back(PlanPen(position, look));
    planLines_[position]->setPen(pens.back());
  }
  legend_->SetPens(pens);
  if (marker_ != nullptr) marker_->setPen(QPen(look.mark, 2, Qt::DashLine));
  for (QScatterSeries* point : crossingMarks_) {
    // Filled with the background colour, so the point looks like a ring.
    point->setColor(look.background);
    point->setBorderColor(look.mark);
    point->setPen(QPen(look.mark, 2));
    point->setPointLabelsColor(look.text);
    point->setPointLabelsFont(font());
  }
  // The margins depend on the label font, which may just have changed.
  KeepEdgeLabelsWhole();
}

}  // namespace ui
