// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block copied from a spreadsheet, pasted into the year's cells from the
// current cell down.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fee/fee.h"
#include "engine/year/year_cells.h"

namespace engine {

struct PastedCell {
  int month;  // 0 = January
  YearColumn column;
  std::string text;  // as pasted; the window reads it as a typed cell
};

struct Paste {
  std::vector<PastedCell> cells;  // month by month, talk before data; empty when refused
  std::optional<DataUnit> unit;   // the unit the block's heading names
  std::string problem;            // why the block does not fit, in Korean
};

// `block` is rows of tab-separated cells, lines ending in "\n" or "\r\n" (a
// trailing line end ends the last row; it adds none). Rows of one cell go
// into `column`, rows of two into talk then data, from `month` (0 to 11)
// down. A first row of headings (IsHeadingRow in `separators`) places the
// columns by their names instead, among any others; with a month column each
// row goes to its month, else from `month` down; an amount in GB is given as
// MB, in `separators`. Refused, with nothing to write, when the block is
// empty, has rows of unequal width, a cell longer than kLongestCell, or
// without headings rows of more than two cells or of two pasted into the data
// column, or more rows than months are left; with a month column, a month
// that is not one or comes twice.
Paste PasteBlock(std::string_view block, int month, YearColumn column,
                 const Separators& separators);

}  // namespace engine
