// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/table_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "engine/comparison/comparison_copy.h"
#include "engine/year/year_copy.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Renders a comparison or a year twice, as plain text and as HTML, and puts both on the clipboard
// as one item, from which the pasting program picks the form it can use.
void PutOnClipboard(const std::string& text, const std::string& html) {
  auto* data = new QMimeData;
  data->setText(FromUtf8(text));
  data->setHtml(FromUtf8(html));
  // The clipboard takes ownership of `data` and drops what it held, so both forms go in one call.
  QApplication::clipboard()->setMimeData(data);
}

}  // namespace

void CopyComparison(const engine::PlanComparison& comparison,
                    const engine::Separators& separators) {
  PutOnClipboard(engine::ComparisonPlainText(comparison, separators),
                 engine::ComparisonHtml(comparison, separators));
}

void CopyYear(const engine::YearComparison& year, const engine::Separators& separators) {
  PutOnClipboard(engine::YearPlainText(year, separators), engine::YearHtml(year, separators));
}

}  // namespace ui
