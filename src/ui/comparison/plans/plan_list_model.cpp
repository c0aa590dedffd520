// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/plans/plan_list_model.h"

#include <array>
#include <string_view>

#include "engine/plans/plan_summary.h"
#include "ui/comparison/plans/plan_window_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Serves the built-in plans and then the file's plans to a table view as one run of rows. The
// file's plans are read through a pointer given to Reset, so its owner must keep the file alive.
// Rows below the built-in count pick a built-in plan; the rest, less that count, index the file.
// Cell texts are worked out at each request, so an edited plan needs just dataChanged, while an
// added or removed one needs Reset. The headers stand in the order of the Column enum, as
// headerData picks them by section number.
constexpr std::array<std::string_view, PlanListModel::ColumnCount> kHeaders{
    kKindHeader, kNameHeader,   kGroupHeader,     kMonthlyFeeHeader, kTalkHeader,
    kDataHeader, kBeyondHeader, kDiscountsHeader, kMineHeader};

}  // namespace

PlanListModel::PlanListModel(QObject* parent, engine::Separators separators)
    : QAbstractTableModel(parent),
      builtIns_(engine::BuiltInPlans()),
      separators_(std::move(separators)) {}

void PlanListModel::Reset(const engine::PlanFile* file) {
  beginResetModel();
  file_ = file;
  endResetModel();
}

// The row must lie within rowCount: neither the position nor file_ is checked here. The reference
// points into the plans themselves, so a change to the file's list can end it.
const engine::Plan& PlanListModel::PlanAt(int row) const {
  const auto position = static_cast<std::size_t>(row);
  return position < builtIns_.size() ? builtIns_[position]
                                     : file_->plans[position - builtIns_.size()];
}

std::optional<std::size_t> PlanListModel::FilePosition(int row) const {
  const auto position = static_cast<std::size_t>(row);
  // With no current row a view gives -1, which the cast turns into a huge position, so the sign
  // needs its own test.
  if (row < 0 || position < builtIns_.size()) return std::nullopt;
  return position - builtIns_.size();
}

int PlanListModel::RowOf(std::size_t filePosition) const {
  return static_cast<int>(builtIns_.size() + filePosition);
}

int PlanListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(builtIns_.size() + (file_ ? file_->plans.size() : 0));
}

int PlanListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlanListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  const engine::Plan& plan = PlanAt(index.row());
  // Worked out inside a function so that the columns taken straight from the plan do not pay for a
  // summary.
  const auto summary = [&] { return engine::SummaryOf(plan, separators_); };
  switch (index.column()) {
    case Kind: return FromUtf8(plan.IsBuiltIn() ? kBuiltInKind : kFileKind);
    case Name: return FromUtf8(plan.name);
    case Group: return FromUtf8(plan.group);
    case MonthlyFee: return FromUtf8(summary().monthlyFee);
    case Talk: return FromUtf8(summary().talk);
    case Data: return FromUtf8(summary().data);
    case Beyond: return FromUtf8(summary().beyond);
    case Discounts: return FromUtf8(summary().discounts);
    case Mine: return plan.mine ? FromUtf8(kMineMark) : QString();
    default: return {};
  }
}

QVariant PlanListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= ColumnCount) return {};
  return FromUtf8(kHeaders[static_cast<std::size_t>(section)]);
}

}  // namespace ui
