// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether won amounts, as the fee detail shows them, add up.
#include <span>

namespace engine {

// True when the parts, each taken at the exact value its "#,##0.00원" text
// shows (rounded to 0.01, or to the 15 digits of the scientific form), add
// up exactly to `sum` taken the same way. All values finite. A working may
// print "a + b = c" only when this holds.
bool ShownAmountsAddUp(std::span<const double> parts, double sum);

}  // namespace engine
