// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year as a file the user saves and opens: CSV in UTF-8, a header, then
// one line per month filled:
//   월,통화 시간(분),데이터 사용량(MB)
//   1,40,2
//   3,40,
// Numbers are plain whatever the locale ("." before decimals, no grouping),
// so that a file reads the same on any machine and in any spreadsheet.
#include <optional>
#include <string>
#include <string_view>

#include "engine/fee/fee.h"
#include "engine/year/year_cells.h"

namespace engine {

struct CsvWriting {
  std::string text;     // empty when refused
  std::string problem;  // CellProblem of the first cell that does not read, or kNegativeCellProblem
};

// The file for `cells`, read in the user's `separators`: lines end in "\r\n",
// as RFC 4180 has them and spreadsheets on every system read them. A month
// with one empty cell keeps it empty ("3,40,"); each number is written in the
// fewest digits that read back as the same double. Refused when a cell does
// not read or is negative, which the file could not give back.
CsvWriting WriteYearCsv(const YearCells& cells, DataUnit unit, const Separators& separators);

struct YearFile {
  YearCells cells;  // the numbers read, rendered in the user's separators (PlainNumber)
  DataUnit unit = DataUnit::Megabytes;
};

struct CsvReading {
  std::optional<YearFile> year;  // nothing at all when the file is refused
  int line = 0;                  // 1-based line of the refusal
  std::string reason;            // why, in Korean
  std::string problem;           // kCsvLineProblem: "3번째 줄: …"
};

// Reads a file as WriteYearCsv writes it, and as a spreadsheet may save it:
// a UTF-8 BOM, RFC 4180 quoting ("" inside quotes; commas and line breaks in
// quoted fields), "\r\n" or "\n", empty lines at the end. The header names
// the three columns, the unit in the third's parentheses (패킷, KB or MB);
// months come as "1".."12" or "1월".."12월", in any order, each at most once;
// months not in the file are empty. Refused at the first line that is not
// so: a bad header, a line without exactly three fields, a thirteenth month,
// a month that is not one or came before, a cell negative or not a plain
// number, broken quoting.
CsvReading ReadYearCsv(std::string_view text, const Separators& separators);

}  // namespace engine
