// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plans a comparison weighs: the six, then those of the plan file open,
// with the discounts the user switched off and the plan chosen among them.
#include <compare>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/fee/rate_plan.h"
#include "engine/plans/plan.h"
#include "engine/plans/plan_file.h"

namespace engine {

// An optional discount of the file: the plan's and the discount's positions.
struct DiscountSwitch {
  std::size_t plan;
  std::size_t discount;

  auto operator<=>(const DiscountSwitch&) const = default;
};

struct PlanChoices {
  std::shared_ptr<const PlanFile> file;  // none: the six alone
  std::set<DiscountSwitch> switchedOff;  // only optional discounts switch off
  // A plan of the file chosen in the comparison, by its position in the
  // file: it is 선택 in place of the main window's plan.
  std::optional<std::size_t> chosenFilePlan;
};

// The six in list order, then the file's plans in the file's order, each
// switched-off optional discount off.
std::vector<Plan> Lineup(const PlanChoices& choices);

// The position in Lineup(choices) of the plan that is 선택: the file's
// chosen plan, else the one of the six whose rates are `mainWindowPlan`.
std::optional<std::size_t> ChosenPosition(const PlanChoices& choices,
                                          const TRatePlan& mainWindowPlan);

// The position in `plans` of the plan marked `mine`, if one is.
std::optional<std::size_t> MinePosition(const std::vector<Plan>& plans);

}  // namespace engine
