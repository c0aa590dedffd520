#include "engine/comparison_copy.h"

#include <array>
#include <vector>

#include "engine/fee_detail.h"
#include "engine/filled_text.h"
#include "engine/plan_chart.h"
#include "engine/texts.h"

namespace engine {
namespace {

// No grouping and no unit, so 21300 becomes "21300.00"; the same pattern goes into the cell as its
// format.
constexpr std::string_view kPlainFigurePattern = "0.00";

// The money figures of a row, in the table's order.
constexpr std::array<std::pair<ValueLabel, double Fee::*>, 4> kMoneyFigures{{
    {ValueLabel::dbasiclabel, &Fee::basic},
    {ValueLabel::dvoicelabel, &Fee::voice},
    {ValueLabel::ddatalabel, &Fee::data},
    {ValueLabel::dtotallabel, &Fee::total},
}};

// "0시간 30분 0초, 데이터 20,000 패킷 (부가세 별도)" under its heading, or the
// problem on one line.
std::string WhatTheFiguresAreFor(const PlanComparison& comparison, const Separators& separators) {
  if (!comparison.problem.empty()) {
    std::string line = comparison.problem;
    // A line break kept here would split the heading over two lines of the plain text.
    for (char& c : line) {
      if (c == '\n') c = ' ';
    }
    return line;
  }
  const Usage& usage = comparison.usage;
  const auto number = [&](double value) {
    return FormatNumber(kWorkingNumberPattern, value, separators);
  };
  const std::string talk = Filled(kHoursPiece, {number(usage.hours)}) + " " +
                           Filled(kMinutesPiece, {number(usage.minutes)}) + " " +
                           Filled(kSecondsPiece, {number(usage.seconds)});
  const std::string data = Filled(kAmountWithUnit, {number(usage.amount), UnitWord(usage.unit)});
  return Filled(
      kCopyHeading,
      {talk, data, comparison.vat == Vat::Included ? kVatIncludedChoice : kVatExcludedNote});
}

std::string TabSeparated(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (!line.empty()) line += '\t';
    line += cell;
  }
  return line + '\n';
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// A row of cells given whole, each "<td…>…</td>" or "<th>…</th>".
std::string HtmlRow(const std::vector<std::string>& cells) {
  std::string row = "<tr>";
  for (const std::string& cell : cells) row += cell;
  return row + "</tr>\n";
}

std::string HtmlCell(std::string_view tag, std::string_view text) {
  return "<" + std::string(tag) + ">" + Escaped(text) + "</" + std::string(tag) + ">";
}

// A figure as a number whatever the spreadsheet's locale: the text is read in
// the spreadsheet's own locale, so the value goes beside it with "." as the
// decimal mark, where LibreOffice (sdval, parsed in the language sdnum names
// first, 1033 being US English) and Excel (x:num) read it instead; both
// format it "0.00" in their own separators.
std::string HtmlFigureCell(double figure, const Separators& separators) {
  const std::string value = FormatNumber(kPlainFigurePattern, figure, Separators{});
  return "<td sdval=\"" + value + "\" sdnum=\"1033;0;0.00\" x:num=\"" + value +
         "\" style='mso-number-format:\"0\\.00\"'>" +
         Escaped(FormatNumber(kPlainFigurePattern, figure, separators)) + "</td>";
}

// A plan's cells: its list text, each money figure (`figure` of its value,
// kOverflowedCell where it overflowed, empty when the comparison has a
// problem) and its note, every text but the figures through `text`.
template <typename Text, typename Figure>
std::vector<std::string> RowCells(const PlanComparison& comparison, const ComparedPlan& plan,
                                  const Separators& separators, Text text, Figure figure) {
  std::vector<std::string> cells{text(plan.cells[0])};
  for (const auto& [label, member] : kMoneyFigures) {
    if (!comparison.problem.empty()) {
      cells.push_back(text(""));
    } else if (!FeeDetailText(label, plan.fee, separators)) {
      cells.push_back(text(kOverflowedCell));
    } else {
      cells.push_back(figure(plan.fee.*member));
    }
  }
  cells.push_back(text(plan.cells[5]));
  return cells;
}

}  // namespace

std::string ComparisonPlainText(const PlanComparison& comparison, const Separators& separators) {
  std::string text = WhatTheFiguresAreFor(comparison, separators) + '\n';
  text += TabSeparated({kCopyColumns.begin(), kCopyColumns.end()});
  for (const ComparedPlan& plan : comparison.plans) {
    text += TabSeparated(RowCells(
        comparison, plan, separators, [](std::string_view cell) { return std::string(cell); },
        [&](double value) { return FormatNumber(kPlainFigurePattern, value, separators); }));
  }
  return text;
}

std::string ComparisonHtml(const PlanComparison& comparison, const Separators& separators) {
  // The charset said, for a spreadsheet that would take the bytes for its own
  // code page; the namespace, for Excel to know x:num.
  std::string html =
      "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
      "<head><meta charset=\"utf-8\"></head>\n<body>\n<p>" +
      Escaped(WhatTheFiguresAreFor(comparison, separators)) + "</p>\n<table>\n";
  std::vector<std::string> header;
  for (std::string_view column : kCopyColumns) header.push_back(HtmlCell("th", column));
  html += HtmlRow(header);
  for (const ComparedPlan& plan : comparison.plans) {
    html += HtmlRow(RowCells(
        comparison, plan, separators, [](std::string_view cell) { return HtmlCell("td", cell); },
        [&](double value) { return HtmlFigureCell(value, separators); }));
  }
  return html + "</table>\n</body>\n</html>\n";
}

}  // namespace engine
