// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's answer as a table: one row per plan in the list's order, its
// total over the months filled, the average month, the months it is cheapest
// in and its note, as the year model's comparison gives them.
#include <QAbstractTableModel>

#include "ui/comparison/year/year_model.h"

namespace ui {

class YearPlansModel : public QAbstractTableModel {
 public:
  YearPlansModel(QObject* parent, const YearModel& year);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const YearModel& year_;
};

}  // namespace ui
