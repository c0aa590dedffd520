// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of a year of usage as the year's window holds them: for each
// month a talk time in minutes and a data amount, each a text as typed,
// pasted or opened. Reading them shows no warning.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/number/number_format.h"

namespace engine {

inline constexpr int kMonthsInYear = 12;

// A month's two cells, in the window's order.
enum class YearColumn { Talk, Data };

using MonthCells = std::array<std::string, 2>;            // indexed by YearColumn
using YearCells = std::array<MonthCells, kMonthsInYear>;  // January first

// Why a cell does not read.
enum class CellFault {
  Empty,       // empty while the other cell of its month is not
  NotANumber,  // not a number, grouped or not
  TooLarge,    // shaped as a number, but beyond the double range
  Negative,    // below zero: no month has negative usage
};

// A cell of nothing or of spaces only.
bool IsEmptyCell(std::string_view text);

// Reads a cell as the main window's entries read (ReadNumber in the user's
// separators), and also grouped as a spreadsheet copies it: "1,024.5" under a
// "." decimal separator, "1.024,5" under a "," one. The thousands separator
// may stand only between groups of three digits in the integer part ("1,02"
// does not read). An empty cell does not read (CellFault::Empty): a cell read
// on its own is read because its month is filled. A negative number reads
// (`value`) but is a fault all the same (CellFault::Negative).
struct CellReading {
  double value = 0;
  std::optional<CellFault> fault;
};
CellReading ReadCell(std::string_view text, const Separators& separators);

// A cell that does not read, as the window marks it.
struct BadCell {
  int month;  // 0 = January
  YearColumn column;
  CellFault fault;
  std::string_view reason;  // the cell's tip: kEmptyCellReason, …
};

// The year read: a month whose two cells are both empty is left out; a
// month with one empty cell has that cell bad.
struct YearReading {
  // minutes and amount of each month filled and read, indexed by YearColumn
  std::array<std::optional<std::array<double, 2>>, kMonthsInYear> months;
  std::vector<BadCell> bad;  // in month order, talk before data
};
YearReading ReadYear(const YearCells& cells, const Separators& separators);

// "3월 통화 시간을 읽을 수 없습니다" for a bad cell of March's talk time.
std::string CellProblem(const BadCell& cell);

// "3월" for month 2.
std::string MonthName(int month);

// `value` (finite) in the fewest digits that read back as the same double:
// no grouping, no exponent, `decimal` as the decimal separator, "0" for -0.
std::string PlainNumber(double value, std::string_view decimal);

}  // namespace engine
