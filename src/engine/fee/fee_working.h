// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working behind each figure of the fee detail and what each rate of the
// plan summary means: texts a window shows beside the figures, for the eye
// and for a screen reader.
#include <string>
#include <string_view>

#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/vat.h"
#include "engine/fee/window_seams.h"

namespace engine {

// How `label` (one of kFeeDetailLabels) comes to the figure FeeDetailText
// gives it for FeeFor(plan, usage), under `vat`; one step a line, with
// `separators` and the figures' own texts. Rates are shown without VAT; with
// VAT every charged money figure ends on a VAT line. Sums of parts as shown
// that do not add up to the total as shown say so instead of printing "=".
// A figure whose step overflowed gets kOverflowedWorking; one after it,
// kNotReachedWorking. `usage` is finite. Throws std::invalid_argument for a
// label outside the fee detail.
std::string FeeWorking(ValueLabel label, const TRatePlan& plan, const Usage& usage,
                       const Separators& separators, Vat vat = Vat::Excluded);

// What the rate that `label` (basiclabel, packetlabel, voicelabel or
// freelabel) shows means. Throws std::invalid_argument for any other label.
std::string_view RateMeaning(ValueLabel label);

}  // namespace engine
