// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/contrast.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// sRGB's transfer function undone (IEC 61966-2-1), as WCAG's relative
// luminance takes it.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// A grey has hue -1, which fromHsl accepts, so it stays grey.
QColor WithLightness(const QColor& colour, int lightness) {
  return QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), lightness);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  // The braced list makes minmax return copies; with two plain arguments it would return
  // references to temporaries already gone.
  const auto [darker, lighter] = std::minmax({RelativeLuminance(first), RelativeLuminance(second)});
  return (lighter + 0.05) / (darker + 0.05);
}

QColor ContrastingShade(const QColor& colour, const QColor& against, double minimum) {
  if (ContrastRatio(colour, against) >= minimum) return colour;
  const int lightness = colour.lightness();
  // Outwards from the colour's own lightness, one step each way at a time;
  // black or white, at the ends, reach at least 4.58 against anything.
  for (int step = 1; step <= 255; ++step) {
    // From 100 the order is 99, 101, 98, 102: the darker shade wins a tie.
    for (int candidate : {lightness - step, lightness + step}) {
      if (candidate < 0 || candidate > 255) continue;
      const QColor shade = WithLightness(colour, candidate);
      if (ContrastRatio(shade, against) >= minimum) return shade;
    }
  }
  return ContrastRatio(Qt::black, against) >= ContrastRatio(Qt::white, against) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

QColor DimmedShade(const QColor& text, const QColor& backdrop) {
  const QColor halfway((text.red() + backdrop.red()) / 2, (text.green() + backdrop.green()) / 2,
                       (text.blue() + backdrop.blue()) / 2);
  const QColor muted =
      QColor::fromHsl(halfway.hslHue(), halfway.hslSaturation() / 2, halfway.lightness());
  // Text at 21 aims at 6.0, at 5.2 keeps 5.2, and at 3 is raised to 4.7.
  const double least =
      std::clamp(ContrastRatio(text, backdrop), kShadedTextContrast, kDimmedTextContrast);
  return ContrastingShade(muted, backdrop, least);
}

}  // namespace ui
