// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve months as the user edits them: typing replaces a cell's text,
// F2 goes on from its end, Enter keeps it, Tab keeps it and goes on to the next cell to fill
// (talk time, data amount, next month's talk time …), Shift+Tab back. Past
// the last cell Tab goes on to the next control, and before the first
// Shift+Tab to the one before: the focus is never caught in the table. A
// cell that does not read is shaded, in the scheme's colours.
#include <QPalette>
#include <QTableView>

namespace ui {

// The shade of a cell that does not read: a red of the scheme's own
// lightness, so that it stands out on light and dark schemes alike.
QColor BadCellBackground(const QPalette& palette);

class MonthsView : public QTableView {
 public:
  explicit MonthsView(QWidget* parent);

 protected:
  using QTableView::edit;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  // The editable cell after (or before) the current one in reading order;
  // none past the last (or before the first).
  QModelIndex NextCell(bool forward) const;
};

}  // namespace ui
