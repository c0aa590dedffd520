// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the columns of a table at least as wide as the longest text each
// has shown, widening as longer figures come and never narrowing: as the
// figures change with each keystroke, or with VAT, the columns stand still.
// Only a text longer than any before is measured, so that a keystroke stays
// cheap; a Qt column sized to its contents measures every cell each time.
#include <QTableView>
#include <vector>

namespace ui {

// The longest text a cell may come to show while its model's input stays
// (a figure with VAT beside one without): its column is made wide enough for
// that at once, so that the choice moves nothing. Without it, a cell is
// measured by what it shows.
inline constexpr int kWidestTextRole = Qt::UserRole + 1;

class WideningColumns {
 public:
  // Watches `table`'s model; the columns from `first` on keep their widths
  // this way, the others as the table's header sets them.
  WideningColumns(QTableView& table, int first);

 private:
  void Widen();

  QTableView& table_;
  int first_;
  std::vector<qsizetype> longest_;  // each column's longest text so far, in characters
};

}  // namespace ui
