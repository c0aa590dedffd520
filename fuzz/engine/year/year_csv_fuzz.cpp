// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the year's file, read by its headings, and as a block pasted
// into the months. A file read must write back and read again as the same
// months in the same unit; a refusal gives no months and, but for a file
// that is no text, names a line. A paste writes only into the year's cells,
// or nothing when refused.
#include "engine/year/year_csv.h"
#include "engine/year/year_paste.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t choice = input.Byte();
  const engine::Separators separators =
      (choice & 1) != 0 ? engine::Separators{".", ","} : engine::Separators{",", "."};
  const int month = (choice >> 1) % engine::kMonthsInYear;
  const auto column = (choice & 0x80) != 0 ? engine::YearColumn::Data : engine::YearColumn::Talk;
  const std::string_view text = input.Rest();

  const engine::CsvReading read = engine::ReadYearCsv(text, separators);
  if (!read.year) {
    FUZZ_CHECK(!read.problem.empty(), "refused without a reason");
  } else {
    const engine::CsvWriting written =
        engine::WriteYearCsv(read.year->cells, read.year->unit, separators);
    FUZZ_CHECK(written.problem.empty(), "what was read does not write: %s",
               written.problem.c_str());
    const engine::CsvReading again = engine::ReadYearCsv(written.text, separators);
    FUZZ_CHECK(again.year, "what was written does not read: %s", again.problem.c_str());
    FUZZ_CHECK(again.year->cells == read.year->cells && again.year->unit == read.year->unit,
               "read back otherwise:\n%s", written.text.c_str());
  }

  const engine::Paste paste = engine::PasteBlock(text, month, column, separators);
  FUZZ_CHECK(paste.problem.empty() || paste.cells.empty(), "refused with cells to write");
  for (const engine::PastedCell& cell : paste.cells) {
    FUZZ_CHECK(cell.month >= 0 && cell.month < engine::kMonthsInYear, "month %d", cell.month);
  }
  return 0;
}
