// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_csv.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/comparison/plan_chart.h"
#include "engine/words/filled_text.h"
#include "engine/words/text_bytes.h"
#include "engine/words/texts.h"
#include "engine/year/year_headings.h"

namespace engine {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What a file's numbers are written in, whatever the user's locale.
const Separators kFileSeparators{",", "."};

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

// The most fields a record holds: a line of nothing but separators costs no
// more than this.
constexpr std::size_t kMostFields = 1000;
// The most characters of a file's own text a reason quotes.
constexpr std::size_t kQuotedCharacters = 30;

std::string Quoting(std::string_view field) { return Shortened(field, kQuotedCharacters); }

// RFC 4180 records, fields split by `mark`; a line ends in "\r\n", "\n" or
// a lone "\r" (as old Mac systems end them).
class RecordReader {
 public:
  RecordReader(std::string_view text, char mark)
      : text_(text), mark_(mark), ends_{mark, '\r', '\n'} {}

  bool AtEnd() const { return at_ == text_.size(); }

  // The next record, or why it cannot be one.
  std::optional<Record> Next(std::optional<Refusal>& refusal) {
    Record record{line_, {}};
    for (;;) {
      if (record.fields.size() == kMostFields) {
        refusal = Refusal{record.line, Filled(kCsvTooManyFields, {std::to_string(kMostFields)})};
        return std::nullopt;
      }
      std::string field;
      if (Peek('"')) {
        ++at_;
        if (!QuotedRest(field)) {
          refusal = Refusal{record.line, std::string(kCsvOpenQuote)};
          return std::nullopt;
        }
        if (!AtEnd() && !Peek(mark_) && !Peek('\n') && !Peek('\r')) {
          refusal = Refusal{line_, std::string(kCsvTextAfterQuote)};
          return std::nullopt;
        }
      } else {
        const std::size_t end = text_.find_first_of(ends_, at_);
        field = text_.substr(at_, end - at_);
        at_ = end == std::string_view::npos ? text_.size() : end;
      }
      record.fields.push_back(std::move(field));
      if (Peek(mark_)) {
        ++at_;
        continue;
      }
      SkipLineEnd();
      return record;
    }
  }

 private:
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  void SkipLineEnd() {
    if (AtEnd()) return;
    if (Peek('\r')) ++at_;
    if (Peek('\n')) ++at_;
    ++line_;
  }

  // After the opening quote, up to and past the closing one.
  bool QuotedRest(std::string& field) {
    while (!AtEnd()) {
      const char c = text_[at_++];
      if (c == '"') {
        if (!Peek('"')) return true;
        ++at_;
      } else if (c == '\n' || (c == '\r' && !Peek('\n'))) {
        ++line_;
      }
      field += c;
    }
    return false;
  }

  std::string_view text_;
  char mark_;
  std::string ends_;  // where an unquoted field ends
  std::size_t at_ = 0;
  int line_ = 1;
};

// ";" when the first line has more of them than of commas outside quotes, as
// a spreadsheet writes where the decimal separator is ",".
char SeparatorOf(std::string_view text) {
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    commas += c == ',';
    semicolons += c == ';';
  }
  return semicolons > commas ? ';' : ',';
}

bool IsEmptyRecord(const Record& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), IsEmptyCell);
}

std::vector<std::string_view> Views(const std::vector<std::string>& fields) {
  return {fields.begin(), fields.end()};
}

// How the file's numbers read: with a "," separator "2,560" is grouped and
// "." the decimal; with ";" a spreadsheet writes "2.560" and "1,5", and a
// plain "1.5" reads too.
class FileNumbers {
 public:
  explicit FileNumbers(char mark) : semicolons_(mark == ';') {}

  CellReading Read(std::string_view field) const {
    if (!semicolons_) return ReadCell(field, kFileSeparators);
    const CellReading reading = ReadCell(field, kDecimalComma);
    if (reading.fault != CellFault::NotANumber) return reading;
    return ReadCell(field, kFileSeparators);
  }
  std::string_view Decimal() const {
    return semicolons_ ? std::string_view(kDecimalComma.decimal) : std::string_view(".");
  }

 private:
  static inline const Separators kDecimalComma{".", ","};
  bool semicolons_;
};

// The year's columns of the file by its headings, or why they are not all there.
std::optional<Refusal> FindFileColumns(const Record& header, HeadedColumns& columns) {
  columns = FindColumns(Views(header.fields));
  const std::string_view missing = !columns.month  ? kCsvMonthColumn
                                   : !columns.talk ? kTalkCellName
                                   : !columns.data ? kDataCellName
                                                   : std::string_view();
  if (!missing.empty()) return Refusal{header.line, Filled(kCsvMissingColumn, {missing})};
  if (!columns.unit) {
    return Refusal{header.line, Filled(kCsvNoUnit, {Quoting(header.fields[*columns.data])})};
  }
  return std::nullopt;
}

// A cell of the file as the window's cell: empty, or its number (times
// `scale`) rendered in the user's separators; nothing, with the reason, when
// it is not so.
std::optional<std::string> CellFromFile(std::string_view field, YearColumn column, double scale,
                                        const FileNumbers& numbers, const Separators& separators,
                                        std::string& reason) {
  if (IsEmptyCell(field)) return std::string();
  const std::string_view name = CellName(column);
  const std::size_t length = CharacterCount(field);
  if (length > kLongestCell) {
    reason = Filled(kCsvTooLong,
                    {name, std::to_string(length), Quoting(field), std::to_string(kLongestCell)});
    return std::nullopt;
  }
  const CellReading cell = numbers.Read(field);
  const double value = cell.value * scale;
  if (cell.fault == CellFault::Negative) {
    reason = Filled(kCsvNegative, {name, Quoting(field)});
  } else if (cell.fault || !std::isfinite(value)) {
    reason = Filled(kCsvNotANumber, {name, Quoting(field), numbers.Decimal()});
  } else {
    return PlainNumber(value, separators.decimal);
  }
  return std::nullopt;
}

// One line's month into `year`, or why it is refused.
std::optional<Refusal> ReadMonth(const Record& record, const HeadedColumns& columns,
                                 const FileNumbers& numbers, const Separators& separators,
                                 std::array<int, kMonthsInYear>& seenOn, YearFile& year) {
  const std::size_t needed = std::max({*columns.month, *columns.talk, *columns.data}) + 1;
  if (record.fields.size() < needed) {
    return Refusal{record.line, Filled(kCsvColumnCount, {std::to_string(record.fields.size()),
                                                         std::to_string(needed)})};
  }
  const std::string& named = record.fields[*columns.month];
  const std::optional<int> month = MonthOf(named);
  if (!month) return Refusal{record.line, Filled(kCsvNotAMonth, {Quoting(named)})};
  if (seenOn[*month] != 0) {
    return Refusal{record.line, Filled(kCsvMonthTwice, {std::to_string(*month + 1),
                                                        std::to_string(seenOn[*month])})};
  }
  seenOn[*month] = record.line;
  for (const auto& [column, at, scale] :
       {std::tuple{YearColumn::Talk, *columns.talk, 1.0},
        std::tuple{YearColumn::Data, *columns.data, columns.scale}}) {
    std::string reason;
    const auto cell = CellFromFile(record.fields[at], column, scale, numbers, separators, reason);
    if (!cell) return Refusal{record.line, reason};
    year.cells[*month][static_cast<std::size_t>(column)] = *cell;
  }
  return std::nullopt;
}

CsvReading RefusedAt(const Refusal& refusal) {
  return {.year = std::nullopt,
          .line = refusal.line,
          .reason = refusal.reason,
          .problem = Filled(kCsvLineProblem, {std::to_string(refusal.line), refusal.reason})};
}

CsvReading RefusedWhole(TextFault fault) {
  const std::string_view reason = fault == TextFault::Utf16 ? kCsvUtf16
                                  : fault == TextFault::Nul ? kCsvNulBytes
                                                            : kCsvNotUtf8;
  return {.year = std::nullopt,
          .line = 0,
          .reason = std::string(reason),
          .problem = std::string(reason)};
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
      fields.push_back(PlainNumber(cell.value, "."));
    }
    text += CsvLine(fields);
  }
  return {.text = std::move(text), .problem = {}};
}

CsvReading ReadYearCsv(std::string_view text, const Separators& separators) {
  if (const std::optional<TextFault> fault = TextFaultOf(text)) return RefusedWhole(*fault);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const char mark = SeparatorOf(text);
  RecordReader reader(text, mark);
  std::optional<Refusal> refusal;
  const std::optional<Record> header = reader.Next(refusal);
  if (!header) return RefusedAt(*refusal);
  HeadedColumns columns;
  if (const auto missing = FindFileColumns(*header, columns)) return RefusedAt(*missing);

  // Set field by field: clang 14 crashes on this aggregate's designated
  // initializer (its cells are arrays of strings).
  YearFile year;
  year.unit = *columns.unit;
  const FileNumbers numbers(mark);
  std::array<int, kMonthsInYear> seenOn{};  // the line each month came on, 0 for none
  int months = 0;
  while (!reader.AtEnd()) {
    const std::optional<Record> record = reader.Next(refusal);
    if (!record) return RefusedAt(*refusal);
    // Rows a spreadsheet writes for nothing, between months or after them.
    if (IsEmptyRecord(*record)) continue;
    if (++months > kMonthsInYear) return RefusedAt({record->line, std::string(kCsvTooManyMonths)});
    if (const auto refused = ReadMonth(*record, columns, numbers, separators, seenOn, year)) {
      return RefusedAt(*refused);
    }
  }
  return {.year = std::move(year), .line = 0, .reason = {}, .problem = {}};
}

}  // namespace engine
