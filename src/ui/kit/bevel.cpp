// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/bevel.h"

#include <QPainter>

namespace ui {

// Draws a groove along the top or left edge: a dark line on the outermost pixels and a light one
// just inside, both colours read from the palette at each paint.
void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  if (edge_ == BevelEdge::Top) {
    painter.setPen(shadow);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(light);
    painter.drawLine(0, 1, width() - 1, 1);
  } else {
    painter.setPen(shadow);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(light);
    painter.drawLine(1, 0, 1, height() - 1);
  }
}

}  // namespace ui
