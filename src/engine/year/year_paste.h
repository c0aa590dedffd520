// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block copied from a spreadsheet, pasted into the year's cells from the
// current cell down.
#include <string>
#include <string_view>
#include <vector>

#include "engine/year/year_cells.h"

namespace engine {

struct PastedCell {
  int month;  // 0 = January
  YearColumn column;
  std::string text;  // as pasted; the window reads it as a typed cell
};

struct Paste {
  std::vector<PastedCell> cells;  // month by month, talk before data; empty when refused
  std::string problem;            // why the block does not fit, in Korean
};

// `block` is rows of tab-separated cells, lines ending in "\n" or "\r\n" (a
// trailing line end ends the last row; it adds none). Rows of one cell go
// into `column`, rows of two into talk then data, from `month` (0 to 11)
// down. Refused, with nothing to write, when the block is empty, has rows of
// unequal width or of more than two cells, has two cells a row pasted into
// the data column, or has more rows than months are left.
Paste PasteBlock(std::string_view block, int month, YearColumn column);

}  // namespace engine
