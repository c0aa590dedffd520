// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working of a file plan's figures in words: the monthly fee and each
// discount with its amount, the included minutes, the quota, the speed past
// it and the cap.
#include <string>

#include "engine/fee/fee.h"
#include "engine/fee/vat.h"
#include "engine/fee/window_seams.h"
#include "engine/number/number_format.h"
#include "engine/plans/plan.h"

namespace engine {

// How `label` (dbasiclabel, dvoicelabel, ddatalabel or dtotallabel) comes to
// the figure FeeDetailText gives it for PlanFee(plan, usage) under `vat`,
// one step a line; with VAT each money figure ends on a VAT line, as
// FeeWorking does for the six. A figure whose step overflowed gets
// kOverflowedWorking; one after it, kNotReachedWorking. `plan` is a file's.
// Throws std::invalid_argument for any other label.
std::string FilePlanWorking(ValueLabel label, const Plan& plan, const Usage& usage,
                            const Separators& separators, Vat vat);

}  // namespace engine
