#include "ui/comparison/zoomable_chart_view.h"

#include <QWheelEvent>
#include <cmath>

namespace ui {
namespace {

// Each notch of the wheel shows this share of the plot's width and height.
constexpr double kNotchZoom = 0.8;

}  // namespace

ZoomableChartView::ZoomableChartView(QChart* chart, QWidget* parent, std::function<void()> fitAll)
    : QChartView(chart, parent), fitAll_(std::move(fitAll)) {
  setRubberBand(QChartView::RectangleRubberBand);
}

// The value under the pointer stays under it.
void ZoomableChartView::wheelEvent(QWheelEvent* event) {
  const QRectF plot = chart()->plotArea();
  const QPointF pointer = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  if (event->angleDelta().y() == 0 || !plot.contains(pointer)) {
    QChartView::wheelEvent(event);
    return;
  }
  const double factor = std::pow(kNotchZoom, event->angleDelta().y() / 120.0);
  const QPointF topLeft = pointer - (pointer - plot.topLeft()) * factor;
  chart()->zoomIn(QRectF(topLeft, plot.size() * factor));
  event->accept();
}

void ZoomableChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  fitAll_();
  event->accept();
}

}  // namespace ui
