// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where things lie on the comparison's chart and how they are drawn: values
// mapped to the view's viewport, and contrast measured from its pixels.
#include <QChartView>
#include <QImage>
#include <QLineSeries>

#include "ui/kit/contrast.h"

// Where the value `at` of `series` is drawn, in the viewport's coordinates.
inline QPoint OnViewport(QChartView* view, QAbstractSeries* series, QPointF at) {
  const QPointF inChart = view->chart()->mapToPosition(at, series);
  return view->mapFromScene(view->chart()->mapToScene(inChart));
}

inline QImage ViewportShot(QChartView* view) { return view->viewport()->grab().toImage(); }

// The colour a logical point of the viewport is drawn in.
inline QColor DrawnAt(const QImage& shot, QPoint at) {
  return shot.pixelColor((QPointF(at) * shot.devicePixelRatio()).toPoint());
}

// The strongest contrast against `background` within `radius` logical pixels of `at`.
inline double StrongestNear(const QImage& shot, QPoint at, int radius, const QColor& background) {
  double strongest = 1;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      strongest =
          std::max(strongest, ui::ContrastRatio(DrawnAt(shot, at + QPoint(dx, dy)), background));
    }
  }
  return strongest;
}

// The share of the plot's height, along the pixel column at x, drawn at
// least at graphic contrast against `background`: about half for a dashed
// line down the plot that can be seen, next to nothing for one that cannot.
inline double VisibleShareOfColumn(QChartView* view, int x, const QColor& background) {
  const QImage shot = ViewportShot(view);
  const QRectF plot = view->chart()->plotArea();
  const int top = view->mapFromScene(view->chart()->mapToScene(plot.topLeft())).y() + 2;
  const int bottom = view->mapFromScene(view->chart()->mapToScene(plot.bottomLeft())).y() - 2;
  int seen = 0;
  for (int y = top; y <= bottom; ++y) {
    if (StrongestNear(shot, {x, y}, 1, background) >= ui::kGraphicContrast) ++seen;
  }
  return bottom > top ? double(seen) / (bottom - top + 1) : 0;
}
