// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_cells.h"

#include <gtest/gtest.h>

#include "engine/words/texts.h"

namespace {

using engine::CellFault;
using engine::Separators;
using engine::YearColumn;

// Checks the way from typed text to numbers and back: one cell, then a year of twelve months with
// two cells each, then a number printed so that it reads back exactly. Separators hold the group
// mark first and the decimal mark second, and the same text can change meaning with them. A cell
// reports a value, a fault or both, and the year reading gathers faults by month and withholds the
// figures of a month that has one.
const Separators kEnglish{",", "."};
const Separators kGerman{".", ","};
// The group mark U+202F takes three bytes in UTF-8, so separators have to be matched as strings,
// not as single characters.
const Separators kFrench{"\u202f", ","};

// A cell reads as the entries read, and grouped as a spreadsheet copies it.
TEST(YearCellsTest, ACellReadsAsAnEntryOrGrouped) {
  // Value and fault are separate because a negative cell has both: "-0.5" reads as -0.5 and is
  // still faulted.
  struct CellCase {
    const char* text;
    Separators separators;
    std::optional<double> value;
    std::optional<CellFault> fault;
  };
  const CellCase cases[] = {
      {"40", kEnglish, 40, {}},
      {" 2.5 ", kEnglish, 2.5, {}},
      {"2,5", kGerman, 2.5, {}},
      {"1,024.5", kEnglish, 1024.5, {}},
      {"1.024,5", kGerman, 1024.5, {}},
      {"1\u202f024,5", kFrench, 1024.5, {}},
      {"-1,234,567", kEnglish, -1234567, CellFault::Negative},
      {"-0.5", kEnglish, -0.5, CellFault::Negative},
      {"-0", kEnglish, 0, {}},
      {"+1,024e3", kEnglish, 1024e3, {}},
      // Under a "," decimal separator "1,024" is a fraction, as an entry reads it.
      {"1,024", kGerman, 1.024, {}},
      {"1,02", kEnglish, {}, CellFault::NotANumber},
      {"1,0245", kEnglish, {}, CellFault::NotANumber},
      {"1234,567", kEnglish, {}, CellFault::NotANumber},
      {",024", kEnglish, {}, CellFault::NotANumber},
      {"1,024,5", kEnglish, {}, CellFault::NotANumber},
      {"1.024.5", kGerman, {}, CellFault::NotANumber},
      {"0.5,000", kEnglish, {}, CellFault::NotANumber},  // groups in the integer part only
      {"1,024.5", kGerman, {}, CellFault::NotANumber},
      {"12분", kEnglish, {}, CellFault::NotANumber},
      {"1e400", kEnglish, {}, CellFault::TooLarge},
      {"1,024e400", kEnglish, {}, CellFault::TooLarge},
      {"", kEnglish, {}, CellFault::Empty},
      {"   ", kEnglish, {}, CellFault::Empty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::CellReading reading = engine::ReadCell(c.text, c.separators);
    EXPECT_EQ(reading.fault, c.fault);
    // Rows without a value leave open what the reading holds beside its fault.
    if (c.value) {
      EXPECT_EQ(reading.value, *c.value);
    }
  }
}

// A month of two empty cells is left out; one empty cell of a month is bad.
TEST(YearCellsTest, EveryBadCellIsNamedInMonthOrder) {
  engine::YearCells cells{};
  cells[0] = {"40", "2"};
  cells[2] = {"x", ""};
  // Cells of spaces count as empty, so this month is left out instead of adding two bad cells.
  cells[4] = {" ", "  "};
  cells[6] = {"", "3"};
  cells[8] = {"-5", "1"};
  cells[11] = {"1", "1e999"};
  const engine::YearReading reading = engine::ReadYear(cells, kEnglish);
  // Two bad cells in month 2 and one each in 6, 8 and 11. A longer list would index past expected
  // below, hence the ASSERT.
  ASSERT_EQ(reading.bad.size(), 5u);
  const std::tuple<int, YearColumn, CellFault, std::string_view> expected[] = {
      {2, YearColumn::Talk, CellFault::NotANumber, engine::kNotANumberCellReason},
      {2, YearColumn::Data, CellFault::Empty, engine::kEmptyCellReason},
      {6, YearColumn::Talk, CellFault::Empty, engine::kEmptyCellReason},
      {8, YearColumn::Talk, CellFault::Negative, engine::kNegativeCellReason},
      {11, YearColumn::Data, CellFault::TooLarge, engine::kTooLargeCellReason},
  };
  for (std::size_t i = 0; i < reading.bad.size(); ++i) {
    const engine::BadCell& bad = reading.bad[i];
    EXPECT_EQ(std::tie(bad.month, bad.column, bad.fault, bad.reason), expected[i]) << i;
  }
  // Months count from 0 in the data and from 1 in the sentence, so month 2 is said as 3월.
  EXPECT_EQ(engine::CellProblem(reading.bad[0]), "3월 통화 시간을 읽을 수 없습니다");
  EXPECT_EQ(engine::CellProblem(reading.bad[1]), "3월 데이터 사용량을 읽을 수 없습니다");
  EXPECT_EQ(reading.months[0], (std::array<double, 2>{40, 2}));
  // Month 6 has a good data cell, but one bad cell is enough to withhold both figures.
  for (int month : {1, 2, 4, 6, 8, 11}) EXPECT_FALSE(reading.months[month]) << month;
}

TEST(YearCellsTest, PlainNumbersAreTheShortestThatReadBack) {
  struct PlainCase {
    double value;
    const char* decimal;
    std::string text;
  };
  const PlainCase cases[] = {
      {40, ".", "40"},
      {2.5, ",", "2,5"},
      {0.1, ".", "0.1"},
      {1.0 / 3, ".", "0.3333333333333333"},
      {1e20, ".", "100000000000000000000"},
      {-0.0, ".", "0"},
      {-1.5, "\u00b7", "-1\u00b75"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::PlainNumber(c.value, c.decimal), c.text);
  }
  // Covers both ends of the double range, down to the smallest subnormal, where a digit too few
  // would read back as another value.
  for (double value : {1.0 / 3, 1e-300, 1.7976931348623157e308, 5e-324}) {
    SCOPED_TRACE(value);
    // Written with a decimal comma, so it must be read under the separators whose decimal mark is
    // a comma.
    EXPECT_EQ(engine::ReadNumber(engine::PlainNumber(value, ","), kGerman), value);
  }
}

}  // namespace
