#include "ui/comparison/estimate_page.h"

#include <QDate>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QTextDocument>
#include <optional>

#include "engine/calculation_outcome.h"
#include "engine/fee_detail.h"
#include "engine/fee_working.h"
#include "engine/filled_text.h"
#include "engine/plan_comparison.h"
#include "engine/texts.h"
#include "engine/usage_as_read.h"
#include "ui/comparison/chart_look.h"
#include "ui/comparison/comparison_plot.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/plan_legend.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// The page is laid out in points.
constexpr double kPointsPerInch = 72;
constexpr double kMargin = 40;
constexpr int kTextSize = 9;  // points, as the page is laid out in them
constexpr double kGap = 8;
constexpr double kChartHeight = 250;
constexpr double kSmallestChart = 120;
// The chart is laid out this much larger than it is drawn, so that its
// texts come out at the size of the page's own.
constexpr double kChartLayoutScale = 1.45;

// The page's font, `size` points high in its layout. NanumBarunGothic first:
// its space is copied from the PDF as a space, where NanumGothic's is shared
// with control characters, which a PDF reader gives instead.
QFont PageFont(int size) {
  QFont font;
  font.setFamilies({QStringLiteral("NanumBarunGothic"), QStringLiteral("Noto Sans CJK KR"),
                    QStringLiteral("NanumGothic")});
  font.setPixelSize(size);
  return font;
}

QString Html(std::string_view text) {
  return FromUtf8(text).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

QString Heading(std::string_view text) {
  return QStringLiteral(
             "<p style=\"font-size:11px; font-weight:bold; margin-top:8px;"
             " margin-bottom:3px\">") +
         Html(text) + QStringLiteral("</p>");
}

QString Paragraph(const QString& html) {
  return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

QString Cell(const QString& html, const char* style = "") {
  return QStringLiteral("<td style=\"%1\">").arg(QLatin1String(style)) + html +
         QStringLiteral("</td>");
}

// The list row of the plan in force, matched by its rates.
std::optional<std::size_t> ChosenRow(const engine::TRatePlan& chosen) {
  // A basic fee of zero or less means no plan is in force, so such rates never reach the table
  // search.
  if (!(chosen.basicfee > 0)) return std::nullopt;
  for (std::size_t row = 0; row < engine::PlanTable.size(); ++row) {
    // Rows that are not plans are passed over before their rates are compared. If two plans had
    // equal rates, the first would be returned.
    if (engine::PlanTable[row].IsPlan() && engine::PlanTable[row].rates == chosen) return row;
  }
  return std::nullopt;
}

QString TitleSection() {
  const QDate today = QDate::currentDate();
  const std::string date = engine::Filled(
      kEstimateDay,
      {std::to_string(today.year()), std::to_string(today.month()), std::to_string(today.day())});
  return QStringLiteral("<p style=\"font-size:18px; font-weight:bold\">") + Html(kEstimateTitle) +
         QStringLiteral("</p>") + Paragraph(Html(engine::Filled(kEstimateDate, {date})));
}

QString PlanSection(const EstimateEntries& entries) {
  QString html = Heading(kEstimatePlanHeading);
  const std::optional<std::size_t> row = ChosenRow(entries.input.chosen);
  if (!row) return html + Paragraph(Html(kNoPlanChosen));
  html += Paragraph(QStringLiteral("<b>") + Html(engine::PlanTable[*row].text) +
                    QStringLiteral("</b>"));
  const std::array<std::string, 4> rates =
      engine::PlanSummaryTexts(entries.input.chosen, entries.input.separators);
  QStringList pieces;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    pieces << Html(kEstimateRateCaptions[i]) + QStringLiteral(": ") + Html(rates[i]);
  }
  return html + Paragraph(pieces.join(QStringLiteral(" &nbsp;·&nbsp; ")));
}

// The usage as the program read it, never the entries as typed: however
// long an entry, its line stays short.
QString UsageSection(const EstimateEntries& entries) {
  const engine::UsageLines lines =
      engine::UsageAsRead(entries.input.usage, entries.input.separators);
  QString html = Heading(kEstimateUsageHeading) + Paragraph(Html(lines.talkTime));
  if (!lines.dataAmount.empty()) html += Paragraph(Html(lines.dataAmount));
  return html;
}

// What 계산 would write now, each figure beside its working; where it would
// stop, its own warning.
QString DetailSection(const EstimateEntries& entries) {
  QString html = Heading(kEstimateDetailHeading);
  const engine::CalculationOutcome outcome = engine::OutcomeOfCalculate(
      entries.input.chosen, entries.input.usage, entries.input.separators);
  QString rows;
  for (std::size_t i = 0; i < engine::kFeeDetailLabels.size(); ++i) {
    const std::string_view caption = kEstimateDetailCaptions[i];
    const std::optional<std::string>& text = outcome.texts[i];
    if (caption.empty() || (!text && !outcome.overflowed)) continue;
    const std::string working =
        engine::FeeWorking(engine::kFeeDetailLabels[i], outcome.plan, outcome.usage,
                           entries.input.separators, entries.comparison.vat);
    rows += QStringLiteral("<tr>") + Cell(Html(caption), "white-space:nowrap") +
            Cell(Html(text.value_or(std::string(engine::kOverflowedCell))),
                 "white-space:nowrap; text-align:right; font-weight:bold") +
            Cell(Html(working), "color:#444444") + QStringLiteral("</tr>");
  }
  if (!rows.isEmpty()) {
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">") + rows +
            QStringLiteral("</table>");
  }
  if (outcome.warning) html += Paragraph(Html(outcome.warning->text));
  return html;
}

// The six plans as the comparison shows them, the cheapest in bold.
QString ComparisonSection(const engine::PlanComparison& comparison) {
  QString html = Heading(kEstimateComparisonHeading);
  if (!comparison.problem.empty()) return html + Paragraph(Html(comparison.problem));
  QString table = QStringLiteral(
      "<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" width=\"100%\""
      " style=\"border-collapse:collapse; border-color:#888888\"><tr>");
  for (std::string_view header : engine::kComparisonColumns) {
    table += QStringLiteral("<th style=\"background-color:#e8e8e8\">") + Html(header) +
             QStringLiteral("</th>");
  }
  table += QStringLiteral("</tr>");
  for (const engine::ComparedPlan& plan : comparison.plans) {
    const char* weight = plan.cheapest ? "font-weight:bold" : "";
    table += QStringLiteral("<tr>") + Cell(Html(plan.cells.front()), weight);
    for (std::size_t column = 1; column + 1 < plan.cells.size(); ++column) {
      table += Cell(Html(plan.cells[column]),
                    plan.cheapest ? "text-align:right; font-weight:bold" : "text-align:right");
    }
    table += Cell(Html(plan.cells.back()), weight) + QStringLiteral("</tr>");
  }
  return html + table + QStringLiteral("</table>") + Paragraph(Html(comparison.summary));
}

QString RangesSection(const engine::PlanComparison& comparison) {
  QString html = Heading(kCheapestRangesName) + Paragraph(Html(comparison.cheapestRanges));
  if (comparison.problem.empty()) html += Heading(kEstimateChartHeading);
  return html;
}

// Everything above the chart, as one flowing text.
QString UpperText(const EstimateEntries& entries, const engine::PlanComparison& comparison) {
  return TitleSection() + PlanSection(entries) + UsageSection(entries) + DetailSection(entries) +
         ComparisonSection(comparison) + RangesSection(comparison);
}

// Lays `html` out across `width` points in the page's text size.
void Lay(QTextDocument& document, const QString& html, double width) {
  document.setDefaultFont(PageFont(kTextSize));
  document.setDocumentMargin(0);
  document.setDefaultStyleSheet(QStringLiteral("p { margin-top:0; margin-bottom:2px }"));
  document.setHtml(html);
  document.setTextWidth(width);
}

void DrawText(QPainter& painter, QTextDocument& document, const QPointF& at) {
  painter.save();
  painter.translate(at);
  document.drawContents(&painter);
  painter.restore();
}

// White paper, black text: the chart's look for the page.
ChartLook PaperLook() {
  QPalette paper;
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  paper.setColor(QPalette::Text, Qt::black);
  return LookFor(paper);
}

// The comparison's chart as the window builds it, in the paper's look,
// drawn into `target` as the lines and texts it is made of.
void DrawChart(QPainter& painter, const QRectF& target, const engine::PlanComparison& comparison,
               const engine::Separators& separators) {
  QGraphicsScene scene;
  auto* chart = new QChart;
  scene.addItem(chart);
  chart->setBackgroundRoundness(0);
  chart->legend()->hide();  // the page's own legend, below, shows each line's dash
  ComparisonPlot plot(*chart);
  plot.Show(comparison, separators);
  plot.ApplyLook(PaperLook(), PageFont(qRound(kTextSize * kChartLayoutScale)));
  const QRectF laidOut(QPointF(0, 0), target.size() * kChartLayoutScale);
  chart->setGeometry(laidOut);
  chart->layout()->activate();
  scene.render(&painter, target, laidOut);
}

// Each plan's line as a piece of its dash beside its name, in rows across
// `width`, so that a print in black and white tells the lines apart too.
// Draws only when given a painter; returns the height it takes either way.
double DrawLegend(QPainter* painter, const QPointF& at, double width,
                  const engine::PlanComparison& comparison) {
  const QFont font = PageFont(kTextSize);
  const QFontMetricsF metrics(font);
  const double swatch = metrics.height() * 2.5;
  const double gap = metrics.height() * 0.5;
  const ChartLook look = PaperLook();
  if (painter != nullptr) {
    painter->save();
    painter->setFont(font);
    painter->setPen(look.text);
  }
  double x = 0, y = 0;
  for (std::size_t position = 0; position < comparison.plans.size(); ++position) {
    const QString name = FromUtf8(comparison.plans[position].name);
    const double entry = swatch + gap + metrics.horizontalAdvance(name);
    if (x > 0 && x + entry > width) {
      x = 0;
      y += metrics.lineSpacing();
    }
    if (painter != nullptr) {
      DrawLineSwatch(*painter, QRectF(at + QPointF(x, y), QSizeF(swatch, metrics.height())),
                     PlanPen(position, look));
      painter->drawText(at + QPointF(x + swatch + gap, y + metrics.ascent()), name);
    }
    x += entry + 3 * gap;
  }
  if (painter != nullptr) painter->restore();
  return y + metrics.lineSpacing();
}

}  // namespace

bool DrawEstimate(QPagedPaintDevice& device, const EstimateEntries& entries) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                   QPageLayout::Point));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double toDevice = device.logicalDpiX() / kPointsPerInch;
  painter.scale(toDevice, toDevice);
  const QRectF page(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size());

  const engine::PlanComparison& comparison = entries.comparison;
  QTextDocument upper;
  Lay(upper, UpperText(entries, comparison), page.width());
  QTextDocument vat;
  Lay(vat,
      Paragraph(QStringLiteral("<b>") +
                Html(comparison.vat == engine::Vat::Included ? engine::kVatIncludedChoice
                                                             : engine::kVatExcludedNote) +
                QStringLiteral("</b>")),
      page.width());
  QTextDocument footer;
  Lay(footer,
      QStringLiteral("<p align=\"center\" style=\"color:#666666\">") +
          Html(engine::Filled(kEstimateFooter, {kProgramName, PDAFEE_VERSION})) +
          QStringLiteral("</p>"),
      page.width());

  DrawText(painter, upper, page.topLeft());
  double y = upper.size().height() + kGap;
  if (comparison.problem.empty()) {
    const double legend = DrawLegend(nullptr, {}, page.width(), comparison);
    const double room =
        page.bottom() - y - legend - vat.size().height() - footer.size().height() - 3 * kGap;
    const QRectF chart(page.left(), y, page.width(),
                       std::max(kSmallestChart, std::min(kChartHeight, room)));
    DrawChart(painter, chart, comparison, entries.input.separators);
    y = chart.bottom() + kGap;
    y += DrawLegend(&painter, QPointF(page.left(), y), page.width(), comparison) + kGap;
  }
  DrawText(painter, vat, QPointF(page.left(), y));
  DrawText(painter, footer, QPointF(page.left(), page.bottom() - footer.size().height()));
  return painter.end();
}

}  // namespace ui
