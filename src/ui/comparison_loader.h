// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the comparison window's maker the first time it is asked for: in the
// module installed with the program, looked for only beside the program
// itself.
#include "ui/comparison_host.h"

namespace ui {

// The maker; throws std::runtime_error when the module cannot be loaded.
ComparisonMaker LoadComparisonMaker();

// Uses `maker` instead of the module: for programs that link the window in.
void UseComparisonMaker(ComparisonMaker maker);

}  // namespace ui
