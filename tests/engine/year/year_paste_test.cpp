// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_paste.h"

#include <gtest/gtest.h>

namespace {

using engine::YearColumn;

// Pastes a block of tab-separated rows into the year's table, starting at a current month and
// column. The result is either a list of cells, each with its month index from 0, its column and
// its text, or a problem and no cells. The tests go from plain blocks that fit, through blocks
// that are refused, to blocks whose first row holds headings, which then decide the columns, the
// unit and perhaps the months.
constexpr YearColumn kTalk = YearColumn::Talk, kData = YearColumn::Data;
const engine::Separators kEnglish{",", "."};

using Cells = std::vector<std::tuple<int, YearColumn, std::string>>;

TEST(YearPasteTest, ABlockThatFitsGoesFromTheCurrentCellDown) {
  struct FitCase {
    const char* name;
    std::string block;
    int month;
    YearColumn column;
    Cells cells;
  };
  // A line end closes its row and does not open another, so "10\n20\n" is two rows and a lone "\n"
  // is one empty cell. An empty row inside the block still takes up a month. Texts arrive as
  // typed, grouping included: 1,024.5 is not rewritten.
  const FitCase cases[] = {
      {"one column", "10\n20\n", 0, kTalk, {{0, kTalk, "10"}, {1, kTalk, "20"}}},
      {"into the data column, \\r\\n",
       "1,024.5\r\n2\r\n",
       10,
       kData,
       {{10, kData, "1,024.5"}, {11, kData, "2"}}},
      {"two columns",
       "30\t2\n40\t",
       4,
       kTalk,
       {{4, kTalk, "30"}, {4, kData, "2"}, {5, kTalk, "40"}, {5, kData, ""}}},
      {"no trailing line end", "5", 11, kData, {{11, kData, "5"}}},
      {"one empty cell", "\n", 3, kTalk, {{3, kTalk, ""}}},
      {"an empty row inside",
       "1\n\n3",
       0,
       kData,
       {{0, kData, "1"}, {1, kData, ""}, {2, kData, "3"}}},
      {"twelve rows from January",
       "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
       0,
       kTalk,
       {{0, kTalk, "1"},
        {1, kTalk, "2"},
        {2, kTalk, "3"},
        {3, kTalk, "4"},
        {4, kTalk, "5"},
        {5, kTalk, "6"},
        {6, kTalk, "7"},
        {7, kTalk, "8"},
        {8, kTalk, "9"},
        {9, kTalk, "10"},
        {10, kTalk, "11"},
        {11, kTalk, "12"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Paste paste = engine::PasteBlock(c.block, c.month, c.column, kEnglish);
    EXPECT_EQ(paste.problem, "");
    // Copied into tuples so that one comparison covers month, column, text and the order: row by
    // row, talk time before data.
    Cells cells;
    for (const auto& cell : paste.cells) cells.emplace_back(cell.month, cell.column, cell.text);
    EXPECT_EQ(cells, c.cells);
  }
}

TEST(YearPasteTest, ABlockThatDoesNotFitWritesNothing) {
  struct MisfitCase {
    std::string block;
    int month;
    YearColumn column;
    std::string problem;
  };
  const MisfitCase cases[] = {
      {"", 0, kTalk, "붙여 넣을 내용이 없습니다."},
      {"1\n2\n3\n", 10, kTalk, "3줄을 붙여 넣을 수 없습니다. 11월부터는 2개월만 남았습니다."},
      {"1\t2\n", 0, kData,
       "두 칸짜리 줄은 통화 시간 칸에서 붙여 넣으세요. 데이터 사용량 칸 오른쪽에는 칸이 없습니다."},
      {"1\t2\t3\n", 0, kTalk,
       "3칸짜리 줄은 붙여 넣을 수 없습니다. 통화 시간과 데이터 사용량, 두 칸까지만 붙여 넣을 수 "
       "있습니다."},
      {"1\t2\r\n3\r\n", 0, kTalk,
       "2번째 줄은 1칸이고 첫 줄은 2칸입니다. 모든 줄의 칸 수가 같아야 합니다."},
      // Counted before it is split: a long block costs no more than its rows.
      {std::string(100000, '\n'), 0, kTalk,
       "100000줄을 붙여 넣을 수 없습니다. 1월부터는 12개월만 남았습니다."},
      {"1\n" + std::string(401, '7') + "\n", 0, kTalk,
       "2번째 줄 1번째 칸이 401자로 너무 깁니다: \"777777777777777777777777777777…\" (한 칸에 "
       "400자까지)"},
      {"통화(분)\n1\n2\n", 11, kTalk,
       "2줄을 붙여 넣을 수 없습니다. 12월부터는 1개월만 남았습니다."},
      {"월\t통화\n3\t1\n3월\t2\n", 0, kTalk, "3월이 두 번 있습니다."},
      {"월\t통화\n13\t1\n", 0, kTalk,
       "2번째 줄: 월을 읽을 수 없습니다: \"13\" (1부터 12까지, 또는 1월부터 12월까지)"},
      {"통화(분)\t데이터(MB)\n", 0, kTalk, "붙여 넣을 내용이 없습니다."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const engine::Paste paste = engine::PasteBlock(c.block, c.month, c.column, kEnglish);
    EXPECT_EQ(paste.problem, c.problem);
    // Holds also where the first row was good and a later one failed: no part of a block is
    // pasted.
    EXPECT_TRUE(paste.cells.empty());
  }
}

// A first row of headings is no month: it places the columns, and names the unit.
TEST(YearPasteTest, AHeadingRowPlacesTheColumnsByName) {
  // An empty unit means the headings named none.
  struct HeadedCase {
    const char* name;
    std::string block;
    int month;
    YearColumn column;
    Cells cells;
    std::optional<engine::DataUnit> unit;
  };
  // A month column overrides the current month: the second case starts at index 7, but its rows go
  // to 2 and 0. Without one the rows run down from the current month. The current column does not
  // matter either way. GB is turned into MB, 1.5 into 1536, while 2,5 is no number under English
  // separators and stays as typed.
  const HeadedCase cases[] = {
      {"our own headings, from the current month",
       "통화 시간(분)\t데이터 사용량(KB)\n40\t2\n35\t8\n",
       3,
       kData,
       {{3, kTalk, "40"}, {3, kData, "2"}, {4, kTalk, "35"}, {4, kData, "8"}},
       engine::DataUnit::Kilobytes},
      {"in another order, among others, each to its month",
       "비고\t데이터(MB)\t월\t통화(분)\nx\t2,560\t3월\t1,035\ny\t1\t1\t5\n",
       7,
       kTalk,
       {{2, kTalk, "1,035"}, {2, kData, "2,560"}, {0, kTalk, "5"}, {0, kData, "1"}},
       engine::DataUnit::Megabytes},
      {"GB given as MB",
       "데이터 (GB)\n1.5\n2,5\n",
       0,
       kTalk,
       {{0, kData, "1536"}, {1, kData, "2,5"}},
       engine::DataUnit::Megabytes},
      {"a heading without a unit keeps the window's",
       "통화\t데이터\n1\t2\n",
       0,
       kTalk,
       {{0, kTalk, "1"}, {0, kData, "2"}},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Paste paste = engine::PasteBlock(c.block, c.month, c.column, kEnglish);
    EXPECT_EQ(paste.problem, "");
    Cells cells;
    for (const auto& cell : paste.cells) cells.emplace_back(cell.month, cell.column, cell.text);
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(paste.unit, c.unit);
  }
}

}  // namespace
