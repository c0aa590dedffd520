// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison's and the year's tables on the clipboard, for a spreadsheet.
#include "engine/comparison/plan_comparison.h"
#include "engine/number/number_format.h"
#include "engine/year/year_comparison.h"

namespace ui {

// text/plain with plain numbers, which a spreadsheet reads as numbers, and
// text/html with the figures as shown.
void CopyComparison(const engine::PlanComparison& comparison, const engine::Separators& separators);

// The months and the answer, in the same two forms.
void CopyYear(const engine::YearComparison& year, const engine::Separators& separators);

}  // namespace ui
