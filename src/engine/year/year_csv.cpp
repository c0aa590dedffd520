// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_csv.h"

#include <array>
#include <span>
#include <vector>

#include "engine/comparison/plan_chart.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What a file's numbers are written in, whatever the user's locale.
const Separators kFileSeparators{",", "."};

constexpr std::array<DataUnit, 3> kUnits{DataUnit::Packets, DataUnit::Kilobytes,
                                         DataUnit::Megabytes};

std::string DataHeader(DataUnit unit) { return Filled(kCsvDataHeader, {UnitWord(unit)}); }

std::string_view CellName(YearColumn column) {
  return column == YearColumn::Talk ? kTalkCellName : kDataCellName;
}

// RFC 4180: quoted when it holds a comma, a quote or a line break.
std::string Quoted(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::vector<std::string> quoted;
  for (const std::string& field : fields) quoted.push_back(Quoted(field));
  return Joined(quoted, ",") + std::string(kLineEnd);
}

struct Record {
  int line;  // where it starts
  std::vector<std::string> fields;
};

struct Refusal {
  int line;
  std::string reason;
};

// RFC 4180 records; a line end is "\r\n" or "\n".
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }

  // The next record, or why its quoting is broken.
  std::optional<Record> Next(std::optional<Refusal>& refusal) {
    Record record{line_, {}};
    for (;;) {
      std::string field;
      if (Peek('"')) {
        ++at_;
        if (!QuotedRest(field)) {
          refusal = Refusal{record.line, std::string(kCsvOpenQuote)};
          return std::nullopt;
        }
        if (!AtEnd() && !Peek(',') && !Peek('\n') && text_.substr(at_, 2) != kLineEnd) {
          refusal = Refusal{line_, std::string(kCsvTextAfterQuote)};
          return std::nullopt;
        }
      } else {
        while (!AtEnd() && !Peek(',') && !Peek('\n')) field += text_[at_++];
        if (field.ends_with('\r') && (AtEnd() || Peek('\n'))) field.pop_back();
      }
      record.fields.push_back(std::move(field));
      if (Peek(',')) {
        ++at_;
        continue;
      }
      if (Peek('\r')) ++at_;
      if (Peek('\n')) {
        ++at_;
        ++line_;
      }
      return record;
    }
  }

 private:
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  // After the opening quote, up to and past the closing one.
  bool QuotedRest(std::string& field) {
    while (!AtEnd()) {
      const char c = text_[at_++];
      if (c == '"') {
        if (!Peek('"')) return true;
        ++at_;
      } else if (c == '\n') {
        ++line_;
      }
      field += c;
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

std::optional<DataUnit> HeaderUnit(const Record& header) {
  if (header.fields.size() != 3 || header.fields[0] != kCsvMonthHeader ||
      header.fields[1] != kCsvTalkHeader) {
    return std::nullopt;
  }
  for (DataUnit unit : kUnits) {
    if (header.fields[2] == DataHeader(unit)) return unit;
  }
  return std::nullopt;
}

// 0 for "1" or "1월", …, 11 for "12" or "12월".
std::optional<int> MonthOf(std::string_view field) {
  for (int month = 0; month < kMonthsInYear; ++month) {
    if (field == std::to_string(month + 1) || field == MonthName(month)) return month;
  }
  return std::nullopt;
}

// A cell of the file as the window's cell: empty, or its number rendered in
// the user's separators; nothing, with the reason, when it is not so.
std::optional<std::string> CellFromFile(std::string_view field, YearColumn column,
                                        const Separators& separators, std::string& reason) {
  if (IsEmptyCell(field)) return std::string();
  const std::optional<double> value = ReadNumber(field, kFileSeparators);
  if (!value) {
    reason = Filled(kCsvNotANumber, {CellName(column), field});
  } else if (*value < 0) {
    reason = Filled(kCsvNegative, {CellName(column), field});
  } else {
    return PlainNumber(*value, separators.decimal);
  }
  return std::nullopt;
}

// The months of the data lines into `year`, or the first line refused.
std::optional<Refusal> ReadMonths(std::span<const Record> lines, YearFile& year,
                                  const Separators& separators) {
  std::array<int, kMonthsInYear> seenOn{};  // the line each month came on, 0 for none
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Record& record = lines[i];
    if (i == kMonthsInYear) return Refusal{record.line, std::string(kCsvTooManyMonths)};
    if (record.fields.size() != 3) {
      return Refusal{record.line, Filled(kCsvColumnCount, {std::to_string(record.fields.size())})};
    }
    const std::optional<int> month = MonthOf(record.fields[0]);
    if (!month) return Refusal{record.line, Filled(kCsvNotAMonth, {record.fields[0]})};
    if (seenOn[*month] != 0) {
      return Refusal{record.line, Filled(kCsvMonthTwice, {std::to_string(*month + 1),
                                                          std::to_string(seenOn[*month])})};
    }
    seenOn[*month] = record.line;
    for (YearColumn column : {YearColumn::Talk, YearColumn::Data}) {
      const auto index = static_cast<std::size_t>(column);
      std::string reason;
      const auto cell = CellFromFile(record.fields[index + 1], column, separators, reason);
      if (!cell) return Refusal{record.line, reason};
      year.cells[*month][index] = *cell;
    }
  }
  return std::nullopt;
}

CsvReading RefusedAt(const Refusal& refusal) {
  return {.year = std::nullopt,
          .line = refusal.line,
          .reason = refusal.reason,
          .problem = Filled(kCsvLineProblem, {std::to_string(refusal.line), refusal.reason})};
}

}  // namespace

CsvWriting WriteYearCsv(const YearCells& cells, DataUnit unit, const Separators& separators) {
  std::string text =
      CsvLine({std::string(kCsvMonthHeader), std::string(kCsvTalkHeader), DataHeader(unit)});
  for (int month = 0; month < kMonthsInYear; ++month) {
    if (IsEmptyCell(cells[month][0]) && IsEmptyCell(cells[month][1])) continue;
    std::vector<std::string> fields{std::to_string(month + 1)};
    for (YearColumn column : {YearColumn::Talk, YearColumn::Data}) {
      const std::string& typed = cells[month][static_cast<std::size_t>(column)];
      if (IsEmptyCell(typed)) {
        fields.emplace_back();
        continue;
      }
      const CellReading cell = ReadCell(typed, separators);
      if (cell.fault) return {.text = {}, .problem = CellProblem({month, column, *cell.fault, {}})};
      if (cell.value < 0) {
        return {
            .text = {},
            .problem = Filled(kNegativeCellProblem, {std::to_string(month + 1), CellName(column)})};
      }
      fields.push_back(PlainNumber(cell.value, "."));
    }
    text += CsvLine(fields);
  }
  return {.text = std::move(text), .problem = {}};
}

CsvReading ReadYearCsv(std::string_view text, const Separators& separators) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  RecordReader reader(text);
  std::vector<Record> records;
  while (!reader.AtEnd()) {
    std::optional<Refusal> refusal;
    std::optional<Record> record = reader.Next(refusal);
    if (!record) return RefusedAt(*refusal);
    records.push_back(std::move(*record));
  }
  // Empty lines at the end are no months.
  while (!records.empty() && records.back().fields == std::vector<std::string>{""}) {
    records.pop_back();
  }
  if (records.empty()) return RefusedAt({1, std::string(kCsvBadHeader)});
  const std::optional<DataUnit> unit = HeaderUnit(records.front());
  if (!unit) return RefusedAt({records.front().line, std::string(kCsvBadHeader)});

  // Set field by field: clang 14 crashes on this aggregate's designated
  // initializer (its cells are arrays of strings).
  YearFile year;
  year.unit = *unit;
  if (const std::optional<Refusal> refusal =
          ReadMonths(std::span(records).subspan(1), year, separators)) {
    return RefusedAt(*refusal);
  }
  return {.year = std::move(year), .line = 0, .reason = {}, .problem = {}};
}

}  // namespace engine
