// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_csv.h"

#include <gtest/gtest.h>

namespace {

using engine::DataUnit;
using engine::Separators;
using engine::YearCells;

const Separators kEnglish{",", "."};
const Separators kGerman{".", ","};

// Written under German separators, read back under English ones: the file
// holds plain numbers either way.
TEST(YearCsvTest, AYearWrittenReadsBackTheSame) {
  YearCells cells{};
  cells[0] = {"40", "2"};
  cells[2] = {"40", ""};  // kept half empty
  cells[3] = {"1.024,5", "2,5"};
  cells[4] = {"0,1", "  "};
  cells[11] = {"0,333333333333333314829616256247", "1e20"};
  const engine::CsvWriting written = engine::WriteYearCsv(cells, DataUnit::Kilobytes, kGerman);
  ASSERT_EQ(written.problem, "");
  EXPECT_EQ(written.text,
            "월,통화 시간(분),데이터 사용량(KB)\r\n"
            "1,40,2\r\n"
            "3,40,\r\n"
            "4,1024.5,2.5\r\n"
            "5,0.1,\r\n"
            "12,0.3333333333333333,100000000000000000000\r\n");

  const engine::CsvReading read = engine::ReadYearCsv(written.text, kEnglish);
  ASSERT_TRUE(read.year) << read.problem;
  EXPECT_EQ(read.year->unit, DataUnit::Kilobytes);
  YearCells expected{};
  expected[0] = {"40", "2"};
  expected[2] = {"40", ""};
  expected[3] = {"1024.5", "2.5"};
  expected[4] = {"0.1", ""};
  expected[11] = {"0.3333333333333333", "100000000000000000000"};
  EXPECT_EQ(read.year->cells, expected);
  // Under the user's separators again, as typed cells.
  EXPECT_EQ(engine::ReadYearCsv(written.text, kGerman).year->cells[3],
            (engine::MonthCells{"1024,5", "2,5"}));
}

TEST(YearCsvTest, WritingRefusesWhatTheFileCouldNotGiveBack) {
  struct RefusalCase {
    engine::MonthCells march;
    std::string problem;
  };
  const RefusalCase cases[] = {
      {{"x", "1"}, "3월 통화 시간을 읽을 수 없습니다"},
      {{"1", "1,02"}, "3월 데이터 사용량을 읽을 수 없습니다"},
      {{"-1", "1"}, "3월 통화 시간이 음수라서 파일에 쓸 수 없습니다"},
      {{"1", "-0.5"}, "3월 데이터 사용량이 음수라서 파일에 쓸 수 없습니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    YearCells cells{};
    cells[0] = {"1", "1"};
    cells[2] = c.march;
    const engine::CsvWriting written = engine::WriteYearCsv(cells, DataUnit::Megabytes, kEnglish);
    EXPECT_EQ(written.problem, c.problem);
    EXPECT_EQ(written.text, "");
  }
}

// What a spreadsheet may save: a BOM, quoted fields, "\n", months in any
// order and named as months, empty lines at the end.
TEST(YearCsvTest, ReadsWhatASpreadsheetSaves) {
  struct ReadCase {
    const char* name;
    std::string text;
    DataUnit unit;
    std::vector<std::pair<int, engine::MonthCells>> months;
  };
  const ReadCase cases[] = {
      {"a BOM and quotes",
       "\xEF\xBB\xBF\"월\",\"통화 시간(분)\",\"데이터 사용량(패킷)\"\r\n\"2\",\"40\",\"1.5\"\r\n",
       DataUnit::Packets,
       {{1, {"40", "1.5"}}}},
      {"months out of order",
       "월,통화 시간(분),데이터 사용량(MB)\n12,1,2\n1월,3,4\n7,,5\n\n\n",
       DataUnit::Megabytes,
       {{11, {"1", "2"}}, {0, {"3", "4"}}, {6, {"", "5"}}}},
      {"spaces and forms ReadNumber takes",
       "월,통화 시간(분),데이터 사용량(MB)\r\n3, 2 ,1e2\r\n",
       DataUnit::Megabytes,
       {{2, {"2", "100"}}}},
      {"only the header", "월,통화 시간(분),데이터 사용량(KB)", DataUnit::Kilobytes, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::CsvReading read = engine::ReadYearCsv(c.text, kEnglish);
    ASSERT_TRUE(read.year) << read.problem;
    EXPECT_EQ(read.year->unit, c.unit);
    YearCells expected{};
    for (const auto& [month, cells] : c.months) expected[month] = cells;
    EXPECT_EQ(read.year->cells, expected);
  }
}

// Each refusal names its line, and gives no months at all.
TEST(YearCsvTest, RefusalsNameTheirLine) {
  const std::string header = "월,통화 시간(분),데이터 사용량(MB)\r\n";
  std::string thirteen = header;
  for (int month = 1; month <= 12; ++month) thirteen += std::to_string(month) + ",1,1\r\n";
  thirteen += "1,1,1\r\n";
  struct RefusalCase {
    const char* name;
    std::string text;
    int line;
    std::string reason;
  };
  const RefusalCase cases[] = {
      {"a month twice", header + "2,1,1\r\n1,1,1\r\n2월,3,3\r\n", 4,
       "2월이 2번째 줄에 이미 있습니다."},
      {"month 13", header + "1,1,1\r\n13,1,1\r\n", 3,
       "월을 읽을 수 없습니다: \"13\" (1부터 12까지, 또는 1월부터 12월까지)"},
      {"month 0", header + "0,1,1\r\n", 2,
       "월을 읽을 수 없습니다: \"0\" (1부터 12까지, 또는 1월부터 12월까지)"},
      {"a negative cell", header + "1,1,1\n2,-1,1\n", 3, "통화 시간이 음수입니다: \"-1\""},
      {"a cell not a number", header + "1,1,abc\r\n", 2,
       "데이터 사용량을 숫자로 읽을 수 없습니다: \"abc\" (소수점은 \".\", 자릿수 구분 없이)"},
      // Quoted, the comma stays in its field.
      {"a grouped number", header + "1,\"1,024\",1\r\n", 2,
       "통화 시간을 숫자로 읽을 수 없습니다: \"1,024\" (소수점은 \".\", 자릿수 구분 없이)"},
      {"a doubled quote", header + "\"1\"\"\",1,1\r\n", 2,
       "월을 읽을 수 없습니다: \"1\"\" (1부터 12까지, 또는 1월부터 12월까지)"},
      {"a missing column", header + "1,1,1\r\n2,1\r\n", 3,
       "칸이 2개입니다. 월, 통화 시간, 데이터 사용량의 세 칸이어야 합니다."},
      {"too many columns", header + "1,1,1,1\r\n", 2,
       "칸이 4개입니다. 월, 통화 시간, 데이터 사용량의 세 칸이어야 합니다."},
      {"an empty line between", header + "1,1,1\r\n\r\n2,1,1\r\n", 3,
       "칸이 1개입니다. 월, 통화 시간, 데이터 사용량의 세 칸이어야 합니다."},
      {"13 months", thirteen, 14, "달이 12개를 넘습니다."},
      {"a quote left open", header + "1,1,1\r\n\"2,1,1\r\n", 3, "따옴표가 닫히지 않았습니다."},
      {"text after a quote", header + "\"1\"x,1,1\r\n", 2,
       "닫는 따옴표 바로 뒤에는 쉼표나 줄바꿈만 올 수 있습니다."},
      // A line break inside quotes counts as a line.
      {"after a quoted line break", header + "\"1\n\"x,1,1\r\n", 3,
       "닫는 따옴표 바로 뒤에는 쉼표나 줄바꿈만 올 수 있습니다."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::CsvReading read = engine::ReadYearCsv(c.text, kEnglish);
    EXPECT_FALSE(read.year);
    EXPECT_EQ(read.line, c.line);
    EXPECT_EQ(read.reason, c.reason);
    EXPECT_EQ(read.problem, std::to_string(c.line) + "번째 줄: " + c.reason);
  }
}

TEST(YearCsvTest, TheHeaderMustNameTheThreeColumns) {
  const std::string badHeader =
      "첫 줄은 \"월,통화 시간(분),데이터 사용량(MB)\"처럼 월, 통화 시간(분), 데이터 "
      "사용량(패킷, KB 또는 MB)의 세 칸이어야 합니다.";
  for (const char* text : {"", "\r\n", "월,통화 시간,데이터 사용량(MB)\r\n1,1,1\r\n",
                           "월,통화 시간(분),데이터 사용량(GB)\r\n", "월,통화 시간(분)\r\n",
                           "1,40,2\r\n2,40,2\r\n", "월,통화 시간(분),데이터 사용량(MB),비고\r\n"}) {
    SCOPED_TRACE(text);
    const engine::CsvReading read = engine::ReadYearCsv(text, kEnglish);
    EXPECT_FALSE(read.year);
    EXPECT_EQ(read.line, 1);
    EXPECT_EQ(read.reason, badHeader);
  }
}

}  // namespace
