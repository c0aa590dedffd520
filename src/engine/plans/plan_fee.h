// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fee of any plan for one usage, and the shape of its total as the data
// amount grows.
#include <optional>

#include "engine/fee/fee.h"
#include "engine/plans/plan.h"

namespace engine {

// The six as FeeFor gives it. A plan of a file: the basic charge is the
// monthly fee less the discounts that are on (percents of the monthly fee
// add up), never below 0; talk past the included minutes is charged by the
// second, parts of a second as they are; data past the quota is charged by
// the packet up to the cap, unless it is unlimited or slowed. `units` and
// `dosu` hold the talk time as for the six (dosu is its seconds). Overflow
// as FeeFor reports it.
Fee PlanFee(const Plan& plan, const Usage& usage);

// A plan's total against the data amount at a fixed talk time, in the
// usage's unit: flat at `fixed` up to `kink`, rising by `slope` a unit, flat
// again once the data charge reaches `cap` (infinite for none).
struct TotalShape {
  double fixed;
  double kink;
  double slope;
  double cap;

  double At(double amount) const;
  // Where the data charge reaches the cap; infinite when it never does.
  double CapAmount() const;
};

// The shape at the usage's talk time and unit (its amount is not used);
// none when the basic and voice charge overflow.
std::optional<TotalShape> ShapeOf(const Plan& plan, const Usage& usage);

}  // namespace engine
