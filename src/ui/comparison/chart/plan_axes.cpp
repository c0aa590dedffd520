// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/chart/plan_axes.h"

#include "engine/comparison/axis_scale.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Past the labels' own room, so that no label touches the chart's edge.
constexpr int kEdgeRoom = 6;

// Labels sit on their values, not midway between them as a category axis has it by default, so
// each one lines up with the line PlotGrid draws at that tick.
QCategoryAxis* NewAxis(const QString& title) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  axis->setGridLineVisible(false);
  axis->setLineVisible(false);
  return axis;
}

}  // namespace

// The chart owns both axes from addAxis() on. The returned pointers hold until ClearPlot() deletes
// the axes.
PlanAxes AddPlanAxes(QChart& chart, PlotGrid& grid, const QString& acrossTitle) {
  chart.setTitle({});
  const PlanAxes axes{NewAxis(acrossTitle), NewAxis(FromUtf8(kTotalAxisTitle))};
  chart.addAxis(axes.across, Qt::AlignBottom);
  chart.addAxis(axes.totals, Qt::AlignLeft);
  grid.show();
  return axes;
}

void AddOnAxes(QChart& chart, const PlanAxes& axes, QAbstractSeries* series) {
  // The series joins the chart first, since attachAxis() only works between a series and an axis
  // of the same chart.
  chart.addSeries(series);
  series->attachAxis(axes.across);
  series->attachAxis(axes.totals);
}

void ClearPlot(QChart& chart, PlotGrid& grid) {
  grid.hide();
  chart.setTitle({});
  chart.removeAllSeries();
  // axes() returns a list of its own, so taking axes off inside the loop is fine. removeAxis()
  // hands ownership back, hence the delete; removeAllSeries() has already deleted the series.
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
}

void ShowMessageOnPlot(QChart& chart, const QString& message) {
  // Escaped before the breaks go in, as a chart title is read as HTML and the <br> tags would
  // otherwise be escaped too.
  chart.setTitle(message.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

QList<double> ShowTicks(QCategoryAxis& axis, std::string_view pattern,
                        const engine::Separators& separators) {
  // Old labels go first, because append() takes no label twice and only rising values.
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  axis.setStartValue(axis.min());
  const engine::AxisScale scale = engine::AxisCovering(axis.min(), axis.max());
  // A tick at the range's end may miss it by the rounding of the sums.
  const double slack = scale.step * 1e-9;
  QList<double> shown;
  for (double tick : scale.ticks) {
    // With a step of 10000 the slack is 0.00001, so a tick at 50000 stays when the maximum came
    // out as 49999.999999.
    if (tick < axis.min() - slack || tick > axis.max() + slack) continue;
    axis.append(FromUtf8(engine::FormatNumber(pattern, tick, separators)), tick);
    shown.append(tick);
  }
  return shown;
}

QMargins RoomForEdgeLabels(const QFontMetrics& metrics, int firstAcross, int lastAcross) {
  // In the order left, top, right, bottom: widths of 30 and 50 and a font height of 16 give 21,
  // 14, 31 and 6.
  return {firstAcross / 2 + kEdgeRoom, metrics.height() / 2 + kEdgeRoom, lastAcross / 2 + kEdgeRoom,
          kEdgeRoom};
}

}  // namespace ui
