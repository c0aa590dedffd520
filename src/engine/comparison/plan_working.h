// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working of every figure of one plan's fee, in one text: what the plan
// comparison shows beside its table for the row in hand.
#include <string>

#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/vat.h"
#include "engine/number/number_format.h"
#include "engine/plans/plan.h"

namespace engine {

// For each figure of the fee detail in the order 계산 writes them, the total
// once: a heading with the figure's name and its text as the comparison shows
// it (kWorkingHeading), then its FeeWorking lines; a blank line between
// figures. A figure that overflowed or was not reached shows kOverflowedCell.
std::string PlanWorking(const TRatePlan& plan, const Usage& usage, const Separators& separators,
                        Vat vat);

// The same for any plan. A plan of a file has the four figures of its row
// (basic charge, voice charge, data charge, total), each with its
// FilePlanWorking lines.
std::string PlanWorking(const Plan& plan, const Usage& usage, const Separators& separators,
                        Vat vat);

}  // namespace engine
