/*
 * Writes a year's comparison out for copying, once as tab-separated text and once as HTML. Both
 * forms open with the same first line and, when there are figures, take their cells from one
 * shared builder, so they cannot differ in content, and close with the summary. Without figures
 * the first line is all they say.
 */
#include "engine/year_copy.h"

#include <vector>

#include "engine/copy_formats.h"
#include "engine/filled_text.h"
#include "engine/plan_chart.h"
#include "engine/texts.h"

namespace engine {
namespace {

constexpr std::string_view kPlainMoneyPattern = "0.00";

using Rows = std::vector<std::vector<std::string>>;

// The two tables, each its header first.
struct YearTables {
  Rows months;
  Rows plans;
};

// Both forms ask this before building tables.
bool HasFigures(const YearComparison& year) { return year.problem.empty() && !year.months.empty(); }

// With neither a problem nor a month, the summary stands in for the heading. The text is plain, so
// YearHtml has to escape it.
std::string FirstLine(const YearComparison& year) {
  if (!HasFigures(year)) return year.problem.empty() ? year.summary : year.problem;
  return Filled(kYearCopyHeading,
                {Filled(kMonthCount, {std::to_string(year.months.size())}),
                 year.vat == Vat::Included ? kVatIncludedChoice : kVatExcludedNote});
}

YearTables Tables(const YearComparison& year, const Separators& separators) {
  YearTables tables;
  std::vector<std::string> monthHeader(kYearCopyMonthColumns.begin(), kYearCopyMonthColumns.end());
  // The third heading is a pattern with a place for the unit's word, so index 2 has to stay the
  // amount column.
  monthHeader[2] = Filled(kYearCopyMonthColumns[2], {UnitWord(year.unit)});
  tables.months.push_back(std::move(monthHeader));
  for (const YearMonth& month : year.months) {
    std::vector<std::string> cheapest;
    // The month holds positions in year.plans, not names; plans that tie all go into the one cell.
    for (std::size_t position : month.cheapest) cheapest.push_back(year.plans[position].name);
    tables.months.push_back({MonthName(month.month), PlainNumber(month.minutes, separators.decimal),
                             PlainNumber(month.amount, separators.decimal),
                             Joined(cheapest, kListJoiner)});
  }

  tables.plans.emplace_back(kYearCopyPlanColumns.begin(), kYearCopyPlanColumns.end());
  const auto money = [&](double value) {
    return FormatNumber(kPlainMoneyPattern, value, separators);
  };
  for (const YearPlan& plan : year.plans) {
    // Cells 0 and 4 are taken as the text they already are; the figures between are formatted
    // anew.
    tables.plans.push_back({plan.cells[0], money(plan.sum), money(plan.average),
                            std::to_string(plan.cheapestMonths), plan.cells[4]});
  }
  return tables;
}

}  // namespace

std::string YearPlainText(const YearComparison& year, const Separators& separators) {
  std::string text = FirstLine(year) + '\n';
  if (!HasFigures(year)) return text;
  const YearTables tables = Tables(year, separators);
  for (const Rows* rows : {&tables.months, &tables.plans}) {
    for (const auto& row : *rows) text += TabSeparated(row);
    text += '\n';
  }
  return text + year.summary + '\n';
}

std::string YearHtml(const YearComparison& year, const Separators& separators) {
  // The charset said, for a spreadsheet that would take the bytes for its own code page.
  std::string html = "<meta charset=\"utf-8\">\n<p>" + HtmlEscaped(FirstLine(year)) + "</p>\n";
  if (!HasFigures(year)) return html;
  const YearTables tables = Tables(year, separators);
  for (const Rows* rows : {&tables.months, &tables.plans}) {
    // Tables puts a header into both tables, so front() has a row even when no plan follows.
    html += "<table>\n" + HtmlRow("th", rows->front());
    for (std::size_t i = 1; i < rows->size(); ++i) html += HtmlRow("td", (*rows)[i]);
    html += "</table>\n";
  }
  return html + "<p>" + HtmlEscaped(year.summary) + "</p>\n";
}

}  // namespace engine
