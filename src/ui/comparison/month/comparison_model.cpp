// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/comparison_model.h"

#include "engine/words/texts.h"
#include "ui/kit/utf8.h"
#include "ui/kit/widening_columns.h"

namespace ui {

ComparisonModel::ComparisonModel(QObject* parent)
    : PlanRowsModel(parent, engine::kComparisonColumns) {}

void ComparisonModel::Follow(const engine::EntriesRead& input) {
  input_ = input;
  WorkOut();
}

void ComparisonModel::SetVat(engine::Vat vat) {
  comparison_.vat = vat;
  WorkOut();
}

// The rows stay the six plans: after the first time only their cells change.
void ComparisonModel::WorkOut() {
  const bool first = comparison_.plans.empty();
  if (first) beginResetModel();
  comparison_ = engine::ComparePlans(input_, comparison_.vat);
  if (comparison_.vat == engine::Vat::Excluded) {
    withVat_ = engine::ComparePlans(input_, engine::Vat::Included);
  }
  if (first) {
    endResetModel();
  } else {
    AllCellsChanged();
  }
}

int ComparisonModel::ListRow(int row) const {
  return comparison_.plans.at(static_cast<std::size_t>(row)).listRow;
}

int ComparisonModel::OpeningRow() const {
  const auto& plans = comparison_.plans;
  for (const bool engine::ComparedPlan::*mark :
       {&engine::ComparedPlan::chosen, &engine::ComparedPlan::cheapest}) {
    for (std::size_t row = 0; row < plans.size(); ++row) {
      if (plans[row].*mark) return static_cast<int>(row);
    }
  }
  return 0;
}

std::optional<int> ComparisonModel::ChosenRow() const {
  const auto& plans = comparison_.plans;
  for (std::size_t row = 0; row < plans.size(); ++row) {
    if (plans[row].chosen) return static_cast<int>(row);
  }
  return std::nullopt;
}

int ComparisonModel::PlanCount() const { return static_cast<int>(comparison_.plans.size()); }

std::span<const std::string> ComparisonModel::Cells(int row) const {
  return comparison_.plans[static_cast<std::size_t>(row)].cells;
}

bool ComparisonModel::Lowest(int row) const {
  return comparison_.plans[static_cast<std::size_t>(row)].cheapest;
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != kWidestTextRole) return PlanRowsModel::data(index, role);
  // A figure with VAT is never shorter than the same without.
  const engine::PlanComparison& widest =
      comparison_.vat == engine::Vat::Included ? comparison_ : withVat_;
  return FromUtf8(widest.plans[static_cast<std::size_t>(index.row())]
                      .cells[static_cast<std::size_t>(index.column())]);
}

}  // namespace ui
