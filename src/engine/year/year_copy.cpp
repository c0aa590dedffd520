// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_copy.h"

#include <vector>

#include "engine/comparison/plan_chart.h"
#include "engine/words/copy_formats.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// Writes a compared year out for copying, once as tab-separated text and once as HTML. Both forms
// open with FirstLine and end there when the year has no figures; otherwise they take the same two
// tables from Tables and close with the summary. A change to the rows or columns therefore belongs
// in Tables, where it reaches both.
constexpr std::string_view kPlainMoneyPattern = "0.00";

using Rows = std::vector<std::vector<CopyCell>>;

// The two tables, each its header first.
struct YearTables {
  Rows months;
  Rows plans;
};

bool HasFigures(const YearComparison& year) { return year.problem.empty() && !year.months.empty(); }

std::string FirstLine(const YearComparison& year) {
  // Without figures the line is the problem, or the summary when there is no problem but no month
  // is filled either.
  if (!HasFigures(year)) return year.problem.empty() ? year.summary : year.problem;
  return Filled(kYearCopyHeading,
                {Filled(kMonthCount, {std::to_string(year.months.size())}),
                 year.vat == Vat::Included ? kVatIncludedChoice : kVatExcludedNote});
}

YearTables Tables(const YearComparison& year, const Separators& separators) {
  YearTables tables;
  std::vector<CopyCell> monthHeader;
  for (std::string_view column : kYearCopyMonthColumns)
    monthHeader.push_back(TextCell(std::string(column)));
  // The third month heading is a pattern that takes the unit, so the raw text the loop put there
  // is replaced.
  monthHeader[2].text = Filled(kYearCopyMonthColumns[2], {UnitWord(year.unit)});
  tables.months.push_back(std::move(monthHeader));
  // Usage is copied unrounded and ungrouped: under a "," decimal separator 1024.5 gives "1024,5"
  // to show and "1024.5" as the second form.
  const auto exact = [&](double value) {
    return FigureCell(PlainNumber(value, separators.decimal), PlainNumber(value, "."), "General");
  };
  for (const YearMonth& month : year.months) {
    tables.months.push_back({TextCell(std::string(MonthName(month.month))), exact(month.minutes),
                             exact(month.amount), TextCell(CheapestIn(year, month.month))});
  }

  std::vector<CopyCell> planHeader;
  for (std::string_view column : kYearCopyPlanColumns)
    planHeader.push_back(TextCell(std::string(column)));
  tables.plans.push_back(std::move(planHeader));
  // The second form uses default Separators, so it does not change with the user's settings.
  const auto money = [&](double value) {
    return FigureCell(FormatNumber(kPlainMoneyPattern, value, separators),
                      FormatNumber(kPlainMoneyPattern, value, Separators{}), kPlainMoneyPattern);
  };
  for (const YearPlan& plan : year.plans) {
    const std::string months = std::to_string(plan.cheapestMonths);
    // Sums and averages are formatted anew from the numbers, because cells[1] and cells[2] already
    // hold them as text in the window's pattern.
    tables.plans.push_back({TextCell(plan.cells[0]), money(plan.sum), money(plan.average),
                            FigureCell(months, months, "0"), TextCell(plan.cells[4])});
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
    // Sets the two tables apart, and the second from the summary.
    text += '\n';
  }
  return text + year.summary + '\n';
}

std::string YearHtml(const YearComparison& year, const Separators& separators) {
  std::string body = "<p>" + HtmlEscaped(FirstLine(year)) + "</p>\n";
  if (!HasFigures(year)) return HtmlDocument(body);
  const YearTables tables = Tables(year, separators);
  for (const Rows* rows : {&tables.months, &tables.plans}) {
    body += "<table>\n" + HtmlRow("th", rows->front());
    // Starts at 1 because row 0 is the header Tables puts first, already written with "th".
    for (std::size_t i = 1; i < rows->size(); ++i) body += HtmlRow("td", (*rows)[i]);
    body += "</table>\n";
  }
  return HtmlDocument(body + "<p>" + HtmlEscaped(year.summary) + "</p>\n");
}

}  // namespace engine
