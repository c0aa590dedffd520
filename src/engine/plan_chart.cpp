#include "engine/plan_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/texts.h"

namespace engine {
namespace {

// Far beyond any usage a person types, and far enough below the double range
// that 2,048 packets to the MB at any plausible packet price stay finite.
constexpr double kLargestChartEnd = 1e300;
// How far past the last crossing the axis reaches, so that the change shows.
constexpr double kPastLastCrossing = 1.25;

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least `wanted` (> 0).
double RoundFigureAtLeast(double wanted) {
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (double step : {1.0, 2.0, 2.5, 5.0}) {
    if (step * power >= wanted) return step * power;
  }
  return 10 * power;
}

}  // namespace

double ChartEnd(double amount, const std::vector<Crossing>& crossings,
                std::span<const TRatePlan> plans, DataUnit unit) {
  double wanted = std::max(1.0, 2 * amount);
  if (!crossings.empty()) wanted = std::max(wanted, kPastLastCrossing * crossings.back().amount);
  for (const TRatePlan& plan : plans) {
    wanted = std::max(wanted, plan.freepacket / PacketsPerUnit(unit));
  }
  // The cap rounds up to itself, give or take the last bit of the powers of ten.
  return std::min(RoundFigureAtLeast(std::min(wanted, kLargestChartEnd)), kLargestChartEnd);
}

std::vector<ChartPoint> TotalLineCorners(const TRatePlan& plan, const Usage& usage, double end) {
  std::vector<double> corners{0};
  const double kink = plan.freepacket / PacketsPerUnit(usage.unit);
  if (kink > 0 && kink < end) corners.push_back(kink);
  corners.push_back(end);

  std::vector<ChartPoint> line;
  for (double amount : corners) {
    Usage atCorner = usage;
    atCorner.amount = amount;
    const Fee fee = FeeFor(plan, atCorner);
    if (fee.overflow) return {};
    line.push_back({amount, fee.total});
  }
  return line;
}

std::string_view AmountPattern(DataUnit unit) {
  static constexpr std::array<std::string_view, 3> kPatterns{
      kPacketAmountPattern, kKilobyteAmountPattern, kMegabyteAmountPattern};
  return kPatterns[static_cast<std::size_t>(unit)];
}

std::string_view UnitWord(DataUnit unit) {
  const std::string_view pattern = AmountPattern(unit);
  return pattern.substr(pattern.rfind(' ') + 1);
}

}  // namespace engine
