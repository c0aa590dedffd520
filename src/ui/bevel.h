#pragma once
// An etched line along one edge of its rectangle: a divider.
#include <QWidget>

#include "ui/control_table.h"

namespace ui {

class Bevel : public QWidget {
 public:
  Bevel(BevelEdge edge, QWidget* parent) : QWidget(parent), edge_(edge) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BevelEdge edge_;
};

}  // namespace ui
