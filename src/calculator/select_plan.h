// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan the user has chosen for the run, and choosing it: the running
// state on top of the engine, which only the program holds.
#include "engine/fee/rate_plan.h"
#include "engine/fee/window_seams.h"

namespace calculator {

// The plan in force for the whole run; all zero (no plan chosen, as
// engine::IsPlanChosen tells) at start.
extern engine::TRatePlan CurrentPlan;

// Runs when the user picks list row `index` (-1: nothing selected). A plan
// row becomes CurrentPlan; the separator row first warns, then clears
// CurrentPlan; any other index leaves it. The plan summary is rewritten in
// every case.
void SelectPlan(int index, const engine::WindowSeams& window);

}  // namespace calculator
