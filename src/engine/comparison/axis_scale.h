// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Round figures for a chart's axes: where an axis starts and ends, and the
// values its ticks stand at.
#include <vector>

namespace engine {

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least
// `wanted`, which must be above zero and finite.
double RoundFigureAtLeast(double wanted);

struct AxisScale {
  double start = 0, end = 0;  // multiples of step
  double step = 0;            // 1, 2, 2.5 or 5 times a power of ten
  std::vector<double> ticks;  // from start to end, one step apart
};

// An axis over at least [low, high] (finite, low <= high) in about five round
// steps: start and end are the nearest multiples of the step at or beyond
// each side, one step apart at least. A side past the double range stops at
// the largest double, without a tick there.
AxisScale AxisCovering(double low, double high);

}  // namespace engine
