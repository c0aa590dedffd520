#pragma once
// What a chart of the plans' totals against the data amount needs.
#include <span>
#include <string_view>
#include <vector>

#include "engine/fee.h"
#include "engine/plan_crossings.h"
#include "engine/rate_plan.h"

namespace engine {

struct ChartPoint {
  double amount;  // in the usage's unit
  double total;   // won
};

// Where the amount axis ends (it starts at 0): the smallest of 1, 2, 2.5 and
// 5 times a power of ten that reaches twice `amount`, a quarter past the last
// crossing, every plan's free packets and at least 1; but never past 1e300,
// far beyond any usage and far enough below the double range for the
// charges along the axis.
double ChartEnd(double amount, const std::vector<Crossing>& crossings,
                std::span<const TRatePlan> plans, DataUnit unit);

// The corners of the plan's total line over [0, end] at the usage's talk
// time: at 0, at its free packets when they fall inside, and at `end`. Empty
// when a total along it overflows.
std::vector<ChartPoint> TotalLineCorners(const TRatePlan& plan, const Usage& usage, double end);

// The pattern for an amount in `unit`, with the unit word: "#,##0.## 패킷", "… KB", "… MB".
std::string_view AmountPattern(DataUnit unit);

// The unit word alone, as AmountPattern writes it: "패킷", "KB" or "MB".
std::string_view UnitWord(DataUnit unit);

}  // namespace engine
