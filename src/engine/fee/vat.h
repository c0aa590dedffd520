// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Value-added tax on the money figures of a fee.
#include "engine/fee/fee.h"

namespace engine {

enum class Vat { Excluded, Included };

// `fee` with each money figure (basic, voice, data, total) its own amount
// times 1.1: the total is the total's, not a sum of the taxed parts. A
// product beyond the double range counts as an overflow of that figure's
// step, with the Fee's rule: that step's figures and every later one become
// zero. `fee.basic` is a plan's rate, below the double range by a tenth.
Fee WithVat(const Fee& fee);

// `fee` as shown under `vat`.
Fee Taxed(const Fee& fee, Vat vat);

// One money amount as shown under `vat`: itself, or times 1.1 (possibly infinite).
double Taxed(double amount, Vat vat);

}  // namespace engine
