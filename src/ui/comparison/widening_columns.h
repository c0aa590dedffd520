#pragma once
// Keeps the columns of a table at least as wide as the longest text each
// has shown, widening as longer figures come and never narrowing: as the
// figures change with each keystroke, or with VAT, the columns stand still.
// Only a text longer than any before is measured, so that a keystroke stays
// cheap; a Qt column sized to its contents measures every cell each time.
#include <QTableView>
#include <vector>

namespace ui {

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
