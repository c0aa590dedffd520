// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan window's list: the six, read only and marked 기본 요금제, then the
// plans of the file in hand, a row each and a column for each of its terms.
#include <QAbstractTableModel>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/number/number_format.h"
#include "engine/plans/plan.h"
#include "engine/plans/plan_file.h"

namespace ui {

class PlanListModel : public QAbstractTableModel {
 public:
  enum Column { Kind, Name, Group, MonthlyFee, Talk, Data, Beyond, Discounts, Mine, ColumnCount };

  PlanListModel(QObject* parent, engine::Separators separators);

  // The plans listed after the six; the model keeps no copy, and is told of
  // each change through Reset.
  void Reset(const engine::PlanFile* file);

  // The plan on `row`: one of the six, or of the file.
  const engine::Plan& PlanAt(int row) const;
  // The file's position of the plan on `row`; none for one of the six.
  std::optional<std::size_t> FilePosition(int row) const;
  int RowOf(std::size_t filePosition) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<engine::Plan> builtIns_;
  const engine::PlanFile* file_ = nullptr;
  engine::Separators separators_;
};

}  // namespace ui
