// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_plans_model.h"

#include <QFont>

#include "engine/words/texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

constexpr int kColumns = static_cast<int>(engine::kYearColumns.size());

// The sum, the average and the months counted stand right-aligned.
bool IsFigure(int column) { return column > 0 && column + 1 < kColumns; }

}  // namespace

// Six rows always: each change of the year rewrites their cells.
YearPlansModel::YearPlansModel(QObject* parent, const YearModel& year)
    : QAbstractTableModel(parent), year_(year) {
  connect(&year_, &QAbstractItemModel::dataChanged, this,
          Guarded([this] { emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1)); }));
}

int YearPlansModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(year_.Comparison().plans.size());
}

int YearPlansModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant YearPlansModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const engine::YearPlan& plan = year_.Comparison().plans[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return FromUtf8(plan.cells[static_cast<std::size_t>(index.column())]);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue((IsFigure(index.column()) ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
    case Qt::FontRole: {
      if (!plan.lowest) return {};
      QFont bold;  // only the weight is set: the view's font gives the rest
      bold.setBold(true);
      return bold;
    }
    default: return {};
  }
}

QVariant YearPlansModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumns) {
    return {};
  }
  return FromUtf8(engine::kYearColumns[static_cast<std::size_t>(section)]);
}

}  // namespace ui
