#pragma once
// A chart view the user zooms: drag a rectangle over the plot, or turn the
// wheel about the pointer; a double-click asks for the fitted axes again.
#include <QChartView>
#include <functional>

namespace ui {

class ZoomableChartView : public QChartView {
 public:
  ZoomableChartView(QChart* chart, QWidget* parent, std::function<void()> fitAll);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::function<void()> fitAll_;
};

}  // namespace ui
