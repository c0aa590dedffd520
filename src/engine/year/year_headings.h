// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet's table of the year, read by its headings as a person names
// them: "월" or "month" for the month, "통화" or "분" for the talk time in
// minutes, "데이터", "패킷", "KB", "MB" or "GB" for the data amount, whose
// unit the heading names. Shared by the file and the paste.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fee/fee.h"
#include "engine/year/year_cells.h"

namespace engine {

// Where each of the year's columns stands among a row of headings; other
// columns are left aside. A heading that could name two is the data amount
// before the talk time before the month.
struct HeadedColumns {
  std::optional<std::size_t> month, talk, data;
  // The unit the data heading names. The table has no GB: an amount in GB
  // is read as MB, times `scale` (1 GB is 1,024 MB).
  std::optional<DataUnit> unit;
  double scale = 1;
};
HeadedColumns FindColumns(const std::vector<std::string_view>& headings);

// Whether `row` is headings, not a month: a cell names the talk time or the
// data amount, and none reads as a number.
bool IsHeadingRow(const std::vector<std::string_view>& row, const Separators& separators);

// 0 for "1", "01" or "1월", …, 11 for "12"; spaces around are left out.
std::optional<int> MonthOf(std::string_view field);

// The longest cell read as a number, in characters: longer than any number
// a person types, it is refused before it is read. PlainNumber, which the
// file is written in, takes up to 327 (a negative subnormal's 324 decimals).
inline constexpr std::size_t kLongestCell = 400;
std::size_t CharacterCount(std::string_view text);

}  // namespace engine
