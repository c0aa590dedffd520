// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan comparison as a table model: the one source of the comparison
// window's table, chart, sentences, copy and paper. It works the comparison
// out once for each change of what the main window holds, of the plan file
// open or its choices, or of the VAT choice, and tells every view.
#include <cstddef>
#include <optional>

#include "engine/comparison/plan_comparison.h"
#include "engine/fee/usage_reading.h"
#include "ui/comparison/plan_rows_model.h"
#include "ui/comparison/plans/plan_document.h"

namespace ui {

class ComparisonModel : public PlanRowsModel {
 public:
  // The plans are the six and those of `plans`, which it follows.
  ComparisonModel(QObject* parent, const PlanDocument& plans);

  // What the main window holds now; the comparison is worked out again.
  void Follow(const engine::EntriesRead& input);
  // Whether every money figure includes VAT; the comparison is worked out again.
  void SetVat(engine::Vat vat);

  const engine::EntriesRead& Input() const { return input_; }
  const engine::PlanComparison& Comparison() const { return comparison_; }
  const engine::Separators& Separators() const { return input_.separators; }
  // The plan list's row of the plan in table row `row`; -1 for a plan of the file.
  int ListRow(int row) const;
  // The position in the file of the plan in table row `row`, if it is one of the file's.
  std::optional<std::size_t> FilePlan(int row) const;
  // The chosen plan's row, else the first cheapest one's, else 0.
  int OpeningRow() const;
  // The chosen plan's row; none while no plan of the list is chosen.
  std::optional<int> ChosenRow() const;

  // The shape's cells, and each cell's widest text with VAT or without.
  QVariant data(const QModelIndex& index, int role) const override;

 protected:
  int PlanCount() const override;
  std::span<const std::string> Cells(int row) const override;
  bool Lowest(int row) const override;

 private:
  void WorkOut();

  const PlanDocument& plans_;
  engine::EntriesRead input_;
  engine::PlanComparison comparison_;
  // The same with VAT while the figures shown exclude it: the widths they need.
  engine::PlanComparison withVat_;
};

}  // namespace ui
