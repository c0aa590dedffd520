// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/plans/plan_fee.h"

namespace engine {
namespace {

// Far beyond any usage a person types, and far enough below the double range
// that 2,048 packets to the MB at any plausible packet price stay finite.
constexpr double kFarthestSide = 1e300;
// How far past the crossing the axis reaches, so that the change shows.
constexpr double kPastCrossing = 1.25;

// The cap rounds up to itself, give or take the last bit of the powers of ten.
double RoundSide(double wanted) {
  return std::min(RoundFigureAtLeast(std::min(wanted, kFarthestSide)), kFarthestSide);
}

}  // namespace

AxisScale AmountAxis(double amount, const std::vector<Crossing>& crossings) {
  double wanted = std::max(1.0, 2 * amount);
  const auto above =
      std::find_if(crossings.begin(), crossings.end(),
                   [&](const Crossing& crossing) { return crossing.amount > amount; });
  if (above != crossings.end()) wanted = std::max(wanted, kPastCrossing * above->amount);
  const double start = amount < 0 ? -RoundSide(-2 * amount) : 0;
  return AxisCovering(start, RoundSide(wanted));
}

std::vector<ChartPoint> TotalLineCorners(const Plan& plan, const Usage& usage, double start,
                                         double end) {
  std::vector<double> corners{start};
  if (const std::optional<TotalShape> shape = ShapeOf(plan, usage); shape && shape->slope != 0) {
    for (double corner : {shape->kink, shape->CapAmount()}) {
      if (corner > corners.back() && corner < end) corners.push_back(corner);
    }
  }
  corners.push_back(end);

  std::vector<ChartPoint> line;
  for (double amount : corners) {
    Usage atCorner = usage;
    atCorner.amount = amount;
    const Fee fee = PlanFee(plan, atCorner);
    if (fee.overflow) return {};
    line.push_back({amount, fee.total});
  }
  return line;
}

std::vector<ChartPoint> TotalLineCorners(const TRatePlan& rates, const Usage& usage, double start,
                                         double end) {
  return TotalLineCorners(RatesPlan(rates), usage, start, end);
}

}  // namespace engine
