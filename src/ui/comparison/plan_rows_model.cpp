// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/plan_rows_model.h"

#include <QFont>

#include "ui/kit/utf8.h"

namespace ui {

// Answers a view's questions about a table of plans, asking the subclass for the row count, the
// cells and the lowest plan at each call. Nothing is kept here but the headings, and those only as
// a span, so the array behind them must outlive the model. Their number is the number of columns,
// and a row from Cells() must be at least that long.
PlanRowsModel::PlanRowsModel(QObject* parent, std::span<const std::string_view> headings)
    : QAbstractTableModel(parent), headings_(headings) {}

// A cell has no rows beneath it; only the invalid root index has any.
int PlanRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : PlanCount();
}

int PlanRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

// Money and counts stand right-aligned, as the fee detail's figures do.
bool PlanRowsModel::IsFigure(int column) const { return column > 0 && column + 1 < columnCount(); }

QVariant PlanRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return FromUtf8(Cells(index.row())[static_cast<std::size_t>(index.column())]);
    case Qt::TextAlignmentRole:
      // With five headings, columns 1 to 3 go right, 0 and 4 left.
      return QVariant::fromValue((IsFigure(index.column()) ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
    case Qt::FontRole: {
      if (!Lowest(index.row())) return {};
      QFont bold;  // only the weight is set: the view's font gives the rest
      bold.setBold(true);
      return bold;
    }
    default: return {};
  }
}

QVariant PlanRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= columnCount()) {
    return {};
  }
  return FromUtf8(headings_[static_cast<std::size_t>(section)]);
}

// Covers changed contents only: views are not told here of rows added or removed.
void PlanRowsModel::AllCellsChanged() {
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace ui
