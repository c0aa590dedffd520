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
  std::string problem;  // CellProblem of the first cell that does not read
};

// The file for `cells`, read in the user's `separators`: lines end in "\r\n",
// as RFC 4180 has them and spreadsheets on every system read them. A month
// with one empty cell keeps it empty ("3,40,"); each number is written in the
// fewest digits that read back as the same double. Refused when a cell does
// not read (a negative one does not), which the file could not give back.
CsvWriting WriteYearCsv(const YearCells& cells, DataUnit unit, const Separators& separators);

struct YearFile {
  YearCells cells;  // the numbers read, rendered in the user's separators (PlainNumber)
  DataUnit unit = DataUnit::Megabytes;
};

struct CsvReading {
  std::optional<YearFile> year;  // nothing at all when the file is refused
  int line = 0;                  // 1-based line of the refusal; 0 for the file whole
  std::string reason;            // why, in Korean
  std::string problem;           // kCsvLineProblem: "3번째 줄: …"; the reason alone for line 0
};

// Reads a file as WriteYearCsv writes it, and as a spreadsheet saves the
// user's own sheet: UTF-8 text (a file of another kind is refused whole,
// line 0), a BOM, RFC 4180 quoting, fields split by "," or, when the first
// line has more of them, by ";"; lines ending in "\r\n", "\n" or "\r". The
// first line names the columns (FindColumns): the month, the talk time and
// the data amount must be there, in any order, among any others; the data
// heading names the unit, GB read as MB. Months come as "1".."12" or
// "1월".."12월", in any order, each at most once; months not in the file are
// empty, lines of empty fields are no months. Numbers may be grouped as
// spreadsheets write them: "2,560" and "2.5" in a "," file, "2.560" and
// "2,5" (or "2.5") in a ";" one. Refused at the first line that is not so:
// a header without the three, a line too short for them, a thirteenth
// month, a month that is not one or came before, a cell negative, not a
// number or longer than kLongestCell, broken quoting. A reason quotes at
// most a short piece of one line of the file.
CsvReading ReadYearCsv(std::string_view text, const Separators& separators);

}  // namespace engine
