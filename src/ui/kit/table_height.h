// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table's rows one line high, and the table showing every row, no more,
// no less, or a bounded number of them.
#include <QHeaderView>
#include <QTableView>

namespace ui {

// Every row one line of the table's font, with 3 px above and below it as
// Qt's own rows leave: measured once, not for each change.
inline void MakeRowsOneLine(QTableView& table) {
  constexpr int kRowPadding = 6;
  table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + kRowPadding);
}

// Exactly as high as its header and rows, whatever the font.
inline void FitHeightToRows(QTableView& table) {
  table.setFixedHeight(table.horizontalHeader()->sizeHint().height() +
                       table.verticalHeader()->length() + 2 * table.frameWidth());
}

// As FitHeightToRows up to `mostRows` rows of one line; past them, as high
// as that many and scrolled.
inline void FitHeightToRowsUpTo(QTableView& table, int mostRows) {
  if (table.model()->rowCount() <= mostRows) {
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitHeightToRows(table);
    return;
  }
  table.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table.setFixedHeight(table.horizontalHeader()->sizeHint().height() +
                       table.verticalHeader()->defaultSectionSize() * mostRows +
                       2 * table.frameWidth());
}

}  // namespace ui
