// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_chart.h"

#include <QEvent>
#include <QToolTip>
#include <QVBoxLayout>

#include "engine/fee/rate_plan.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {

YearChart::YearChart(QWidget* parent, const YearModel& model)
    : QWidget(parent),
      model_(model),
      chart_(new QChart),
      view_(new QChartView(chart_, this)),
      legend_(new PlanLegend(this)),
      plot_(*chart_) {
  chart_->legend()->hide();  // the legend of our own reads whole and wraps
  chart_->setBackgroundRoundness(0);
  chart_->setDropShadowEnabled(false);
  chart_->setPlotAreaBackgroundVisible(false);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setFocusPolicy(Qt::NoFocus);  // nothing to do there by keyboard
  view_->setAccessibleName(FromUtf8(kYearChartName));
  // Room for twelve month labels and the totals' six at most, none cut:
  // Qt Charts cuts a total to "..." when its share of the axis is less than
  // a line and a bit, which at scale 2 a window the screen's height had left.
  const int line = fontMetrics().lineSpacing();
  view_->setMinimumSize(line * 30, line * 16);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  layout->addWidget(legend_);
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
  Redraw();
  connect(&model_, &QAbstractItemModel::dataChanged, this, Guarded([this] { Redraw(); }));
}

void YearChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    ApplyLook();
  }
}

void YearChart::Redraw() {
  const engine::YearComparison& year = model_.Comparison();
  const bool made = plot_.HasFigures();
  plot_.Show(year, model_.Separators());
  legend_->setVisible(plot_.HasFigures());
  // New lines show as the legend says.
  if (!made && plot_.HasFigures()) {
    const std::vector<QLineSeries*>& lines = plot_.PlanLines();
    for (std::size_t position = 0; position < lines.size(); ++position) {
      lines[position]->setVisible(legend_->Shown(static_cast<int>(position)));
    }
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
    connect(each, &QXYSeries::hovered, this, [this, each](const QPointF& point, bool entered) {
      Guard([&] { ShowMonthTip(each, point, entered); });
    });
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

void YearChart::ApplyLook() {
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
