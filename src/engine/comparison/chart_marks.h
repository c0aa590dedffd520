// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the comparison's chart says about the point under the pointer and
// where it marks a change of the cheapest plan, in the usage's unit and the
// user's separators. Every total is the comparison's own: with VAT when the
// comparison includes it.
#include <string>
#include <vector>

#include "engine/comparison/plan_comparison.h"
#include "engine/number/number_format.h"

namespace engine {

// A change of the cheapest plan, where it is drawn.
struct CrossingMark {
  double amount;      // in the usage's unit
  double total;       // won, the same for the plans that meet there
  std::string label;  // the amount with its unit: "3.73 MB"
  // What it says when pointed at: the amount, the plan(s) cheapest from
  // there, those cheapest before it and the total there.
  std::string tip;
};

// The comparison's crossings within its amount axis, each at the total of
// the plans that meet there. Empty for a comparison with a problem.
std::vector<CrossingMark> CrossingMarks(const PlanComparison& comparison,
                                        const Separators& separators);

// The plan at `position` of the comparison, the amount and the plan's total
// there: "Data 라이트\n3.5 MB: 21,300.00원", kOverflowedCell for a total that overflows.
std::string LineTip(const PlanComparison& comparison, std::size_t position, double amount,
                    const Separators& separators);

// The amount typed and its cheapest plan(s), as a sentence:
// "3 MB에서 가장 싼 요금제는 Data 레귤러 플러스입니다."
std::string TypedAmountTip(const PlanComparison& comparison, const Separators& separators);

}  // namespace engine
