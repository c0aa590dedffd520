// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's twelve months as an editable table model, and the comparison
// worked out from them: the one source of the year window's tables, sentence,
// chart, copy and paper. Each change (a cell, a paste, the unit, the VAT
// choice, the plan in force) works the year out once, then tells every view.
#include <QAbstractTableModel>
#include <string>
#include <string_view>

#include "engine/year/year_comparison.h"
#include "engine/year/year_csv.h"

namespace ui {

class YearModel : public QAbstractTableModel {
 public:
  enum Column { Month, Talk, Data, Cheapest, ColumnCount };
  // A cell that does not read holds its reason in this role (else nothing);
  // its tip and description say the same, and those of the rest of a filled
  // month its figures (MonthFigures).
  static constexpr int kFaultRole = Qt::UserRole;

  YearModel(QObject* parent, const engine::Separators& separators);

  // Every month as opened or first filled: nothing changed since.
  void Load(const engine::YearFile& year);
  // A block copied from a spreadsheet, written from `at` down, in the unit
  // its headings name if they do; the reason it does not fit, with nothing
  // written, or "" once written.
  std::string Paste(std::string_view block, const QModelIndex& at);
  void SetUnit(engine::DataUnit unit);
  void SetVat(engine::Vat vat);
  void SetChosen(const engine::TRatePlan& chosen);
  // The plans of the file open and its choices, as the comparison's.
  void SetPlans(const engine::PlanChoices& plans);

  // Whether a month or the unit changed since Load or MarkSaved.
  bool Edited() const { return edited_; }
  void MarkSaved() { edited_ = false; }

  const engine::YearInput& Input() const { return input_; }
  const engine::YearComparison& Comparison() const { return year_; }
  const engine::Separators& Separators() const { return input_.separators; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  void WorkOut();
  // The reason the cell at `row` and `column` does not read, or "".
  std::string_view Fault(int row, int column) const;

  engine::YearInput input_;
  engine::YearComparison year_;
  bool edited_ = false;
};

}  // namespace ui
