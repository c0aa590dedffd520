// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the cheapest plan changes as the data amount grows, worked out from
// the plans' terms: at a fixed talk time each plan's total is flat up to its
// free packets, rises in a straight line after them, and is flat again from
// a cap on the data charge, where there is one.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/plans/plan.h"

namespace engine {

// A stretch of amounts over which the same plans are cheapest.
struct CheapestRange {
  double from, to;                 // in the usage's unit; the last range's `to` is infinite
  std::vector<std::size_t> plans;  // positions in the list given; ties all named
};

// The ranges of the amount from 0 upwards, in order, at the usage's talk time
// and in its unit (its amount is not used). Each ends where the set of
// cheapest plans changes, at the amount where two totals are equal; the last
// runs on without end. Empty when every plan's basic and voice charge
// overflows. Breakpoints as PlanCrossings finds them.
std::vector<CheapestRange> CheapestRanges(std::span<const Plan> plans, const Usage& usage);
// The same for plans of the six's kind.
std::vector<CheapestRange> CheapestRanges(std::span<const TRatePlan> plans, const Usage& usage);

struct Crossing {
  double amount;  // in the usage's unit
  std::vector<std::size_t>
      before;  // the plans cheapest just below it, as positions in the list given
  std::vector<std::size_t> after;  // the plans cheapest just above it
};

// The amounts above zero where the set of cheapest plans changes, in
// increasing order, at the usage's talk time and in its unit (its amount is
// not used). A plan whose basic and voice charge overflow takes no part.
// Amounts closer than a billionth of their size count as one.
std::vector<Crossing> PlanCrossings(std::span<const TRatePlan> plans, const Usage& usage);

// The same, from the ranges CheapestRanges gave: one crossing where each range meets the next.
std::vector<Crossing> CrossingsBetween(const std::vector<CheapestRange>& ranges);

}  // namespace engine
