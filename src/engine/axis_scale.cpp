#include "engine/axis_scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

constexpr double kStepsAlong = 5;
// A side this close to a tick, relative to the step, is on it: in doubles
// 0.6 / 0.2 is a hair below 3.
constexpr double kOnTick = 1e-9;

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
  const double first = std::floor(low / scale.step + kOnTick);
  const double last = std::max(std::ceil(high / scale.step - kOnTick), first + 1);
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
