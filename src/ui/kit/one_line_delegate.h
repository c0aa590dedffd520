// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a table's cells as one line of text each, cut short with "…" where
// the column is too narrow. The style's own drawing lays every cell's text
// out for wrapping, a good part of redrawing the comparison's table on each
// keystroke, though a cell of these tables never wraps.
#include <QStyledItemDelegate>

namespace ui {

class OneLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace ui
