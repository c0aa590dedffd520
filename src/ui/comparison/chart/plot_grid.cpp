// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/chart/plot_grid.h"

#include <QPainter>
#include <cmath>

namespace ui {
namespace {

// boundingRect() grows by this too, so longer ticks still fall within the area repainted.
constexpr qreal kTickLength = 4;
// Under the plans' lines and points, as Qt Charts places its own grid.
constexpr qreal kGridZValue = 2;

// Where `value` of `range` falls along [from, to]; a centre of a whole pixel.
qreal Place(double value, QPointF range, qreal from, qreal to) {
  const double span = range.y() - range.x();
  // 5 in a range of 0 to 10 along 100 to 300 lands on 200, returned as 200.5. A range with no
  // width puts everything at `from` instead of dividing by zero.
  const qreal at = span > 0 ? from + (to - from) * (value - range.x()) / span : from;
  return std::floor(at) + 0.5;
}

}  // namespace

// As a child item of the chart, the grid is deleted with it. The chart is also the connection's
// context, since a QGraphicsItem is no QObject.
PlotGrid::PlotGrid(QChart& chart) : QGraphicsItem(&chart), chart_(chart) {
  setZValue(kGridZValue);
  QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [this] {
    // boundingRect() follows the plot area, so the scene has to be told that the item's extent
    // changes.
    prepareGeometryChange();
    update();
  });
}

// A range holds its low end in x and its high end in y. Values are kept, not pixels, so paint()
// can place them afresh after a resize without another Show().
void PlotGrid::Show(const QList<double>& amounts, QPointF amountRange, const QList<double>& totals,
                    QPointF totalRange) {
  amounts_ = amounts;
  totals_ = totals;
  amountRange_ = amountRange;
  totalRange_ = totalRange;
  update();
}

void PlotGrid::SetColours(const QColor& grid, const QColor& axis) {
  grid_ = grid;
  axis_ = axis;
  update();
}

QRectF PlotGrid::boundingRect() const {
  // Ticks stick out to the left and below only; the one pixel more on each side covers the width
  // of the lines.
  return chart_.plotArea().adjusted(-kTickLength - 1, -1, 1, kTickLength + 1);
}

void PlotGrid::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF plot = chart_.plotArea();
  if (plot.isEmpty()) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  const qreal left = std::floor(plot.left()) + 0.5, right = std::floor(plot.right()) + 0.5;
  const qreal top = std::floor(plot.top()) + 0.5, bottom = std::floor(plot.bottom()) + 0.5;
  QList<QLineF> grid, ticks;
  for (double amount : amounts_) {
    const qreal x = Place(amount, amountRange_, plot.left(), plot.right());
    grid.append({x, top, x, bottom});
    ticks.append({x, bottom, x, bottom + kTickLength});
  }
  for (double total : totals_) {
    // From bottom to top, as y grows downwards: 25000 of 0 to 100000, with the bottom at 400 and
    // the top at 0, lands on 300.5.
    const qreal y = Place(total, totalRange_, plot.bottom(), plot.top());
    grid.append({left, y, right, y});
    ticks.append({left - kTickLength, y, left, y});
  }
  painter->setPen(QPen(grid_, 1));
  painter->drawLines(grid);
  // Drawn after the grid, so that the axis lines cover grid lines falling on the left and bottom
  // edges.
  painter->setPen(QPen(axis_, 1));
  painter->drawLines(ticks);
  painter->drawLine(QLineF(left, top, left, bottom));
  painter->drawLine(QLineF(left, bottom, right, bottom));
  painter->restore();
}

}  // namespace ui
