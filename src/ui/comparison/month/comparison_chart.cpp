// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/comparison_chart.h"

#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include "engine/comparison/chart_marks.h"
#include "engine/fee/rate_plan.h"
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
    : QWidget(parent),
      model_(model),
      chart_(new QChart),
      view_(new ZoomableChartView(chart_, this, [this] { FitAll(); })),
      legend_(new PlanLegend(this)),
      plot_(*chart_) {
  chart_->legend()->hide();  // the legend of our own reads whole and wraps
  chart_->setBackgroundRoundness(0);
  chart_->setDropShadowEnabled(false);
  chart_->setPlotAreaBackgroundVisible(false);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setAccessibleName(FromUtf8(kChartName));
  // Room for the axes' labels and titles and a few ticks each, none cut.
  const int line = fontMetrics().lineSpacing();
  view_->setMinimumSize(line * 26, line * 10);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  layout->addWidget(legend_);
  // The legend names the plans in the comparison's order, the list's.
  QStringList names;
  for (const engine::PlanRow& row : engine::PlanTable) {
    if (row.IsPlan()) names << FromUtf8(row.Name());
  }
  legend_->SetEntries(names, [this](int position, bool shown) {
    Guard([&] {
      const std::vector<QLineSeries*>& lines = plot_.PlanLines();
      if (position < static_cast<int>(lines.size())) {
        lines[static_cast<std::size_t>(position)]->setVisible(shown);
      }
    });
  });
  ApplyLook();
  connect(&model_, &QAbstractItemModel::modelReset, this, Guarded([this] { Redraw(); }));
  connect(&model_, &QAbstractItemModel::dataChanged, this, Guarded([this] { Redraw(); }));
}

void ComparisonChart::FitAll() { plot_.FitAll(); }

void ComparisonChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    ApplyLook();
  }
}

void ComparisonChart::Redraw() {
  const engine::PlanComparison& comparison = model_.Comparison();
  if (!comparison.problem.empty()) {
    const QString message = FromUtf8(comparison.problem);
    plot_.ShowProblem(message);
    legend_->hide();
    view_->setAccessibleDescription(message);
    tippedPoints_ = 0;
    return;
  }
  const bool made = plot_.HasFigures();
  plot_.Show(comparison, model_.Separators());
  if (!made) MadeLines();
  TipCrossingPoints();
  view_->setAccessibleDescription(FromUtf8(comparison.chartDescription));
}

// New lines: shown as the legend says, each with its tip.
void ComparisonChart::MadeLines() {
  const std::vector<QLineSeries*>& lines = plot_.PlanLines();
  legend_->show();
  for (std::size_t position = 0; position < lines.size(); ++position) {
    lines[position]->setVisible(legend_->Shown(static_cast<int>(position)));
    connect(lines[position], &QLineSeries::hovered, this,
            [this, position](const QPointF& at, bool entered) {
              Guard([&] {
                Tip(entered,
                    engine::LineTip(model_.Comparison(), position, at.x(), model_.Separators()),
                    view_);
              });
            });
  }
  connect(plot_.TypedAmountLine(), &QLineSeries::hovered, this,
          [this](const QPointF&, bool entered) {
            Guard([&] {
              Tip(entered, engine::TypedAmountTip(model_.Comparison(), model_.Separators()), view_);
            });
          });
  ApplyLook();
}

// Each crossing point tells what changes there; points are made as crossings appear.
void ComparisonChart::TipCrossingPoints() {
  const std::vector<QScatterSeries*>& points = plot_.CrossingPoints();
  tippedPoints_ = std::min(tippedPoints_, points.size());
  for (; tippedPoints_ < points.size(); ++tippedPoints_) {
    const std::size_t index = tippedPoints_;
    connect(points[index], &QScatterSeries::hovered, this,
            [this, index](const QPointF&, bool entered) {
              Guard([&] {
                const std::vector<engine::CrossingMark> marks =
                    engine::CrossingMarks(model_.Comparison(), model_.Separators());
                if (index < marks.size()) Tip(entered, marks[index].tip, view_);
              });
            });
  }
}

void ComparisonChart::ApplyLook() {
  const ChartLook look = LookFor(palette());
  view_->setBackgroundBrush(look.background);
  plot_.ApplyLook(look, font());
  std::vector<QPen> pens;
  for (std::size_t position = 0; position < plot_.PlanLines().size(); ++position) {
    pens.push_back(PlanPen(position, look));
  }
  legend_->SetPens(pens);
}

}  // namespace ui
