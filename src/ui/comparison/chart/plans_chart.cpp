// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/chart/plans_chart.h"

#include <QEvent>
#include <QVBoxLayout>

#include "engine/fee/rate_plan.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {

PlansChart::PlansChart(QWidget* parent) : QWidget(parent), chart_(new QChart) {
  chart_->legend()->hide();
  chart_->setBackgroundRoundness(0);
  chart_->setDropShadowEnabled(false);
  chart_->setPlotAreaBackgroundVisible(false);
}

// To be called once by the derived chart, before anything else here, as the other methods use the
// view, plot and legend set in it. `plot` is kept by pointer and must outlive its use here. The
// legend is named before ApplyLook(), which gives pens to entries that already exist.
void PlansChart::SetUp(QChartView* view, PlansPlot& plot, std::string_view accessibleName,
                       QSize linesOfRoom) {
  view_ = view;
  plansPlot_ = &plot;
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setAccessibleName(FromUtf8(accessibleName));
  const int line = fontMetrics().lineSpacing();
  view_->setMinimumSize(line * linesOfRoom.width(), line * linesOfRoom.height());
  legend_ = new PlanLegend(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_, 1);
  layout->addWidget(legend_);
  QStringList names;
  for (const engine::PlanRow& row : engine::PlanTable) {
    // Rows that are no plan are skipped, so a legend position counts plans, not table rows.
    if (row.IsPlan()) names << FromUtf8(row.Name());
  }
  NamePlans(names);
  ApplyLook();
}

void PlansChart::NamePlans(const QStringList& names) {
  legend_->SetEntries(names, Guarded([this](int position, bool shown) {
                        // The lines are asked for at each toggle, not captured, as the plot may
                        // have made new ones since. When it has fewer lines than the legend has
                        // entries, the box just keeps its state for ShowLinesAsLegendSays() to
                        // apply later.
                        const std::vector<QLineSeries*>& lines = plansPlot_->PlanLines();
                        if (position < static_cast<int>(lines.size())) {
                          lines[static_cast<std::size_t>(position)]->setVisible(shown);
                        }
                      }));
}

void PlansChart::ShowLinesAsLegendSays() {
  const std::vector<QLineSeries*>& lines = plansPlot_->PlanLines();
  // Shown() does not check its position, so the legend must have an entry for every line:
  // NamePlans() comes before this when the number of plans grows.
  for (std::size_t position = 0; position < lines.size(); ++position) {
    lines[position]->setVisible(legend_->Shown(static_cast<int>(position)));
  }
}

void PlansChart::ApplyLook() {
  const ChartLook look = LookFor(palette());
  view_->setBackgroundBrush(look.background);
  plansPlot_->ApplyLook(look, font());
  std::vector<QPen> pens;
  for (std::size_t position = 0; position < plansPlot_->PlanLines().size(); ++position) {
    // The same position and look give the same pen as in ApplyToPlansChart(), which keeps swatch
    // and line alike.
    pens.push_back(PlanPen(position, look));
  }
  legend_->SetPens(pens);
}

void PlansChart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Change events can arrive before SetUp(), when there is no view, plot or legend for ApplyLook()
  // to use.
  if (view_ != nullptr &&
      (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)) {
    ApplyLook();
  }
}

}  // namespace ui
