// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_crossings.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/plans/plan_fee.h"

namespace engine {
namespace {

// Breakpoints this close, relative to their size, are one: rounding must not
// leave a sliver between them whose cheapest plan is decided by noise.
constexpr double kSameAmount = 1e-9;
constexpr double kNoEnd = std::numeric_limits<double>::infinity();

// One straight piece of a total line: total = start + slope × amount.
struct Piece {
  double start, slope;
};

// A plan's total against the amount in the usage's unit.
struct TotalLine {
  std::size_t position;
  TotalShape shape;

  double At(double amount) const { return shape.At(amount); }
  // Flat, rising past the quota, flat again from the cap (a piece at
  // infinity, which meets nothing, when there is none).
  std::array<Piece, 3> Pieces() const {
    return {{{shape.fixed, 0},
             {shape.fixed - shape.kink * shape.slope, shape.slope},
             {shape.fixed + shape.cap, 0}}};
  }
};

std::vector<TotalLine> TotalLines(std::span<const Plan> plans, const Usage& usage) {
  std::vector<TotalLine> lines;
  for (std::size_t position = 0; position < plans.size(); ++position) {
    if (const std::optional<TotalShape> shape = ShapeOf(plans[position], usage)) {
      lines.push_back({position, *shape});
    }
  }
  return lines;
}

std::vector<Plan> AsPlans(std::span<const TRatePlan> rates) {
  std::vector<Plan> plans;
  for (const TRatePlan& plan : rates) plans.push_back(RatesPlan(plan));
  return plans;
}

// Every amount above zero where two pieces meet (taken as whole straight
// lines), in order. The lines are unbroken and straight between their
// corners, so two of them cross only where a piece of one meets a piece of
// the other: between two neighbours none crosses another and the cheapest
// stay the same.
std::vector<double> Breakpoints(const std::vector<TotalLine>& lines) {
  std::vector<double> amounts;
  const auto add = [&](double amount) {
    if (amount > 0 && std::isfinite(amount)) amounts.push_back(amount);
  };
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    for (auto other = line + 1; other != lines.end(); ++other) {
      for (const Piece& mine : line->Pieces()) {
        for (const Piece& theirs : other->Pieces()) {
          if (mine.slope != theirs.slope) {
            add((theirs.start - mine.start) / (mine.slope - theirs.slope));
          }
        }
      }
    }
  }
  std::sort(amounts.begin(), amounts.end());
  std::vector<double> distinct;
  for (double amount : amounts) {
    if (distinct.empty() || amount - distinct.back() > kSameAmount * amount) {
      distinct.push_back(amount);
    }
  }
  return distinct;
}

// The positions of the lines lowest at `amount`; ties all count.
std::vector<std::size_t> CheapestAt(const std::vector<TotalLine>& lines, double amount) {
  std::vector<std::size_t> cheapest;
  double lowest = 0;
  for (const TotalLine& line : lines) {
    const double total = line.At(amount);
    if (!cheapest.empty() && total > lowest) continue;
    if (cheapest.empty() || total < lowest) {
      cheapest.clear();
      lowest = total;
    }
    cheapest.push_back(line.position);
  }
  return cheapest;
}

}  // namespace

std::vector<CheapestRange> CheapestRanges(std::span<const TRatePlan> plans, const Usage& usage) {
  return CheapestRanges(AsPlans(plans), usage);
}

std::vector<CheapestRange> CheapestRanges(std::span<const Plan> plans, const Usage& usage) {
  const std::vector<TotalLine> lines = TotalLines(plans, usage);
  if (lines.empty()) return {};
  const std::vector<double> breakpoints = Breakpoints(lines);

  // Between two breakpoints the cheapest are those at the midpoint; past the
  // last one, those halfway to twice it. Without a breakpoint no line
  // crosses another above zero, so any amount tells.
  const double firstMidpoint = breakpoints.empty() ? 1 : breakpoints.front() / 2;
  std::vector<CheapestRange> ranges{{0, kNoEnd, CheapestAt(lines, firstMidpoint)}};
  for (std::size_t i = 0; i < breakpoints.size(); ++i) {
    const double next =
        i + 1 < breakpoints.size() ? breakpoints[i + 1] : std::min(breakpoints[i] * 2, DBL_MAX);
    std::vector<std::size_t> after =
        CheapestAt(lines, breakpoints[i] + (next - breakpoints[i]) / 2);
    if (after == ranges.back().plans) continue;
    ranges.back().to = breakpoints[i];
    ranges.push_back({breakpoints[i], kNoEnd, std::move(after)});
  }
  return ranges;
}

std::vector<Crossing> PlanCrossings(std::span<const TRatePlan> plans, const Usage& usage) {
  return CrossingsBetween(CheapestRanges(plans, usage));
}

std::vector<Crossing> CrossingsBetween(const std::vector<CheapestRange>& ranges) {
  std::vector<Crossing> crossings;
  for (std::size_t i = 1; i < ranges.size(); ++i) {
    crossings.push_back({ranges[i].from, ranges[i - 1].plans, ranges[i].plans});
  }
  return crossings;
}

}  // namespace engine
