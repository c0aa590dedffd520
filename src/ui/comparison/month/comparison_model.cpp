// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/comparison_model.h"

#include <QFont>

#include "engine/words/texts.h"
#include "ui/kit/utf8.h"
#include "ui/kit/widening_columns.h"

namespace ui {
namespace {

constexpr int kColumns = static_cast<int>(engine::kComparisonColumns.size());

// Money columns stand right-aligned, as the fee detail's figures do.
bool IsFigure(int column) { return column > 0 && column + 1 < kColumns; }

}  // namespace

ComparisonModel::ComparisonModel(QObject* parent) : QAbstractTableModel(parent) {}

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
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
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

int ComparisonModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(comparison_.plans.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const engine::ComparedPlan& plan = comparison_.plans[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return FromUtf8(plan.cells[static_cast<std::size_t>(index.column())]);
    case kWidestTextRole: {
      // A figure with VAT is never shorter than the same without.
      const engine::PlanComparison& widest =
          comparison_.vat == engine::Vat::Included ? comparison_ : withVat_;
      return FromUtf8(widest.plans[static_cast<std::size_t>(index.row())]
                          .cells[static_cast<std::size_t>(index.column())]);
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue((IsFigure(index.column()) ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
    case Qt::FontRole: {
      if (!plan.cheapest) return {};
      QFont bold;  // only the weight is set: the view's font gives the rest
      bold.setBold(true);
      return bold;
    }
    default: return {};
  }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumns) {
    return {};
  }
  return FromUtf8(engine::kComparisonColumns[static_cast<std::size_t>(section)]);
}

}  // namespace ui
