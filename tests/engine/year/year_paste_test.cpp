// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_paste.h"

#include <gtest/gtest.h>

namespace {

using engine::YearColumn;

constexpr YearColumn kTalk = YearColumn::Talk, kData = YearColumn::Data;

using Cells = std::vector<std::tuple<int, YearColumn, std::string>>;

TEST(YearPasteTest, ABlockThatFitsGoesFromTheCurrentCellDown) {
  struct FitCase {
    const char* name;
    std::string block;
    int month;
    YearColumn column;
    Cells cells;
  };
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
    const engine::Paste paste = engine::PasteBlock(c.block, c.month, c.column);
    EXPECT_EQ(paste.problem, "");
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const engine::Paste paste = engine::PasteBlock(c.block, c.month, c.column);
    EXPECT_EQ(paste.problem, c.problem);
    EXPECT_TRUE(paste.cells.empty());
  }
}

}  // namespace
