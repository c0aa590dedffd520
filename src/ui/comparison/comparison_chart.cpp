#include "ui/comparison/comparison_chart.h"

#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <iterator>

#include "engine/texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// One colour per plan, told apart with the common forms of colour blindness
// too; the mixed plans' lines are dashed.
constexpr QRgb kPlanColours[] = {0x0072B2, 0xE69F00, 0x009E73, 0xD55E00, 0xCC79A7, 0x56B4E9};

QPen PlanPen(const engine::ComparedPlan& plan, std::size_t position) {
  QPen pen(QColor(kPlanColours[position % std::size(kPlanColours)]), 2);
  if (plan.group == engine::PlanGroup::DataAndVoice) pen.setStyle(Qt::DashLine);
  return pen;
}

// The engine's axis, its labels rendered as the program renders amounts.
QCategoryAxis* ScaledAxis(const engine::AxisScale& scale, std::string_view pattern,
                          const QString& title, const engine::Separators& separators) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  for (double value : scale.ticks) {
    axis->append(FromUtf8(engine::FormatNumber(pattern, value, separators)), value);
  }
  axis->setRange(scale.start, scale.end);
  return axis;
}

}  // namespace

void ClearTotals(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
}

void ShowTotals(QChart& chart, const engine::PlanComparison& comparison,
                const engine::Separators& separators) {
  ClearTotals(chart);
  const engine::DataUnit unit = comparison.usage.unit;
  const QString unitWord = FromUtf8(engine::UnitWord(unit));
  QCategoryAxis* amounts =
      ScaledAxis(comparison.amountAxis, engine::AmountPattern(unit),
                 FromUtf8(kAmountAxisTitle) + QStringLiteral(" (") + unitWord + u')', separators);
  QCategoryAxis* totals =
      ScaledAxis(comparison.totalAxis, engine::kWonPattern, FromUtf8(kTotalAxisTitle), separators);
  chart.addAxis(amounts, Qt::AlignBottom);
  chart.addAxis(totals, Qt::AlignLeft);

  auto attach = [&](QLineSeries* series) {
    chart.addSeries(series);
    series->attachAxis(amounts);
    series->attachAxis(totals);
  };
  for (std::size_t position = 0; position < comparison.plans.size(); ++position) {
    const engine::ComparedPlan& plan = comparison.plans[position];
    auto* line = new QLineSeries;
    line->setName(FromUtf8(plan.name));
    line->setPen(PlanPen(plan, position));
    for (const engine::ChartPoint& point : plan.line) line->append(point.amount, point.total);
    attach(line);
  }
  // The marker at the amount typed: drawn, but not a plan of the legend.
  auto* marker = new QLineSeries;
  marker->append(comparison.usage.amount, totals->min());
  marker->append(comparison.usage.amount, totals->max());
  marker->setPen(QPen(chart.palette().color(QPalette::WindowText), 1, Qt::DashLine));
  attach(marker);
  for (QLegendMarker* legend : chart.legend()->markers(marker)) legend->setVisible(false);
}

}  // namespace ui
