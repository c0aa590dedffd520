// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_cells.h"

#include <algorithm>
#include <charconv>

#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// Turns the typed texts of a year into numbers or faults, and numbers back into text. ReadYear
// passes both cells of each month that has any text to ReadCell, which tries ReadNumber on the
// text as it stands and then on what Ungrouped makes of it. When neither reads, WhyNotRead picks
// the fault and ReasonFor the tip stored with it. PlainNumber stands apart from this path and
// writes a number for copying.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with the thousands separators of its integer part taken out, when
// each stands between groups of three digits; nothing otherwise.
std::optional<std::string> Ungrouped(std::string_view text, std::string_view mark) {
  if (mark.empty() || text.find(mark) == std::string_view::npos) return std::nullopt;
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  // Moves `at` past the digits it counts, so a caller that needs their start saves `at` first.
  const auto digits = [&] {
    const std::size_t begin = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - begin;
  };
  const std::size_t leading = digits();
  if (leading == 0 || leading > 3) return std::nullopt;
  std::string plain(text.substr(0, at));
  bool grouped = false;
  // "1,024,000.5" grows from "1" to "1024" to "1024000"; the loop stops at the "." and the rest is
  // appended for ReadNumber to judge.
  while (text.substr(at, mark.size()) == mark) {
    at += mark.size();
    const std::size_t begin = at;
    // "1,02" counts two digits and "1,0245" four, so neither is grouped.
    if (digits() != 3) return std::nullopt;
    plain += text.substr(begin, 3);
    grouped = true;
  }
  // The mark stood only further on, as in "1.5,000" with a "," mark.
  if (!grouped) return std::nullopt;
  return plain + std::string(text.substr(at));
}

CellFault WhyNotRead(std::string candidate, const Separators& separators) {
  // Shaped as a number, it was too large: with every digit a zero it reads.
  std::replace_if(candidate.begin(), candidate.end(), IsDigit, '0');
  return ReadNumber(candidate, separators) ? CellFault::TooLarge : CellFault::NotANumber;
}

std::string_view ReasonFor(CellFault fault) {
  switch (fault) {
    case CellFault::Empty: return kEmptyCellReason;
    case CellFault::NotANumber: return kNotANumberCellReason;
    case CellFault::TooLarge: return kTooLargeCellReason;
    case CellFault::Negative: return kNegativeCellReason;
  }
  return {};
}

}  // namespace

bool IsEmptyCell(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

CellReading ReadCell(std::string_view text, const Separators& separators) {
  if (IsEmptyCell(text)) return {.value = 0, .fault = CellFault::Empty};
  std::optional<double> value = ReadNumber(text, separators);
  const std::optional<std::string> plain =
      value ? std::nullopt : Ungrouped(text, separators.thousands);
  if (plain) value = ReadNumber(*plain, separators);
  if (!value) {
    // The ungrouped text is judged when there is one: with its marks left in, a number too large
    // would pass for NotANumber.
    return {.value = 0, .fault = WhyNotRead(plain.value_or(std::string(text)), separators)};
  }
  return {.value = *value, .fault = *value < 0 ? std::optional(CellFault::Negative) : std::nullopt};
}

YearReading ReadYear(const YearCells& cells, const Separators& separators) {
  YearReading reading;
  for (int month = 0; month < kMonthsInYear; ++month) {
    const MonthCells& texts = cells[month];
    // The month stays nullopt rather than zero usage, so no average counts it.
    if (IsEmptyCell(texts[0]) && IsEmptyCell(texts[1])) continue;
    std::array<double, 2> values{};
    bool read = true;
    // Both cells are read even when the first is bad, so that each gets its own mark.
    for (YearColumn column : {YearColumn::Talk, YearColumn::Data}) {
      const auto index = static_cast<std::size_t>(column);
      const CellReading cell = ReadCell(texts[index], separators);
      if (cell.fault) {
        reading.bad.push_back({month, column, *cell.fault, ReasonFor(*cell.fault)});
        read = false;
      }
      values[index] = cell.value;
    }
    if (read) reading.months[month] = values;
  }
  return reading;
}

std::string CellProblem(const BadCell& cell) {
  return Filled(cell.column == YearColumn::Talk ? kTalkCellProblem : kDataCellProblem,
                {std::to_string(cell.month + 1)});
}

std::string MonthName(int month) { return Filled(kMonthName, {std::to_string(month + 1)}); }

std::string PlainNumber(double value, std::string_view decimal) {
  // The longest: a subnormal's 324 decimals after "0.", or 309 integer digits.
  std::array<char, 400> digits;
  // Without a precision to_chars gives the shortest digits that read back; the comparison turns -0
  // into 0.
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(),
                                    value == 0 ? 0.0 : value, std::chars_format::fixed);
  std::string text;
  for (const char* c = digits.data(); c != result.ptr; ++c) {
    if (*c == '.') {
      text += decimal;
    } else {
      text += *c;
    }
  }
  return text;
}

}  // namespace engine
