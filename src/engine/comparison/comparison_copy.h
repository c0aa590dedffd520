// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan comparison's table as a spreadsheet takes it from the clipboard.
#include <string>

#include "engine/comparison/plan_comparison.h"
#include "engine/number/number_format.h"

namespace engine {

// Tab-separated lines, each ending in "\n": what the figures are for (the
// usage and the VAT choice, or the comparison's problem), the header with the
// units (kCopyColumns), then a row per plan: its list text, the basic charge,
// voice charge, data charge and total as plain numbers (two decimals after
// the decimal separator, no grouping, no unit; kOverflowedCell where a figure
// overflowed) and its note.
std::string ComparisonPlainText(const PlanComparison& comparison, const Separators& separators);

// The same table in HTML (a document in UTF-8): the first line as a
// paragraph, then the header and rows as the plain text has them. Each figure
// cell also carries its value with "." as the decimal mark and the format
// "0.00", in the attributes LibreOffice (sdval, sdnum) and Excel (x:num,
// mso-number-format) read as the cell's number whatever their locale; the
// overflowed ones, as the other texts, carry none.
std::string ComparisonHtml(const PlanComparison& comparison, const Separators& separators);

}  // namespace engine
