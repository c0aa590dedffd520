// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's answer as a table: one row per plan in the list's order, its
// total over the months filled, the average month, the months it is cheapest
// in and its note, as the year model's comparison gives them.
#include "ui/comparison/plan_rows_model.h"
#include "ui/comparison/year/year_model.h"

namespace ui {

class YearPlansModel : public PlanRowsModel {
 public:
  YearPlansModel(QObject* parent, const YearModel& year);

 protected:
  int PlanCount() const override;
  std::span<const std::string> Cells(int row) const override;
  bool Lowest(int row) const override;

 private:
  const engine::YearPlan& Plan(int row) const;

  const YearModel& year_;
  int rowsShown_;
};

}  // namespace ui
