// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's comparison as a spreadsheet takes it from the clipboard.
#include <string>

#include "engine/number/number_format.h"
#include "engine/year/year_comparison.h"

namespace engine {

// Tab-separated lines, each ending in "\n": what the figures are for (the
// months filled and the VAT choice), the months (kYearCopyMonthColumns: the
// month, its minutes and amount, its cheapest plan(s)), an empty line, the
// plans (kYearCopyPlanColumns: the list text, the sum and the average month
// in two decimals, the months it is cheapest in, its note), an empty line
// and the summary. Figures are plain numbers a spreadsheet adds up: no
// grouping, no unit (the units are in the headers), the user's decimal
// separator; minutes and amounts as exact as they were read. With a problem,
// or no month filled, the one line of the problem or the summary.
std::string YearPlainText(const YearComparison& year, const Separators& separators);

// The same in HTML: the first line and the summary as paragraphs, the two
// tables with the very same cells, so that a paste gives numbers too.
std::string YearHtml(const YearComparison& year, const Separators& separators);

}  // namespace engine
