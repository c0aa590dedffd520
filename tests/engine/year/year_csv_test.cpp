// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_csv.h"

#include <gtest/gtest.h>

namespace {

using engine::DataUnit;
using engine::Separators;
using engine::YearCells;

// Writes a year's twelve month cells as CSV text and reads such text back, checking both
// directions and every refusal listed here. The writer takes the cells with the user's separators
// and gives either text or a problem. The reader gives either a year, with its unit and cells, or
// a problem with its line and reason. Month numbers in a file run from 1 to 12 while the cells are
// indexed from 0 to 11. Separators are given as grouping first, then decimal.
const Separators kEnglish{",", "."};
const Separators kGerman{".", ","};

// Written under German separators, read back under English ones: the file
// holds plain numbers either way.
TEST(YearCsvTest, AYearWrittenReadsBackTheSame) {
  // Months left empty get no line, so the file goes from 1 to 3. The blank cell of May is written
  // as an empty one, a number loses the digits a double does not need, and 1e20 is written out
  // without its exponent.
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
  // Not a copy of the cells written: the grouping and the blanks are gone, so 1.024,5 comes back
  // as 1024.5, now with the reader's decimal point.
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

// The longest plain numbers are no cell too long to read back.
TEST(YearCsvTest, TheLongestPlainNumbersReadBack) {
  // The largest finite double takes 309 digits without an exponent, and the smallest positive one
  // 326 characters at its shortest. Both have to stay under the reader's limit of 400 characters
  // for a cell.
  YearCells cells{};
  cells[0] = {"1.7976931348623157e308", "5e-324"};
  const engine::CsvWriting written = engine::WriteYearCsv(cells, DataUnit::Megabytes, kEnglish);
  ASSERT_EQ(written.problem, "");
  const engine::CsvReading read = engine::ReadYearCsv(written.text, kEnglish);
  ASSERT_TRUE(read.year) << read.problem;
  // Compared as doubles and exactly, so a single digit lost on the way would fail here.
  EXPECT_EQ(engine::ReadNumber(read.year->cells[0][0], kEnglish), 1.7976931348623157e308);
  EXPECT_EQ(engine::ReadNumber(read.year->cells[0][1], kEnglish), 5e-324);
}

TEST(YearCsvTest, WritingRefusesWhatTheFileCouldNotGiveBack) {
  struct RefusalCase {
    engine::MonthCells march;
    std::string problem;
  };
  // In "1,02" the comma is the English grouping separator but only two digits follow it, so the
  // cell is no number. A negative cell is refused with the same message as one that does not read.
  const RefusalCase cases[] = {
      {{"x", "1"}, "3월 통화 시간을 읽을 수 없습니다"},
      {{"1", "1,02"}, "3월 데이터 사용량을 읽을 수 없습니다"},
      {{"-1", "1"}, "3월 통화 시간을 읽을 수 없습니다"},
      {{"1", "-0.5"}, "3월 데이터 사용량을 읽을 수 없습니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    YearCells cells{};
    // A January that could be written, so that the empty text below shows a bad March holds back
    // the good months too.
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
  // The months are pairs of a month index from 0 and its two cells, as they should read under
  // English separators.
  struct ReadCase {
    const char* name;
    std::string text;
    DataUnit unit;
    std::vector<std::pair<int, engine::MonthCells>> months;
  };
  // Headings are matched by name, so the columns may come in any order with others between. With
  // semicolons, 1.035 reads as 1035 but 1.5 as one and a half: three digits after the point make
  // it a grouping, one digit a decimal. There is no GB unit in the result, so 1.5 GB becomes 1.5 ×
  // 1024 = 1536 MB. Rows with nothing in them are skipped, and a header alone is a valid year
  // without months.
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
      {"a sheet's own headings, in another order, among others",
       "비고,데이터(MB),통화(분),월\r\nx,\"2,560\",\"1,035\",1월\r\n,,,\r\n,8,35,2\r\n",
       DataUnit::Megabytes,
       {{0, {"1035", "2560"}}, {1, {"35", "8"}}}},
      {"semicolons and a decimal comma",
       "Month;Talk 분;Data KB\n1;1.035;2,5\n2;40;1.5\n",
       DataUnit::Kilobytes,
       {{0, {"1035", "2.5"}}, {1, {"40", "1.5"}}}},
      {"GB read as MB",
       "월,통화,데이터(GB)\n1,40,1.5\n",
       DataUnit::Megabytes,
       {{0, {"40", "1536"}}}},
      {"CR-only line ends",
       "월,통화 시간(분),데이터 사용량(패킷)\r1,40,2\r2,3,4\r",
       DataUnit::Packets,
       {{0, {"40", "2"}}, {1, {"3", "4"}}}},
      {"an empty line between",
       "월,통화 시간(분),데이터 사용량(MB)\r\n1,1,1\r\n\r\n2,1,1\r\n",
       DataUnit::Megabytes,
       {{0, {"1", "1"}}, {1, {"1", "1"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::CsvReading read = engine::ReadYearCsv(c.text, kEnglish);
    ASSERT_TRUE(read.year) << read.problem;
    EXPECT_EQ(read.year->unit, c.unit);
    // Starts with every month empty, so a value that lands in a month the case does not list fails
    // as well.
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
      {"a negative grouped cell", header + "1,1,\"-1,024\"\n", 2,
       "데이터 사용량이 음수입니다: \"-1,024\""},
      {"a cell not a number", header + "1,1,abc\r\n", 2,
       "데이터 사용량을 숫자로 읽을 수 없습니다: \"abc\" (소수점은 \".\")"},
      {"a badly grouped number", header + "1,\"1,02\",1\r\n", 2,
       "통화 시간을 숫자로 읽을 수 없습니다: \"1,02\" (소수점은 \".\")"},
      {"a decimal comma's file", "월;통화;데이터(MB)\n1;1,5x;1\n", 2,
       "통화 시간을 숫자로 읽을 수 없습니다: \"1,5x\" (소수점은 \",\")"},
      {"GB past the double range", "월,통화,데이터(GB)\n1,1,1e308\n", 2,
       "데이터 사용량을 숫자로 읽을 수 없습니다: \"1e308\" (소수점은 \".\")"},
      // A cell longer than a number is quoted in part, and on one line.
      {"a long cell", header + "1,1," + std::string(500, '9') + "\n", 2,
       "데이터 사용량이 500자로 너무 깁니다: \"999999999999999999999999999999…\" (400자까지)"},
      {"a long month", header + "\"" + std::string(40, 'x') + "\ny\",1,1\n", 2,
       "월을 읽을 수 없습니다: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\" (1부터 12까지, 또는 1월부터 "
       "12월까지)"},
      {"a doubled quote", header + "\"1\"\"\",1,1\r\n", 2,
       "월을 읽을 수 없습니다: \"1\"\" (1부터 12까지, 또는 1월부터 12월까지)"},
      {"a missing column", header + "1,1,1\r\n2,1\r\n", 3, "칸이 2개입니다. 3칸은 있어야 합니다."},
      {"a line of nothing but commas", header + std::string(5000, ',') + "\n", 2,
       "칸이 1000개를 넘습니다."},
      {"13 months", thirteen, 14, "달이 12개를 넘습니다."},
      {"a quote left open", header + "1,1,1\r\n\"2,1,1\r\n", 3, "따옴표가 닫히지 않았습니다."},
      {"text after a quote", header + "\"1\"x,1,1\r\n", 2,
       "닫는 따옴표 바로 뒤에는 칸 구분자나 줄바꿈만 올 수 있습니다."},
      // A line break inside quotes counts as a line.
      {"after a quoted line break", header + "\"1\n\"x,1,1\r\n", 3,
       "닫는 따옴표 바로 뒤에는 칸 구분자나 줄바꿈만 올 수 있습니다."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::CsvReading read = engine::ReadYearCsv(c.text, kEnglish);
    EXPECT_FALSE(read.year);
    EXPECT_EQ(read.line, c.line);
    EXPECT_EQ(read.reason, c.reason);
    // The problem is the reason with its line in front, so the two must stay in step.
    EXPECT_EQ(read.problem, std::to_string(c.line) + "번째 줄: " + c.reason);
  }
}

TEST(YearCsvTest, TheHeaderMustNameTheThreeColumns) {
  // Builds the whole message for one missing column. When several are missing only the first is
  // named, in the order month, talk time, data: empty text lacks all three and is refused for its
  // month.
  const auto missing = [](const char* column) {
    return std::string("첫 줄에 ") + column +
           " 칸이 없습니다. 첫 줄에는 \"월,통화 시간(분),데이터 사용량(MB)\"처럼 월, 통화 "
           "시간(분), "
           "데이터 사용량(패킷, KB, MB 또는 GB) 칸의 이름이 있어야 합니다.";
  };
  // The third case is a file of figures without headings: its first line is taken as the header,
  // not as January. In the last one the data column is found, but without a unit its figures could
  // not be read.
  const std::pair<const char*, std::string> cases[] = {
      {"", missing("월")},
      {"\r\n", missing("월")},
      {"1,40,2\r\n2,40,2\r\n", missing("월")},
      {"월,데이터 사용량(MB)\r\n1,1\r\n", missing("통화 시간")},
      {"월,통화 시간(분)\r\n", missing("데이터 사용량")},
      {"월,통화 시간(분),데이터 사용량\r\n",
       "데이터 칸의 이름에 단위가 없습니다: \"데이터 사용량\" (패킷, KB, MB 또는 GB)"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    const engine::CsvReading read = engine::ReadYearCsv(text, kEnglish);
    EXPECT_FALSE(read.year);
    EXPECT_EQ(read.line, 1);
    EXPECT_EQ(read.reason, reason);
  }
}

// A file that is no text is refused whole, for what it is.
TEST(YearCsvTest, AFileThatIsNoTextIsRefusedWhole) {
  using namespace std::string_literals;
  const std::string utf16 =
      "CSV 파일이 아닙니다. UTF-16으로 저장된 파일입니다. UTF-8로 저장해서 여세요.";
  // The s suffix keeps the bytes after a NUL: built from a plain literal, the string would end at
  // the first one and the UTF-16 cases would shrink to a letter or a mark. The PNG case also has
  // bytes that are not UTF-8, but the NUL is what gets reported. In the last case 0xB0 can only
  // continue a UTF-8 character, not begin one.
  const std::pair<std::string, std::string> cases[] = {
      {"\xFF\xFE"
       "m\0,\0"s,
       utf16},
      {"\xFE\xFF"
       "\0m\0,"s,
       utf16},
      {"m\0o\0n\0t\0h\0,\0"s, utf16},  // without its mark
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s,
       "CSV 파일이 아닙니다. 글자가 아닌 바이트(NUL)가 들어 있습니다."},
      {"월,통화 시간(분),데이터 사용량(MB)\r\n1,40,\xB0\xA1\r\n"s,
       "CSV 파일이 아닙니다. UTF-8 글자가 아닌 바이트가 들어 있습니다. UTF-8로 저장해서 여세요."},
  };
  for (const auto& [text, reason] : cases) {
    const engine::CsvReading read = engine::ReadYearCsv(text, kEnglish);
    EXPECT_FALSE(read.year);
    EXPECT_EQ(read.line, 0);
    EXPECT_EQ(read.problem, reason);
  }
}

}  // namespace
