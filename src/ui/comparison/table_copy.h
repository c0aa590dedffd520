#pragma once
// The comparison's table on the clipboard, for a spreadsheet.
#include "engine/number/number_format.h"
#include "engine/plan_comparison.h"

namespace ui {

// text/plain with plain numbers, which a spreadsheet reads as numbers, and
// text/html with the figures as shown.
void CopyComparison(const engine::PlanComparison& comparison, const engine::Separators& separators);

}  // namespace ui
