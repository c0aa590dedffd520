// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's grid, axis lines and tick marks, drawn by one item as crisp
// lines on whole pixels. Qt Charts draws each of them as an antialiased item
// of its own, which came to more of a keystroke's redraw than everything
// else in the window together; its own are hidden.
#include <QChart>
#include <QGraphicsItem>
#include <QList>
#include <QPen>

namespace ui {

class PlotGrid : public QGraphicsItem {
 public:
  // Made a part of `chart`, under its lines; follows its plot area.
  explicit PlotGrid(QChart& chart);

  // Lines across the plot at `amounts` (upright) and `totals` (level), with
  // the axes' ranges they are placed by.
  void Show(const QList<double>& amounts, QPointF amountRange, const QList<double>& totals,
            QPointF totalRange);
  void SetColours(const QColor& grid, const QColor& axis);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QChart& chart_;
  QList<double> amounts_, totals_;
  QPointF amountRange_, totalRange_;  // (least, greatest)
  QColor grid_, axis_;
};

}  // namespace ui
