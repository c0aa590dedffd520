#include "ui/comparison/table_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "engine/comparison_copy.h"
#include "ui/kit/utf8.h"

namespace ui {

void CopyComparison(const engine::PlanComparison& comparison,
                    const engine::Separators& separators) {
  auto* data = new QMimeData;
  data->setText(FromUtf8(engine::ComparisonPlainText(comparison, separators)));
  data->setHtml(FromUtf8(engine::ComparisonHtml(comparison, separators)));
  QApplication::clipboard()->setMimeData(data);
}

}  // namespace ui
