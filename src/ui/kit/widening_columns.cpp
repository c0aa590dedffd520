// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/widening_columns.h"

#include <QFontMetrics>
#include <QHeaderView>

#include "ui/kit/guard.h"

namespace ui {
namespace {

// What a cell needs beside its text: the delegate's margins and a little air.
int CellPadding(const QTableView& table) {
  // With a focus margin of 2 this gives 2 * (2 + 1) + 6 = 12 pixels.
  return 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 6;
}

}  // namespace

// The table must already have its model. The connections hold `this` and end with the table or its
// model, so this object must last as long as they do.
WideningColumns::WideningColumns(QTableView& table, int first) : table_(table), first_(first) {
  QHeaderView* header = table.horizontalHeader();
  for (int column = first; column < table.model()->columnCount(); ++column) {
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->resizeSection(column, header->sectionSizeHint(column));
  }
  const auto widen = Guarded([this] { Widen(); });
  QObject::connect(table.model(), &QAbstractItemModel::modelReset, &table, widen);
  QObject::connect(table.model(), &QAbstractItemModel::dataChanged, &table, widen);
}

void WideningColumns::Widen() {
  const QAbstractItemModel& model = *table_.model();
  // Entries already there keep their lengths, even over a model reset; only added columns start at
  // 0.
  longest_.resize(static_cast<std::size_t>(model.columnCount()), 0);
  QHeaderView* header = table_.horizontalHeader();
  for (int column = first_; column < model.columnCount(); ++column) {
    qsizetype& longest = longest_[static_cast<std::size_t>(column)];
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex cell = model.index(row, column);
      const QVariant widest = cell.data(kWidestTextRole);
      const QString text = (widest.isValid() ? widest : cell.data()).toString();
      // Lengths are compared before any font work, so unchanged figures cost no measuring. An
      // empty text never passes, as the lengths start at 0.
      if (text.size() <= longest) continue;
      longest = text.size();
      // What the cell's font sets wins and the table's font fills in the rest; a cell without a
      // font is measured in the table's.
      const QFont font = cell.data(Qt::FontRole).value<QFont>().resolve(table_.font());
      const int wanted = QFontMetrics(font).horizontalAdvance(text) + CellPadding(table_);
      if (wanted > header->sectionSize(column)) header->resizeSection(column, wanted);
    }
  }
}

}  // namespace ui
