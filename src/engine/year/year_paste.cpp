// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_paste.h"

#include <algorithm>

#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

std::vector<std::string_view> Split(std::string_view text, char mark) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(mark);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

Paste Refused(std::string problem) { return {.cells = {}, .problem = std::move(problem)}; }

}  // namespace

Paste PasteBlock(std::string_view block, int month, YearColumn column) {
  if (block.empty()) return Refused(std::string(kPasteEmpty));
  if (block.ends_with('\n')) block.remove_suffix(1);
  std::vector<std::vector<std::string_view>> rows;
  for (std::string_view line : Split(block, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    rows.push_back(Split(line, '\t'));
  }

  const std::size_t width = rows.front().size();
  for (std::size_t row = 1; row < rows.size(); ++row) {
    if (rows[row].size() != width) {
      return Refused(Filled(
          kPasteUnequalRows,
          {std::to_string(row + 1), std::to_string(rows[row].size()), std::to_string(width)}));
    }
  }
  if (width > 2) return Refused(Filled(kPasteTooManyColumns, {std::to_string(width)}));
  if (width == 2 && column == YearColumn::Data) {
    return Refused(std::string(kPasteTwoColumnsIntoData));
  }
  const int monthsLeft = kMonthsInYear - month;
  if (static_cast<int>(rows.size()) > monthsLeft) {
    return Refused(
        Filled(kPasteTooManyRows, {std::to_string(rows.size()), std::to_string(month + 1),
                                   std::to_string(std::max(monthsLeft, 0))}));
  }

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
