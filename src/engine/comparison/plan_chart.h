// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chart of the plans' totals against the data amount needs.
#include <span>
#include <string_view>
#include <vector>

#include "engine/comparison/axis_scale.h"
#include "engine/comparison/plan_crossings.h"
#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/unit_words.h"
#include "engine/plans/plan.h"

namespace engine {

struct ChartPoint {
  double amount;  // in the usage's unit
  double total;   // won
};

// The amount axis fitted to the question "when does it pay to switch?". It
// ends at the round figure (1, 2, 2.5 or 5 times a power of ten) at or past
// the largest of 1, twice `amount` and a quarter past the first crossing above
// `amount`; it starts at 0, or below zero at minus the round figure at or past
// twice the amount's size. Neither side goes further out than 1e300, far
// beyond any usage and far enough below the double range for the charges
// along the axis. Steps and ticks as AxisCovering sets them.
AxisScale AmountAxis(double amount, const std::vector<Crossing>& crossings);

// The corners of the plan's total line over [start, end] at the usage's talk
// time: at `start`, at its free packets and where its data charge reaches
// its cap when they fall inside, and at `end`. Empty when a total along it
// overflows.
std::vector<ChartPoint> TotalLineCorners(const Plan& plan, const Usage& usage, double start,
                                         double end);
// The same for a plan of the six's kind.
std::vector<ChartPoint> TotalLineCorners(const TRatePlan& rates, const Usage& usage, double start,
                                         double end);

}  // namespace engine
