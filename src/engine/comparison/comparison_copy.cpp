// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/comparison_copy.h"

#include <array>
#include <vector>

#include "engine/comparison/plan_chart.h"
#include "engine/fee/fee_detail.h"
#include "engine/words/copy_formats.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// Serves both to write the figures and as the number format handed on with each figure cell, so
// the two cannot drift apart.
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
  // ComparePlans returns before storing the usage when there is a problem, so there is no talk
  // time or amount to describe here.
  if (!comparison.problem.empty()) {
    std::string line = comparison.problem;
    // The heading must stay on one line: a break inside it would push the header and the plan rows
    // down in the pasted sheet.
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

// A plan's cells: its list text, each money figure (kOverflowedCell where it
// overflowed, empty when the comparison has a problem) and its note.
std::vector<CopyCell> RowCells(const PlanComparison& comparison, const ComparedPlan& plan,
                               const Separators& separators) {
  // Present even when the comparison has a problem, since the list text is set before the entries
  // are checked.
  std::vector<CopyCell> cells{TextCell(plan.cells[0])};
  for (const auto& [label, member] : kMoneyFigures) {
    const double figure = plan.fee.*member;
    // Tested before the figures: with a problem the fee was never worked out, and its default
    // values would otherwise be printed as if they were charges.
    if (!comparison.problem.empty()) {
      cells.push_back(TextCell(""));
    } else if (!FeeDetailText(label, plan.fee, separators)) {
      // Only whether FeeDetailText gives a text matters here, not the text itself. The table's
      // cells use the same test, so both show kOverflowedCell for the same figures.
      cells.push_back(TextCell(std::string(kOverflowedCell)));
    } else {
      // The same figure twice: first as the user reads it, then with the default separators for
      // programs. With a decimal comma, 21300.5 gives "21300,50" and "21300.50".
      cells.push_back(FigureCell(FormatNumber(kPlainFigurePattern, figure, separators),
                                 FormatNumber(kPlainFigurePattern, figure, Separators{}),
                                 kPlainFigurePattern));
    }
  }
  // Last of six cells, which must stay in step with kCopyColumns; empty for a plan neither
  // cheapest nor chosen.
  cells.push_back(TextCell(plan.cells[5]));
  return cells;
}

}  // namespace

std::string ComparisonPlainText(const PlanComparison& comparison, const Separators& separators) {
  // The line end is added here and not in the heading itself, because ComparisonHtml puts the same
  // text in a paragraph.
  std::string text = WhatTheFiguresAreFor(comparison, separators) + '\n';
  text += TabSeparated(std::vector<std::string>(kCopyColumns.begin(), kCopyColumns.end()));
  for (const ComparedPlan& plan : comparison.plans) {
    text += TabSeparated(RowCells(comparison, plan, separators));
  }
  return text;
}

std::string ComparisonHtml(const PlanComparison& comparison, const Separators& separators) {
  std::string body =
      "<p>" + HtmlEscaped(WhatTheFiguresAreFor(comparison, separators)) + "</p>\n<table>\n";
  body += HtmlRow("th", std::vector<std::string>(kCopyColumns.begin(), kCopyColumns.end()));
  for (const ComparedPlan& plan : comparison.plans) {
    // Rows come from the same RowCells as the plain text, so both clipboard forms carry the same
    // cells in the same order.
    body += HtmlRow("td", RowCells(comparison, plan, separators));
  }
  return HtmlDocument(body + "</table>\n");
}

}  // namespace engine
