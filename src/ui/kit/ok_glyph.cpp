// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/ok_glyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ui {

// Strokes a tick through three points on a transparent square; they keep 2.5 from its edges, so
// the pen's 1.25 half-width is not clipped.
QIcon OkGlyph() {
  constexpr int kSize = 16;
  constexpr QRgb kGreen = 0x008000;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  tick.moveTo(2.5, 8.5);
  tick.lineTo(6.5, 12.5);
  tick.lineTo(13.5, 3.5);
  // QColor ignores the alpha bits of a QRgb, so kGreen draws opaque.
  painter.setPen(QPen(QColor(kGreen), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  return QIcon(pixmap);
}

}  // namespace ui
