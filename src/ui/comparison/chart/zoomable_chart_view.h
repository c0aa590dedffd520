// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart view the user zooms: drag a rectangle over the plot, or turn the
// wheel about the pointer; a double-click asks for the fitted axes again.
// By keyboard, once Tab has brought it the focus (drawn as a frame): + and -
// zoom about the middle, the arrows move the view, Home fits it again.
#include <QChartView>
#include <functional>

namespace ui {

class ZoomableChartView : public QChartView {
 public:
  ZoomableChartView(QChart* chart, QWidget* parent, std::function<void()> fitAll);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;

 private:
  // Shows `share` of the plot's width and height, keeping `about` in place.
  void ZoomAbout(QPointF about, double share);

  std::function<void()> fitAll_;
};

}  // namespace ui
