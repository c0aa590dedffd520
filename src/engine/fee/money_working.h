// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines every plan's working ends its money figures with, whatever the
// plan: the total as the sum of its parts, the VAT on a figure, and what a
// figure that is not shown says instead.
#include <optional>
#include <string>

#include "engine/fee/fee.h"
#include "engine/fee/vat.h"
#include "engine/fee/window_seams.h"
#include "engine/number/number_format.h"

namespace engine {

// kOverflowedWorking for the figure whose step overflowed in `shown`,
// kNotReachedWorking for one after it; none for a figure that is shown.
std::optional<std::string> WorkingOfFigureNotShown(ValueLabel label, const Fee& shown,
                                                   const Separators& separators);

// "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원", each part as the fee
// detail shows it (bracketed when negative), or "≠" and why when the parts
// as shown do not make the total as shown.
std::string TotalWorking(const Fee& fee, const Separators& separators);

// "32,700.00원 + 부가세 3,270.00원 = 35,970.00원" for `figure` of `fee`, whose
// shown label is `label`, when `taxed` (Taxed(fee, vat)) includes VAT; else "".
std::string VatWorking(ValueLabel label, double Fee::*figure, const Fee& fee, const Fee& taxed,
                       const Separators& separators, Vat vat);

}  // namespace engine
