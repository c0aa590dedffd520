// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of the module's tables of the plans: one row per plan, its name
// first, its figures right-aligned, its note last, and the plan that comes
// out lowest in bold. What each row holds is the model's own.
#include <QAbstractTableModel>
#include <span>
#include <string>
#include <string_view>

namespace ui {

class PlanRowsModel : public QAbstractTableModel {
 public:
  PlanRowsModel(QObject* parent, std::span<const std::string_view> headings);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  virtual int PlanCount() const = 0;
  // The cells of the plan in row `row`, one per heading.
  virtual std::span<const std::string> Cells(int row) const = 0;
  // Whether the plan in row `row` is the lowest, shown in bold.
  virtual bool Lowest(int row) const = 0;
  // Tells the views that every cell may have changed.
  void AllCellsChanged();

 private:
  bool IsFigure(int column) const;

  std::span<const std::string_view> headings_;
};

}  // namespace ui
