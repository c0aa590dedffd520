// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_paste.h"

#include <algorithm>
#include <cmath>

#include "engine/words/filled_text.h"
#include "engine/words/text_bytes.h"
#include "engine/words/texts.h"
#include "engine/year/year_headings.h"

namespace engine {
namespace {

// More cells in a row than any sheet of a year has: split no further.
constexpr std::size_t kMostCells = 1000;
constexpr std::size_t kQuotedCharacters = 30;

using Row = std::vector<std::string_view>;

// At most `most` pieces; the last holds the rest.
Row Split(std::string_view text, char mark, std::size_t most) {
  // The pieces are views into `text`, which must outlive them. An empty text gives one empty
  // piece, so a result is never without a first element.
  Row pieces;
  for (;;) {
    // With one piece left to fill, the search is skipped and npos takes the rest: "a\tb\tc" split
    // into at most 2 gives "a" and "b\tc".
    const std::size_t end = pieces.size() + 1 == most ? std::string_view::npos : text.find(mark);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

Paste Refused(std::string problem) {
  return {.cells = {}, .unit = std::nullopt, .problem = std::move(problem)};
}

// Stops at the first long cell, row by row; the row and cell in the message count from 1.
std::optional<std::string> TooLongCell(const std::vector<Row>& rows) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t cell = 0; cell < rows[row].size(); ++cell) {
      const std::size_t length = CharacterCount(rows[row][cell]);
      if (length > kLongestCell) {
        return Filled(
            kPasteTooLong,
            {std::to_string(row + 1), std::to_string(cell + 1), std::to_string(length),
             Shortened(rows[row][cell], kQuotedCharacters), std::to_string(kLongestCell)});
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> TooManyRows(std::size_t rows, int month) {
  // From November (`month` 10) two months are left, so two rows fit and a third is refused.
  const int monthsLeft = kMonthsInYear - month;
  if (static_cast<int>(rows) <= monthsLeft) return std::nullopt;
  return Filled(kPasteTooManyRows, {std::to_string(rows), std::to_string(month + 1),
                                    std::to_string(std::max(monthsLeft, 0))});
}

// A typed amount in MB for one in GB; a cell that does not read stays as
// it is, to be marked as the window marks it.
std::string Scaled(std::string_view text, double scale, const Separators& separators) {
  // Returned untouched so that an amount already in the table's unit keeps the digits and grouping
  // it was pasted with.
  if (scale == 1) return std::string(text);
  const CellReading cell = ReadCell(text, separators);
  const double value = cell.value * scale;
  if (cell.fault || !std::isfinite(value)) return std::string(text);
  // "2.5" under a GB heading becomes "2560".
  return PlainNumber(value, separators.decimal);
}

// The rows under a heading row, each to its month or from `month` down.
Paste PasteHeaded(const std::vector<Row>& rows, int month, const Separators& separators) {
  // The columns found index each later row directly, which relies on PasteBlock having checked
  // that all rows are as wide as the heading row.
  const HeadedColumns columns = FindColumns(rows.front());
  const std::size_t data = rows.size() - 1;
  if (data == 0) return Refused(std::string(kPasteEmpty));
  // With a month column the rows left below `month` do not matter, as each row names its own
  // place. Without one, this keeps `into` from running past December.
  if (!columns.month) {
    if (const auto problem = TooManyRows(data, month)) return Refused(*problem);
  }
  Paste paste;
  paste.unit = columns.unit;
  std::array<bool, kMonthsInYear> seen{};
  for (std::size_t row = 1; row < rows.size(); ++row) {
    // Row 0 is the headings, so row 1 goes to `month` itself.
    int into = month + static_cast<int>(row - 1);
    if (columns.month) {
      const std::string_view named = rows[row][*columns.month];
      const std::optional<int> namedMonth = MonthOf(named);
      if (!namedMonth) {
        return Refused(Filled(kCsvLineProblem,
                              {std::to_string(row + 1),
                               Filled(kCsvNotAMonth, {Shortened(named, kQuotedCharacters)})}));
      }
      // Returning from inside the loop drops the cells gathered so far, so a refused block writes
      // no part of itself.
      if (seen[*namedMonth]) {
        return Refused(Filled(kPasteMonthTwice, {std::to_string(*namedMonth + 1)}));
      }
      seen[*namedMonth] = true;
      into = *namedMonth;
    }
    // A column the headings do not name yields no cells, rather than empty ones that would stand
    // for pasted text.
    if (columns.talk) {
      paste.cells.push_back({.month = into,
                             .column = YearColumn::Talk,
                             .text = std::string(rows[row][*columns.talk])});
    }
    if (columns.data) {
      paste.cells.push_back({.month = into,
                             .column = YearColumn::Data,
                             .text = Scaled(rows[row][*columns.data], columns.scale, separators)});
    }
  }
  return paste;
}

}  // namespace

Paste PasteBlock(std::string_view block, int month, YearColumn column,
                 const Separators& separators) {
  if (block.empty()) return Refused(std::string(kPasteEmpty));
  // One line end goes, not all of them: "1\n2\n\n" still has a third, empty row.
  if (block.ends_with('\n')) block.remove_suffix(1);
  // A heading row at most besides the months: a longer block is not split.
  const auto lines = static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n')) + 1;
  if (lines > static_cast<std::size_t>(kMonthsInYear) + 1) {
    // With at least 14 lines and `month` from 0, TooManyRows always has a problem to give, so it
    // can be dereferenced.
    return Refused(*TooManyRows(lines, month));
  }
  std::vector<Row> rows;
  // The line count was checked above, so this limit never leaves several lines in the last piece.
  for (std::string_view line : Split(block, '\n', kMonthsInYear + 1)) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    rows.push_back(Split(line, '\t', kMostCells));
  }

  // The first row sets the width. The later steps index the other rows by it without checking
  // again.
  const std::size_t width = rows.front().size();
  for (std::size_t row = 1; row < rows.size(); ++row) {
    if (rows[row].size() != width) {
      return Refused(Filled(
          kPasteUnequalRows,
          {std::to_string(row + 1), std::to_string(rows[row].size()), std::to_string(width)}));
    }
  }
  // Must come before IsHeadingRow, which reads the first row's cells as numbers.
  if (const auto problem = TooLongCell(rows)) return Refused(*problem);
  if (IsHeadingRow(rows.front(), separators)) {
    return PasteHeaded(rows, month, separators);
  }
  if (width > 2) return Refused(Filled(kPasteTooManyColumns, {std::to_string(width)}));
  // Two columns fill talk and then data; starting from data, the second would land past the last
  // column.
  if (width == 2 && column == YearColumn::Data) {
    return Refused(std::string(kPasteTwoColumnsIntoData));
  }
  // The line limit above leaves room for a heading row, so 13 rows without one get this far and
  // are refused here, even from January.
  if (const auto problem = TooManyRows(rows.size(), month)) return Refused(*problem);

  Paste paste;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t cell = 0; cell < width; ++cell) {
      paste.cells.push_back({.month = month + static_cast<int>(row),
                             .column = static_cast<YearColumn>(static_cast<int>(column) + cell),
                             .text = std::string(rows[row][cell])});
    }
  }
  return paste;
}

}  // namespace engine
