// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_plans_model.h"

#include "engine/words/texts.h"
#include "ui/kit/guard.h"

namespace ui {

// A change of the months rewrites the cells; a plan file opened or closed
// makes the rows anew.
YearPlansModel::YearPlansModel(QObject* parent, const YearModel& year)
    : PlanRowsModel(parent, engine::kYearColumns), year_(year), rowsShown_(PlanCount()) {
  connect(&year_, &QAbstractItemModel::dataChanged, this, Guarded([this] {
    if (PlanCount() == rowsShown_) return AllCellsChanged();
    beginResetModel();
    rowsShown_ = PlanCount();
    endResetModel();
  }));
}

int YearPlansModel::PlanCount() const { return static_cast<int>(year_.Comparison().plans.size()); }

std::span<const std::string> YearPlansModel::Cells(int row) const { return Plan(row).cells; }

bool YearPlansModel::Lowest(int row) const { return Plan(row).lowest; }

const engine::YearPlan& YearPlansModel::Plan(int row) const {
  return year_.Comparison().plans[static_cast<std::size_t>(row)];
}

}  // namespace ui
