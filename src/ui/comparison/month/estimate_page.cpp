// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/estimate_page.h"

#include <optional>

#include "engine/comparison/plan_comparison.h"
#include "engine/fee/calculation_outcome.h"
#include "engine/fee/fee_detail.h"
#include "engine/fee/fee_working.h"
#include "engine/fee/usage_as_read.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/month/comparison_plot.h"
#include "ui/comparison/paper/printed_page.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// The list row of the plan in force, matched by its rates.
std::optional<std::size_t> ChosenRow(const engine::TRatePlan& chosen) {
  if (!engine::IsPlanChosen(chosen)) return std::nullopt;
  for (std::size_t row = 0; row < engine::PlanTable.size(); ++row) {
    // Rows of the table that are not plans are passed over before their rates are compared. If two
    // plans had equal rates, the first would be taken.
    if (engine::PlanTable[row].IsPlan() && engine::PlanTable[row].rates == chosen) return row;
  }
  return std::nullopt;
}

QString PlanSection(const EstimateEntries& entries) {
  QString html = PageHeading(kEstimatePlanHeading);
  const std::optional<std::size_t> row = ChosenRow(entries.input.chosen);
  // This covers both no plan chosen and chosen rates that match no row of the table; the name and
  // the rates are then left out together.
  if (!row) return html + PageParagraph(PageHtml(kNoPlanChosen));
  html += PageParagraph(QStringLiteral("<b>") + PageHtml(engine::PlanTable[*row].text) +
                        QStringLiteral("</b>"));
  const std::array<std::string, 4> rates =
      engine::PlanSummaryTexts(entries.input.chosen, entries.input.separators);
  QStringList pieces;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    // Captions and rates pair up by index, so kEstimateRateCaptions has to keep the order in which
    // PlanSummaryTexts gives its four texts.
    pieces << PageHtml(kEstimateRateCaptions[i]) + QStringLiteral(": ") + PageHtml(rates[i]);
  }
  return html + PageParagraph(pieces.join(QStringLiteral(" &nbsp;·&nbsp; ")));
}

// The usage as the program read it, never the entries as typed: however
// long an entry, its line stays short.
QString UsageSection(const EstimateEntries& entries) {
  const engine::UsageLines lines =
      engine::UsageAsRead(entries.input.usage, entries.input.separators);
  QString html = PageHeading(kEstimateUsageHeading) + PageParagraph(PageHtml(lines.talkTime));
  // An empty data line means there is nothing to print for it, so no blank paragraph is left in
  // its place.
  if (!lines.dataAmount.empty()) html += PageParagraph(PageHtml(lines.dataAmount));
  return html;
}

// What 계산 would write now, each figure beside its working; where it would
// stop, its own warning.
QString DetailSection(const EstimateEntries& entries) {
  QString html = PageHeading(kEstimateDetailHeading);
  // The calculation is run here from the entries, so the page does not depend on the result having
  // been worked out in the main window first.
  const engine::CalculationOutcome outcome = engine::OutcomeOfCalculate(
      entries.input.chosen, entries.input.usage, entries.input.separators);
  QString rows;
  for (std::size_t i = 0; i < engine::kFeeDetailLabels.size(); ++i) {
    const std::string_view caption = kEstimateDetailCaptions[i];
    const std::optional<std::string>& text = outcome.texts[i];
    // A figure with no caption is never printed. One with a caption but no text is left out where
    // the calculation stopped without overflowing; where it overflowed, the row stays and shows
    // kOverflowedCell in the figure's place.
    if (caption.empty() || (!text && !outcome.overflowed)) continue;
    // The working is given the plan and usage of the outcome, not those of the entries, so that it
    // explains the very figure beside it. Only the separators and the VAT choice come from the
    // entries.
    const std::string working =
        engine::FeeWorking(engine::kFeeDetailLabels[i], outcome.plan, outcome.usage,
                           entries.input.separators, entries.comparison.vat);
    rows += QStringLiteral("<tr>") + PageCell(PageHtml(caption), "white-space:nowrap") +
            PageCell(PageHtml(text.value_or(std::string(engine::kOverflowedCell))),
                     "white-space:nowrap; text-align:right; font-weight:bold") +
            PageCell(PageHtml(working), "color:#444444") + QStringLiteral("</tr>");
  }
  // If the calculation stopped before its first figure there are no rows, and an empty table is
  // not written: the warning below then stands alone under the heading.
  if (!rows.isEmpty()) {
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">") + rows +
            QStringLiteral("</table>");
  }
  if (outcome.warning) html += PageParagraph(PageHtml(outcome.warning->text));
  return html;
}

// The six plans as the comparison shows them, the cheapest in bold.
QString ComparisonSection(const engine::PlanComparison& comparison) {
  QString html = PageHeading(kEstimateComparisonHeading);
  // The problem's message takes the place of both the table and the summary.
  if (!comparison.problem.empty()) return html + PageParagraph(PageHtml(comparison.problem));
  std::vector<PagePlanRow> rows;
  for (const engine::ComparedPlan& plan : comparison.plans)
    rows.push_back({plan.cells, plan.cheapest});
  return html + PagePlansTable(engine::kComparisonColumns, rows) +
         PageParagraph(PageHtml(comparison.summary));
}

QString RangesSection(const engine::PlanComparison& comparison) {
  QString html =
      PageHeading(kCheapestRangesName) + PageParagraph(PageHtml(comparison.cheapestRanges));
  // The chart is drawn below the text, so its heading has to be the last thing written. It is left
  // out on the same condition by which DrawEstimate leaves out the chart, or it would stand over
  // nothing.
  if (comparison.problem.empty()) html += PageHeading(kEstimateChartHeading);
  return html;
}

// Everything above the chart, as one flowing text.
QString UpperText(const EstimateEntries& entries, const engine::PlanComparison& comparison) {
  // RangesSection must stay last, because it ends with the chart's heading.
  return PageTitle(kEstimateTitle) + PlanSection(entries) + UsageSection(entries) +
         DetailSection(entries) + ComparisonSection(comparison) + RangesSection(comparison);
}

}  // namespace

bool DrawEstimate(QPagedPaintDevice& device, const EstimateEntries& entries) {
  const engine::PlanComparison& comparison = entries.comparison;
  PageContent content{
      .text = UpperText(entries, comparison), .chart = {}, .legend = {}, .vat = comparison.vat};
  if (comparison.problem.empty()) {
    // The comparison and the entries are captured by reference, which holds because the content is
    // local and is drawn before this function returns.
    content.chart = [&](QPainter& painter, const QRectF& target) {
      DrawPlot<ComparisonPlot>(painter, target, comparison, entries.input.separators);
    };
    // The names go in the order of the plans, which is also the order in which ComparisonPlot
    // makes its lines, so entry and line match by position.
    for (const engine::ComparedPlan& plan : comparison.plans) content.legend.push_back(plan.name);
  }
  return DrawPage(device, content);
}

PrintablePage EstimatePage(const EstimateEntries& entries) {
  // The page takes its own copy of the entries, since drawing waits until a device is given and
  // the caller's may be gone by then. What is typed after the page is made does not change that
  // copy.
  return DatedPage(kEstimateTitle, kPdfFileName,
                   [entries](QPagedPaintDevice& device) { return DrawEstimate(device, entries); });
}

}  // namespace ui
