// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/chart/zoomable_chart_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace ui {
namespace {

// Each notch of the wheel, or each + or -, shows this share of the plot's width and height.
constexpr double kNotchZoom = 0.8;
// A wheel reports its turn in eighths of a degree, 15 degrees a notch.
constexpr double kEighthsPerNotch = 120;
// Each arrow moves the view by this share of the plot.
constexpr double kArrowStep = 0.1;

}  // namespace

ZoomableChartView::ZoomableChartView(QChart* chart, QWidget* parent, std::function<void()> fitAll)
    : QChartView(chart, parent), fitAll_(std::move(fitAll)) {
  setRubberBand(QChartView::RectangleRubberBand);
  setFocusPolicy(Qt::StrongFocus);
}

void ZoomableChartView::ZoomAbout(QPointF about, double share) {
  const QRectF plot = chart()->plotArea();
  const QPointF topLeft = about - (about - plot.topLeft()) * share;
  chart()->zoomIn(QRectF(topLeft, plot.size() * share));
}

// The value under the pointer stays under it.
void ZoomableChartView::wheelEvent(QWheelEvent* event) {
  const QPointF pointer = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  if (event->angleDelta().y() == 0 || !chart()->plotArea().contains(pointer)) {
    QChartView::wheelEvent(event);
    return;
  }
  ZoomAbout(pointer, std::pow(kNotchZoom, event->angleDelta().y() / kEighthsPerNotch));
  event->accept();
}

void ZoomableChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  fitAll_();
  event->accept();
}

void ZoomableChartView::keyPressEvent(QKeyEvent* event) {
  const QRectF plot = chart()->plotArea();
  const double dx = plot.width() * kArrowStep, dy = plot.height() * kArrowStep;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomAbout(plot.center(), kNotchZoom); break;
    case Qt::Key_Minus: ZoomAbout(plot.center(), 1 / kNotchZoom); break;
    case Qt::Key_Left: chart()->scroll(-dx, 0); break;
    case Qt::Key_Right: chart()->scroll(dx, 0); break;
    case Qt::Key_Up: chart()->scroll(0, dy); break;
    case Qt::Key_Down: chart()->scroll(0, -dy); break;
    case Qt::Key_Home: fitAll_(); break;
    default: QChartView::keyPressEvent(event); return;
  }
  event->accept();
}

void ZoomableChartView::focusInEvent(QFocusEvent* event) {
  QChartView::focusInEvent(event);
  viewport()->update();
}

void ZoomableChartView::focusOutEvent(QFocusEvent* event) {
  QChartView::focusOutEvent(event);
  viewport()->update();
}

// A frame in the selection colour just inside the view while it has the
// focus: a style's dotted focus line is too faint around a whole chart.
void ZoomableChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (!hasFocus()) return;
  painter->save();
  painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(mapToScene(viewport()->rect().adjusted(1, 1, -1, -1)).boundingRect());
  painter->restore();
}

}  // namespace ui
