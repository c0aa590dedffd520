// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/comparison_model.h"

#include <algorithm>
#include <utility>

#include "engine/words/texts.h"
#include "ui/kit/utf8.h"
#include "ui/kit/widening_columns.h"

namespace ui {

ComparisonModel::ComparisonModel(QObject* parent, const PlanDocument& plans)
    : PlanRowsModel(parent, engine::kComparisonColumns), plans_(plans) {
  connect(&plans_, &PlanDocument::changed, this, [this] { WorkOut(); });
}

void ComparisonModel::Follow(const engine::EntriesRead& input) {
  input_ = input;
  WorkOut();
}

void ComparisonModel::SetVat(engine::Vat vat) {
  // The choice is kept in the comparison itself: WorkOut reads it from there and passes it to
  // ComparePlans, whose result then replaces comparison_.
  comparison_.vat = vat;
  WorkOut();
}

// While the plans stay the same, only their cells change: a keystroke
// keeps the rows, and the row in hand.
void ComparisonModel::WorkOut() {
  const engine::PlanChoices& choices = plans_.Choices();
  engine::PlanComparison comparison = engine::ComparePlans(input_, choices, comparison_.vat);
  // Names are compared in order, so a plan added, removed, renamed or moved counts as other rows,
  // as does going between no plans and some.
  const bool otherRows =
      !std::ranges::equal(comparison.plans, comparison_.plans, {}, &engine::ComparedPlan::name,
                          &engine::ComparedPlan::name);
  // The reset has to begin before comparison_ is replaced, because PlanCount and Cells read it
  // directly.
  if (otherRows) beginResetModel();
  comparison_ = std::move(comparison);
  // Worked out before the views are told, since they may ask for the widest texts at once. With
  // VAT included comparison_ itself serves, and withVat_ is left as it was.
  if (comparison_.vat == engine::Vat::Excluded) {
    withVat_ = engine::ComparePlans(input_, choices, engine::Vat::Included);
  }
  if (otherRows) {
    endResetModel();
  } else {
    AllCellsChanged();
  }
}

int ComparisonModel::ListRow(int row) const {
  return comparison_.plans.at(static_cast<std::size_t>(row)).listRow;
}

std::optional<std::size_t> ComparisonModel::FilePlan(int row) const {
  if (ListRow(row) >= 0) return std::nullopt;
  // Counts on the list's plans standing before the file's. With six of the list, table row 7 is 7
  // - 6 = 1, the file's second plan.
  const auto builtIn = std::ranges::count_if(
      comparison_.plans, [](const engine::ComparedPlan& plan) { return plan.listRow >= 0; });
  return static_cast<std::size_t>(row - builtIn);
}

int ComparisonModel::OpeningRow() const {
  const auto& plans = comparison_.plans;
  // The whole table is searched for one mark before the next is tried: with the cheapest in row 1
  // and the chosen in row 4, the answer is 4.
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
  // The cells are not copied: the span holds only until the next WorkOut replaces the comparison.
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
