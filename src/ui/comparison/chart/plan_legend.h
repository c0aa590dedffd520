// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's legend: one check box per plan, showing its line's colour and
// dash beside its whole name; unticking it hides the line. The entries wrap
// onto more rows when the window is narrow, so no name is ever cut.
#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <functional>
#include <vector>

namespace ui {

// A piece of a line drawn with `pen` across the middle of `box`, long enough
// to show its dash: a legend's swatch, on screen and on paper.
void DrawLineSwatch(QPainter& painter, const QRectF& box, const QPen& pen);

class PlanLegend : public QWidget {
 public:
  explicit PlanLegend(QWidget* parent);

  // One entry per name, in order, all ticked; `Toggled` gets the entry's position.
  void SetEntries(const QStringList& names, std::function<void(int, bool)> toggled);
  // Each entry's swatch drawn with the pen of its line.
  void SetPens(const std::vector<QPen>& pens);
  // As narrow as one entry: the entries wrap to fit.
  QSize minimumSizeHint() const override;
  bool Shown(int position) const {
    return entries_[static_cast<std::size_t>(position)]->isChecked();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Reflow();
  int WidestEntry() const;

  QGridLayout* grid_;
  std::vector<QCheckBox*> entries_;
  int columns_ = 0;
};

}  // namespace ui
