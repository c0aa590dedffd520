// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/axis_scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

constexpr double kStepsAlong = 5;
// A side this close to a tick, in steps, is on it: in doubles 0.6 / 0.2 is a
// hair below 3. A side less than a step from zero is given the same share of
// its own size, so that one far smaller than the step (1 beside −1e13) still
// gets a tick past it.
constexpr double kOnTick = 1e-9;

// `steps` (a side divided by the step) with the doubles' rounding taken off
// in the direction `towards` (+1 or −1).
double Nudged(double steps, double towards) {
  return steps + towards * kOnTick * std::min(1.0, std::abs(steps));
}

}  // namespace

double RoundFigureAtLeast(double wanted) {
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (factor * power >= wanted) return factor * power;
  }
  return 10 * power;
}

AxisScale AxisCovering(double low, double high) {
  AxisScale scale;
  // Each side divided first, so that the width itself cannot overflow.
  const double width = high / kStepsAlong - low / kStepsAlong;
  scale.step = RoundFigureAtLeast(width > 0 ? width : 1 / kStepsAlong);
  const double first = std::floor(Nudged(low / scale.step, +1));
  const double last = std::max(std::ceil(Nudged(high / scale.step, -1)), first + 1);
  // Counted, not stepped: far from zero, first + 1 can round back to first.
  const int steps = static_cast<int>(last - first);
  for (int i = 0; i <= steps; ++i) {
    const double value = (first + i) * scale.step;
    if (std::isfinite(value)) scale.ticks.push_back(value);
  }
  scale.start = std::max(first * scale.step, -DBL_MAX);
  scale.end = std::min(last * scale.step, DBL_MAX);
  return scale;
}

}  // namespace engine
