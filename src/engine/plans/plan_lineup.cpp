// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_lineup.h"

namespace engine {

// Puts the built-in plans and an open file's plans in one list and finds positions in it. Lineup
// works on copies, so the file stays as it was, and sets `on` of each file discount afresh from
// the switches. ChosenPosition counts on that order, built-in plans first.
std::vector<Plan> Lineup(const PlanChoices& choices) {
  std::vector<Plan> plans = BuiltInPlans();
  if (!choices.file) return plans;
  for (std::size_t p = 0; p < choices.file->plans.size(); ++p) {
    Plan plan = choices.file->plans[p];
    for (std::size_t d = 0; d < plan.terms.discounts.size(); ++d) {
      Discount& discount = plan.terms.discounts[d];
      discount.on = !(discount.optional && choices.switchedOff.contains({p, d}));
    }
    plans.push_back(std::move(plan));
  }
  return plans;
}

std::optional<std::size_t> ChosenPosition(const PlanChoices& choices,
                                          const TRatePlan& mainWindowPlan) {
  const std::vector<Plan> builtIn = BuiltInPlans();
  // A chosen position past the file's end falls back to the main window's plan.
  if (choices.file && choices.chosenFilePlan &&
      *choices.chosenFilePlan < choices.file->plans.size()) {
    // With six built-in plans, file position 2 stands at 8.
    return builtIn.size() + *choices.chosenFilePlan;
  }
  for (std::size_t position = 0; position < builtIn.size(); ++position) {
    if (builtIn[position].rates == mainWindowPlan) return position;
  }
  return std::nullopt;
}

std::optional<std::size_t> MinePosition(const std::vector<Plan>& plans) {
  for (std::size_t position = 0; position < plans.size(); ++position) {
    if (plans[position].mine) return position;
  }
  return std::nullopt;
}

}  // namespace engine
