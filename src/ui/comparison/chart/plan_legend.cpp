// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/chart/plan_legend.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace ui {
namespace {

QIcon Swatch(const QPen& pen, QSize size, qreal scale) {
  // The pixmap is sized in device pixels and drawn on in logical ones: 32 by 10 at a scale of 2 is
  // 64 by 20 pixels, so the dash stays sharp on a dense screen.
  QPixmap pixmap(size * scale);
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawLineSwatch(painter, QRectF(QPointF(0, 0), size), pen);
  return QIcon(pixmap);
}

}  // namespace

void DrawLineSwatch(QPainter& painter, const QRectF& box, const QPen& pen) {
  painter.save();
  painter.setPen(pen);
  const qreal middle = box.center().y();
  painter.drawLine(QPointF(box.left(), middle), QPointF(box.right(), middle));
  painter.restore();
}

PlanLegend::PlanLegend(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
  grid_->setContentsMargins(0, 0, 0, 0);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void PlanLegend::SetEntries(const QStringList& names, std::function<void(int, bool)> toggled) {
  // With the same number of names the boxes are only relabelled: they keep their ticks and the
  // `toggled` they were first given, and the one passed now is dropped.
  if (static_cast<int>(entries_.size()) == names.size()) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      entries_[i]->setText(names[static_cast<int>(i)]);
    }
    return;
  }
  qDeleteAll(entries_);
  entries_.clear();
  for (const QString& name : names) {
    auto* entry = new QCheckBox(name, this);
    // Ticked before connecting, so that filling the legend does not call `toggled`.
    entry->setChecked(true);
    const int position = static_cast<int>(entries_.size());
    connect(entry, &QCheckBox::toggled, this,
            [toggled, position](bool shown) { toggled(position, shown); });
    entries_.push_back(entry);
  }
  // Reflow() never settles on fewer than one column, so 0 makes it place the new entries even if
  // the column count is as before.
  columns_ = 0;
  Reflow();
}

void PlanLegend::SetPens(const std::vector<QPen>& pens) {
  const QSize swatch(fontMetrics().height() * 2, fontMetrics().height() / 2 + 2);
  // Stops at the shorter of the two lists; entries without a pen keep the swatch they had.
  for (std::size_t i = 0; i < entries_.size() && i < pens.size(); ++i) {
    entries_[i]->setIconSize(swatch);
    entries_[i]->setIcon(Swatch(pens[i], swatch, devicePixelRatioF()));
  }
}

void PlanLegend::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Reflow();
}

// The height is that of the rows as now wrapped, so it changes with the column count.
QSize PlanLegend::minimumSizeHint() const { return {WidestEntry(), grid_->minimumSize().height()}; }

int PlanLegend::WidestEntry() const {
  // Starts at 1 so that Reflow() never divides by zero when there are no entries.
  int widest = 1;
  for (const QCheckBox* entry : entries_) widest = std::max(widest, entry->sizeHint().width());
  return widest;
}

// As many columns as the widest entry allows.
void PlanLegend::Reflow() {
  const int widest = WidestEntry();
  const int spacing = std::max(grid_->horizontalSpacing(), 0);
  // n columns need n widths but only n - 1 gaps, so one gap is added to the width: 500 px with
  // entries of 120 and gaps of 6 gives 506 / 126, or 4 columns. The upper bound is kept at 1 or
  // more, since clamp() needs its bounds in order.
  const int fitting = std::clamp((width() + spacing) / (widest + spacing), 1,
                                 std::max(1, static_cast<int>(entries_.size())));
  // Most resizes leave the count alone, and the layout is then not touched.
  if (fitting == columns_) return;
  columns_ = fitting;
  for (QCheckBox* entry : entries_) grid_->removeWidget(entry);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const int position = static_cast<int>(i);
    // Filled row by row: with 4 columns, the entry at position 5 goes to row 1, column 1.
    grid_->addWidget(entries_[i], position / columns_, position % columns_);
  }
}

}  // namespace ui
