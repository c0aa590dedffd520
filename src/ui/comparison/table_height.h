#pragma once
// A table that shows every row, no more, no less.
#include <QHeaderView>
#include <QTableView>

namespace ui {

// Exactly as high as its header and rows, whatever the font.
inline void FitHeightToRows(QTableView& table) {
  table.setFixedHeight(table.horizontalHeader()->sizeHint().height() +
                       table.verticalHeader()->length() + 2 * table.frameWidth());
}

}  // namespace ui
