#include "engine/comparison_copy.h"

#include <array>
#include <vector>

#include "engine/copy_formats.h"
#include "engine/fee_detail.h"
#include "engine/filled_text.h"
#include "engine/plan_chart.h"
#include "engine/texts.h"

namespace engine {
namespace {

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

}  // namespace

std::string ComparisonPlainText(const PlanComparison& comparison, const Separators& separators) {
  std::string text = WhatTheFiguresAreFor(comparison, separators) + '\n';
  text += TabSeparated({kCopyColumns.begin(), kCopyColumns.end()});
  for (const ComparedPlan& plan : comparison.plans) {
    std::vector<std::string> cells{plan.cells[0]};
    for (const auto& [label, figure] : kMoneyFigures) {
      cells.push_back(FeeDetailText(label, plan.fee, separators)
                          ? FormatNumber(kPlainFigurePattern, plan.fee.*figure, separators)
                          : std::string(kOverflowedCell));
    }
    cells.push_back(plan.cells[5]);
    text += TabSeparated(cells);
  }
  return text;
}

std::string ComparisonHtml(const PlanComparison& comparison, const Separators& separators) {
  // The charset said, for a spreadsheet that would take the bytes for its own code page.
  std::string html = "<meta charset=\"utf-8\">\n<p>" +
                     HtmlEscaped(WhatTheFiguresAreFor(comparison, separators)) + "</p>\n";
  html += "<table>\n";
  html += HtmlRow("th", {kComparisonColumns.begin(), kComparisonColumns.end()});
  for (const ComparedPlan& plan : comparison.plans) {
    html += HtmlRow("td", {plan.cells.begin(), plan.cells.end()});
  }
  return html + "</table>\n";
}

}  // namespace engine
