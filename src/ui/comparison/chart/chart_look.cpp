// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/chart/chart_look.h"

#include <iterator>

#include "ui/comparison/chart/plot_grid.h"
#include "ui/kit/contrast.h"

namespace ui {
namespace {

// Okabe and Ito's colours without yellow and black: black is the text's,
// and yellow shaded for a light background comes out as the orange.
constexpr QRgb kPlanColours[] = {0xE69F00, 0x56B4E9, 0x009E73, 0x0072B2, 0xD55E00, 0xCC79A7};

// Solid, then dashes that stay apart where two lines lie on top of each other.
const QList<qreal> kPlanDashes[] = {{}, {6, 3}, {1, 2}, {8, 3, 1, 3}, {3, 3}, {6, 2, 1, 2, 1, 2}};

// Lines are drawn anti-aliased; aiming a little past the least keeps their
// strongest pixels past it too.
constexpr double kDrawnGraphicContrast = 3.3;

}  // namespace

ChartLook LookFor(const QPalette& palette) {
  ChartLook look;
  look.background = palette.color(QPalette::Base);
  look.text = ContrastingShade(palette.color(QPalette::Text), look.background, kShadedTextContrast);
  look.grid = palette.color(QPalette::Mid);
  look.mark =
      ContrastingShade(palette.color(QPalette::Text), look.background, kDrawnGraphicContrast);
  return look;
}

QPen PlanPen(std::size_t position, const ChartLook& look) {
  const std::size_t styles = std::size(kPlanColours);
  const std::size_t colour = position % styles;
  const std::size_t dash = (colour + position / styles) % styles;
  QPen pen(ContrastingShade(QColor(kPlanColours[colour]), look.background, kDrawnGraphicContrast),
           kLineWidth);
  if (!kPlanDashes[dash].isEmpty()) {
    pen.setCapStyle(Qt::FlatCap);  // a square cap would fill the gaps of the dots
    pen.setDashPattern(kPlanDashes[dash]);
  }
  return pen;
}

void ApplyToMarks(QScatterSeries& marks, const ChartLook& look) {
  marks.setColor(look.background);
  marks.setBorderColor(look.mark);
  marks.setPen(QPen(look.mark, kLineWidth));
}

void ApplyToPlansChart(QChart& chart, PlotGrid& grid, const std::vector<QLineSeries*>& planLines,
                       const ChartLook& look, const QFont& font) {
  chart.setBackgroundBrush(look.background);
  chart.setBackgroundPen(Qt::NoPen);
  chart.setTitleBrush(look.text);
  chart.setTitleFont(font);
  for (QAbstractAxis* axis : chart.axes()) {
    axis->setLabelsBrush(look.text);
    axis->setLabelsFont(font);
    axis->setTitleBrush(look.text);
    axis->setTitleFont(font);
    axis->setShadesVisible(false);
  }
  grid.SetColours(look.grid, look.text);
  for (std::size_t position = 0; position < planLines.size(); ++position) {
    planLines[position]->setPen(PlanPen(position, look));
  }
}

}  // namespace ui
