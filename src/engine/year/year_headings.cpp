// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_headings.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Finds a year's columns by what their headings say: a heading is matched by the words it
// contains, and a unit word sets both the unit and the factor for the amounts below it.
// FindColumns gives positions within the row it was handed, which callers then use to index the
// rows that follow. IsHeadingRow applies the same matching to tell headings from a first month,
// and MonthOf turns a month cell into a 0-based index. Nothing is kept between calls.
constexpr double kMegabytesPerGigabyte = 1024;

// ASCII letters compared without case; "MB" is found in "데이터(Mb)".
bool Holds(std::string_view text, std::string_view word) {
  // Bytes outside A to Z pass unchanged, so Korean words compare byte for byte.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::search(text.begin(), text.end(), word.begin(), word.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

bool HoldsAny(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [text](std::string_view word) { return Holds(text, word); });
}

struct UnitWord {
  std::string_view word;
  DataUnit unit;
  double scale;
};
// The order counts, since FindColumns stops at the first word it holds: a heading with both "GB"
// and "MB" is taken as GB.
constexpr std::array<UnitWord, 4> kUnitWords{{{"GB", DataUnit::Megabytes, kMegabytesPerGigabyte},
                                              {"MB", DataUnit::Megabytes, 1},
                                              {"KB", DataUnit::Kilobytes, 1},
                                              {"패킷", DataUnit::Packets, 1}}};

// A unit word is enough without "데이터"; "데이터" alone names the column but leaves the unit unset.
bool NamesData(std::string_view heading) {
  return Holds(heading, "데이터") ||
         std::any_of(kUnitWords.begin(), kUnitWords.end(),
                     [heading](const UnitWord& unit) { return Holds(heading, unit.word); });
}
bool NamesTalk(std::string_view heading) { return HoldsAny(heading, {"통화", "분"}); }
bool NamesMonth(std::string_view heading) { return HoldsAny(heading, {"월", "month"}); }

std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  // Without this return, substr would throw on a text of nothing but spaces.
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

HeadedColumns FindColumns(const std::vector<std::string_view>& headings) {
  HeadedColumns columns;
  for (std::size_t at = 0; at < headings.size(); ++at) {
    const std::string_view heading = headings[at];
    if (NamesData(heading)) {
      // The first data column wins, so that the position, unit and scale all come from the same
      // heading.
      if (columns.data) continue;
      columns.data = at;
      for (const UnitWord& unit : kUnitWords) {
        if (Holds(heading, unit.word)) {
          columns.unit = unit.unit;
          columns.scale = unit.scale;
          break;
        }
      }
    } else if (NamesTalk(heading)) {
      if (!columns.talk) columns.talk = at;
    } else if (NamesMonth(heading)) {
      if (!columns.month) columns.month = at;
    }
  }
  return columns;
}

bool IsHeadingRow(const std::vector<std::string_view>& row, const Separators& separators) {
  // A month name is not enough here: "1월" may open a row of figures.
  const bool named = std::any_of(row.begin(), row.end(), [](std::string_view cell) {
    return NamesData(cell) || NamesTalk(cell);
  });
  const bool numbers = std::any_of(row.begin(), row.end(), [&](std::string_view cell) {
    // A cell that reads has no fault, and Negative stands in for it, so that it counts as a number
    // just as a negative one does. Empty cells do not speak against a heading row.
    const CellFault fault = ReadCell(cell, separators).fault.value_or(CellFault::Negative);
    return fault != CellFault::NotANumber && fault != CellFault::Empty;
  });
  return named && !numbers;
}

std::optional<int> MonthOf(std::string_view field) {
  std::string_view digits = Trimmed(field);
  if (digits.ends_with("월"))
    digits = Trimmed(digits.substr(0, digits.size() - std::string_view("월").size()));
  // These checks keep std::stoi from throwing on an empty, non-digit or overlong text; "001" is
  // refused by its length.
  if (digits.empty() || digits.size() > 2 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  const int month = std::stoi(std::string(digits));
  if (month < 1 || month > kMonthsInYear) return std::nullopt;
  return month - 1;
}

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // Counts the bytes that do not continue a UTF-8 character: "1월" is four bytes but two
    // characters.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace engine
