// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every page the program prints shares: one A4 sheet, portrait, in
// the page's font; its text as HTML in the page's styles (title and date,
// headings, paragraphs, ruled tables); a chart drawn as the lines and texts
// it is made of, in the paper's look, with a legend of each line's dash; the
// VAT statement and the footer.
#include <QChart>
#include <QFont>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fee/vat.h"
#include "engine/number/number_format.h"
#include "ui/comparison/chart/chart_look.h"

namespace ui {

// `text` for the page's HTML, its line breaks kept.
QString PageHtml(std::string_view text);
QString PageHeading(std::string_view text);
QString PageParagraph(const QString& html);
QString PageCell(const QString& html, const char* style = "");
// A ruled table's opening and its grey row of `headers` (plain text); rows
// of PageCell and "</table>" follow.
QString PageTableHead(const QStringList& headers);
// The page's title in large bold, and the day it is made.
QString PageTitle(std::string_view title);

// A plan's row of a page's table: its cells, and whether it is the lowest.
struct PagePlanRow {
  std::span<const std::string> cells;
  bool lowest = false;
};

// A whole table of the plans under `headings`: the name first and the note
// last, the figures between them right-aligned, the lowest plan in bold.
QString PagePlansTable(std::span<const std::string_view> headings,
                       const std::vector<PagePlanRow>& rows);

// A chart laid out for a page: larger than it is drawn, so that its texts
// come out at the size of the page's own.
class PaperChart {
 public:
  PaperChart();

  QChart& Chart() { return *chart_; }
  static ChartLook Look();  // white paper, black text
  static QFont Font();
  // Draws the chart into `target` as the lines and texts it is made of.
  void Render(QPainter& painter, const QRectF& target);

 private:
  QGraphicsScene scene_;
  QChart* chart_;  // owned by the scene
};

// Draws `figures` into `target` as `Plot` (ComparisonPlot, YearPlot) builds
// them for the window, in the paper's look.
template <typename Plot, typename Figures>
void DrawPlot(QPainter& painter, const QRectF& target, const Figures& figures,
              const engine::Separators& separators) {
  PaperChart paper;
  Plot plot(paper.Chart());
  plot.Show(figures, separators);
  plot.ApplyLook(PaperChart::Look(), PaperChart::Font());
  paper.Render(painter, target);
}

struct PageContent {
  QString text;  // from the top of the page, as HTML
  // Draws the chart under the text into the rectangle given; none without figures.
  std::function<void(QPainter&, const QRectF&)> chart;
  std::vector<std::string> legend;  // each line's name, in the order of PlanPen
  engine::Vat vat = engine::Vat::Excluded;
};

// A page as printing and saving take it: its title (the PDF's, and the
// print job's name), the name its PDF is offered under, and its drawing on
// a paged device (false when the device cannot be painted on).
struct PrintablePage {
  QString title;
  QString pdfName;
  std::function<bool(QPagedPaintDevice&)> draw;
};

// A page titled `title` whose PDF is offered as `pdfNamePattern` filled with today's date.
PrintablePage DatedPage(std::string_view title, std::string_view pdfNamePattern,
                        std::function<bool(QPagedPaintDevice&)> draw);

// Sets `device` to A4 portrait and draws `content` on its one page: the
// text, the chart with its legend, the VAT statement under them and the
// footer at the bottom, text as text and the chart as lines. False when the
// device cannot be painted on.
bool DrawPage(QPagedPaintDevice& device, const PageContent& content);

}  // namespace ui
