// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_page.h"

#include "engine/comparison/plan_chart.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/year/year_plot.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Every month as typed, so that a cell that stops the figures shows too.
QString MonthsSection(const YearEntries& entries) {
  QStringList headers;
  for (std::string_view header : kMonthColumns) headers << FromUtf8(header);
  // Index 2 is the data amount; its heading is replaced by one with the unit, as
  // YearModel::headerData does on screen.
  headers[2] = FromUtf8(
      engine::Filled(kUnitInHeader, {kMonthColumns[2], engine::UnitWord(entries.input.unit)}));
  QString table = PageTableHead(headers);
  for (int month = 0; month < engine::kMonthsInYear; ++month) {
    const engine::MonthCells& cells = entries.input.cells[static_cast<std::size_t>(month)];
    table += QStringLiteral("<tr>") + PageCell(PageHtml(engine::MonthName(month))) +
             PageCell(PageHtml(cells[0]), "text-align:right") +
             PageCell(PageHtml(cells[1]), "text-align:right") +
             PageCell(PageHtml(engine::CheapestIn(entries.year, month))) + QStringLiteral("</tr>");
  }
  return PageHeading(kMonthsTableName) + table + QStringLiteral("</table>");
}

// The six plans as the window's table shows them, the lowest sum in bold;
// then the sentence, or what stops the figures.
QString PlansSection(const engine::YearComparison& year) {
  QString html = PageHeading(kYearTableName);
  // Returns before the table and the chart heading, so the problem stands alone under the
  // section's heading; MonthsSection still prints the cells that caused it.
  if (!year.problem.empty()) return html + PageParagraph(PageHtml(year.problem));
  std::vector<PagePlanRow> rows;
  for (const engine::YearPlan& plan : year.plans) rows.push_back({plan.cells, plan.lowest});
  html += PagePlansTable(engine::kYearColumns, rows) + PageParagraph(PageHtml(year.summary));
  // DrawYear sets the chart on the same condition, so this heading is not printed without one.
  if (!year.months.empty()) html += PageHeading(kYearChartHeading);
  return html;
}

}  // namespace

bool DrawYear(QPagedPaintDevice& device, const YearEntries& entries) {
  const engine::YearComparison& year = entries.year;
  PageContent content{
      .text = PageTitle(engine::kYearWindowTitle) + MonthsSection(entries) + PlansSection(year),
      .chart = {},
      .legend = {},
      .vat = year.vat};
  if (!year.months.empty()) {
    // Captures by reference, which holds because content and this function object are used within
    // the DrawPage call below, while year and entries are still alive. With no months the function
    // stays empty.
    content.chart = [&](QPainter& painter, const QRectF& target) {
      DrawPlot<YearPlot>(painter, target, year, entries.input.separators);
    };
    // Names go in the order of year.plans, the order in which YearPlot makes its lines.
    for (const engine::YearPlan& plan : year.plans) content.legend.push_back(plan.name);
  }
  return DrawPage(device, content);
}

PrintablePage YearPage(const YearEntries& entries) {
  // Captures entries by value, as the page may be drawn after this function has returned. The copy
  // also keeps the figures as they were when the page was asked for, whatever is typed in the
  // meantime.
  return DatedPage(engine::kYearWindowTitle, kYearPdfFileName,
                   [entries](QPagedPaintDevice& device) { return DrawYear(device, entries); });
}

}  // namespace ui
