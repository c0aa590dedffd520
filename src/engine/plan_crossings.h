#pragma once
// Where the cheapest plan changes as the data amount grows, worked out from
// the rates: at a fixed talk time each plan's total is flat up to its free
// packets and rises in a straight line after them.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/fee.h"
#include "engine/rate_plan.h"

namespace engine {

struct Crossing {
  double amount;                    // in the usage's unit
  std::vector<std::size_t> before;  // the plans cheapest just below it, as positions in the list given
  std::vector<std::size_t> after;   // the plans cheapest just above it
};

// The amounts above zero where the set of cheapest plans changes, in
// increasing order, at the usage's talk time and in its unit (its amount is
// not used). A plan whose basic and voice charge overflow takes no part.
// Amounts closer than a billionth of their size count as one.
std::vector<Crossing> PlanCrossings(std::span<const TRatePlan> plans, const Usage& usage);

}  // namespace engine
