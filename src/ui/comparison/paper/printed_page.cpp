// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/paper/printed_page.h"

#include <QDate>
#include <QGraphicsLayout>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "ui/comparison/chart/plan_legend.h"
#include "ui/comparison/comparison_texts.h"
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

// Each line as a piece of its dash beside its name, in rows across `width`,
// so that a print in black and white tells the lines apart too. Draws only
// when given a painter; returns the height it takes either way.
double DrawLegend(QPainter* painter, const QPointF& at, double width,
                  const std::vector<std::string>& names) {
  const QFont font = PageFont(kTextSize);
  const QFontMetricsF metrics(font);
  const double swatch = metrics.height() * 2.5;
  const double gap = metrics.height() * 0.5;
  const ChartLook look = PaperChart::Look();
  if (painter != nullptr) {
    painter->save();
    painter->setFont(font);
    painter->setPen(look.text);
  }
  double x = 0, y = 0;
  for (std::size_t position = 0; position < names.size(); ++position) {
    const QString name = FromUtf8(names[position]);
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

QString PageHtml(std::string_view text) {
  return FromUtf8(text).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

QString PageHeading(std::string_view text) {
  return QStringLiteral(
             "<p style=\"font-size:11px; font-weight:bold; margin-top:8px;"
             " margin-bottom:3px\">") +
         PageHtml(text) + QStringLiteral("</p>");
}

QString PageParagraph(const QString& html) {
  return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

QString PageCell(const QString& html, const char* style) {
  return QStringLiteral("<td style=\"%1\">").arg(QLatin1String(style)) + html +
         QStringLiteral("</td>");
}

QString PageTableHead(const QStringList& headers) {
  QString table = QStringLiteral(
      "<table cellspacing=\"0\" cellpadding=\"2\" border=\"1\" width=\"100%\""
      " style=\"border-collapse:collapse; border-color:#888888\"><tr>");
  for (const QString& header : headers) {
    table += QStringLiteral("<th style=\"background-color:#e8e8e8\">") + header.toHtmlEscaped() +
             QStringLiteral("</th>");
  }
  return table + QStringLiteral("</tr>");
}

QString PageTitle(std::string_view title) {
  const QDate today = QDate::currentDate();
  const std::string date = engine::Filled(
      kEstimateDay,
      {std::to_string(today.year()), std::to_string(today.month()), std::to_string(today.day())});
  return QStringLiteral("<p style=\"font-size:18px; font-weight:bold\">") + PageHtml(title) +
         QStringLiteral("</p>") + PageParagraph(PageHtml(engine::Filled(kEstimateDate, {date})));
}

QString PagePlansTable(std::span<const std::string_view> headings,
                       const std::vector<PagePlanRow>& rows) {
  QStringList headers;
  for (std::string_view heading : headings) headers << FromUtf8(heading);
  QString table = PageTableHead(headers);
  for (const PagePlanRow& row : rows) {
    const char* weight = row.lowest ? "font-weight:bold" : "";
    table += QStringLiteral("<tr>") + PageCell(PageHtml(row.cells.front()), weight);
    for (std::size_t column = 1; column + 1 < row.cells.size(); ++column) {
      table += PageCell(PageHtml(row.cells[column]),
                        row.lowest ? "text-align:right; font-weight:bold" : "text-align:right");
    }
    table += PageCell(PageHtml(row.cells.back()), weight) + QStringLiteral("</tr>");
  }
  return table + QStringLiteral("</table>");
}

PrintablePage DatedPage(std::string_view title, std::string_view pdfNamePattern,
                        std::function<bool(QPagedPaintDevice&)> draw) {
  const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
  return {FromUtf8(title), FromUtf8(engine::Filled(pdfNamePattern, {today})), std::move(draw)};
}

PaperChart::PaperChart() : chart_(new QChart) {
  scene_.addItem(chart_);
  chart_->setBackgroundRoundness(0);
  chart_->legend()->hide();  // the page's own legend, below, shows each line's dash
}

ChartLook PaperChart::Look() {
  QPalette paper;
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  paper.setColor(QPalette::Text, Qt::black);
  return LookFor(paper);
}

QFont PaperChart::Font() { return PageFont(qRound(kTextSize * kChartLayoutScale)); }

void PaperChart::Render(QPainter& painter, const QRectF& target) {
  const QRectF laidOut(QPointF(0, 0), target.size() * kChartLayoutScale);
  chart_->setGeometry(laidOut);
  chart_->layout()->activate();
  scene_.render(&painter, target, laidOut);
}

bool DrawPage(QPagedPaintDevice& device, const PageContent& content) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                   QPageLayout::Point));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double toDevice = device.logicalDpiX() / kPointsPerInch;
  painter.scale(toDevice, toDevice);
  QRectF page(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size());

  QTextDocument text, vat, footer;
  const auto layOut = [&] {
    Lay(text, content.text, page.width());
    Lay(vat,
        PageParagraph(QStringLiteral("<b>") +
                      PageHtml(content.vat == engine::Vat::Included ? engine::kVatIncludedChoice
                                                                    : engine::kVatExcludedNote) +
                      QStringLiteral("</b>")),
        page.width());
    Lay(footer,
        QStringLiteral("<p align=\"center\" style=\"color:#666666\">") +
            PageHtml(engine::Filled(kEstimateFooter, {kProgramName, PDAFEE_VERSION})) +
            QStringLiteral("</p>"),
        page.width());
    double height = text.size().height() + vat.size().height() + footer.size().height() + 3 * kGap;
    if (content.chart) {
      height += kSmallestChart + DrawLegend(nullptr, {}, page.width(), content.legend) + kGap;
    }
    return height;
  };
  // A plan file of many plans makes the page longer than the sheet: it is
  // drawn smaller, so that it stays one sheet, whole.
  const double needed = layOut();
  if (needed > page.height()) {
    const double shrink = page.height() / needed;
    painter.scale(shrink, shrink);
    page.setSize(page.size() / shrink);
    layOut();
  }

  DrawText(painter, text, page.topLeft());
  double y = text.size().height() + kGap;
  if (content.chart) {
    const double legend = DrawLegend(nullptr, {}, page.width(), content.legend);
    const double room =
        page.bottom() - y - legend - vat.size().height() - footer.size().height() - 3 * kGap;
    const QRectF chart(page.left(), y, page.width(),
                       std::max(kSmallestChart, std::min(kChartHeight, room)));
    content.chart(painter, chart);
    y = chart.bottom() + kGap;
    y += DrawLegend(&painter, QPointF(page.left(), y), page.width(), content.legend) + kGap;
  }
  DrawText(painter, vat, QPointF(page.left(), y));
  DrawText(painter, footer, QPointF(page.left(), page.bottom() - footer.size().height()));
  return painter.end();
}

}  // namespace ui
