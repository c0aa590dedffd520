// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_model.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include "engine/comparison/plan_chart.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "engine/year/year_paste.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Holds the months as typed beside the comparison worked out from them, and answers the views from
// both. A change is written to input_ first; WorkOut then replaces year_ whole and signals the
// views, so a slot that reads the model sees the two in step. The typed text comes from input_;
// the cheapest plan, the faults and the month's figures come from year_. Typing, pasting and a
// change of unit set edited_, while the VAT choice, the chosen plan and the plans leave it as it
// is.
bool IsCell(int column) { return column == YearModel::Talk || column == YearModel::Data; }

// Any column but Talk comes out as Data, so callers rule out Month and Cheapest beforehand.
engine::YearColumn CellColumn(int column) {
  return column == YearModel::Talk ? engine::YearColumn::Talk : engine::YearColumn::Data;
}

std::size_t At(int value) { return static_cast<std::size_t>(value); }

}  // namespace

YearModel::YearModel(QObject* parent, const engine::Separators& separators)
    : QAbstractTableModel(parent) {
  input_.separators = separators;
  // Fills year_ at once, so that a view attached later finds a comparison already there.
  WorkOut();
}

void YearModel::Load(const engine::YearFile& year) {
  input_.cells = year.cells;
  input_.unit = year.unit;
  // Cleared before WorkOut signals, so that a slot asking Edited() gets the new answer.
  edited_ = false;
  WorkOut();
}

// A paste from the month or talk column starts at the talk time, from the
// others at the data amount.
std::string YearModel::Paste(std::string_view block, const QModelIndex& at) {
  const int month = at.isValid() ? at.row() : 0;
  // An invalid index has column -1, so a paste with no current cell starts at the first month's
  // talk time.
  const engine::YearColumn column =
      at.column() <= Talk ? engine::YearColumn::Talk : engine::YearColumn::Data;
  engine::Paste paste = engine::PasteBlock(block, month, column, input_.separators);
  // Nothing has been written yet, so a refused block leaves the cells, the unit and edited_ as
  // they were.
  if (!paste.problem.empty()) return paste.problem;
  if (paste.unit) input_.unit = *paste.unit;
  for (engine::PastedCell& cell : paste.cells) {
    input_.cells[At(cell.month)][static_cast<std::size_t>(cell.column)] = std::move(cell.text);
  }
  edited_ = true;
  WorkOut();
  return {};
}

void YearModel::SetUnit(engine::DataUnit unit) {
  // Choosing the unit already in force must not mark the year as edited.
  if (unit == input_.unit) return;
  input_.unit = unit;
  edited_ = true;
  WorkOut();
}

void YearModel::SetVat(engine::Vat vat) {
  input_.vat = vat;
  WorkOut();
}

void YearModel::SetChosen(const engine::TRatePlan& chosen) {
  if (chosen == input_.chosen) return;
  input_.chosen = chosen;
  WorkOut();
}

void YearModel::SetPlans(const engine::PlanChoices& plans) {
  input_.plans = plans;
  WorkOut();
}

// The rows stay the twelve months: only their cells change, and the data
// column's heading with the unit.
void YearModel::WorkOut() {
  // Replaced before either signal, because slots read Comparison() while the signal is being sent.
  // The heading needs a signal of its own, as dataChanged covers cells only.
  year_ = engine::CompareYear(input_);
  emit dataChanged(index(0, 0), index(engine::kMonthsInYear - 1, ColumnCount - 1));
  emit headerDataChanged(Qt::Horizontal, Data, Data);
}

std::string_view YearModel::Fault(int row, int column) const {
  for (const engine::BadCell& bad : year_.badCells) {
    if (bad.month == row && bad.column == CellColumn(column)) return bad.reason;
  }
  return {};
}

int YearModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : engine::kMonthsInYear;
}

int YearModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant YearModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row(), column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (column == Month) return FromUtf8(engine::MonthName(row));
      if (column == Cheapest) return FromUtf8(engine::CheapestIn(year_, row));
      // Month and Cheapest have returned above, which leaves only the two columns CellColumn can
      // tell apart.
      return FromUtf8(input_.cells[At(row)][static_cast<std::size_t>(CellColumn(column))]);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue((IsCell(column) ? Qt::AlignRight : Qt::AlignLeft) |
                                 Qt::AlignVCenter);
    // A cell that does not read says why; else the row tells its month's figures.
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
      const std::string_view fault = IsCell(column) ? Fault(row, column) : std::string_view();
      if (!fault.empty()) return FromUtf8(fault);
      const std::string figures = engine::MonthFigures(year_, row, input_.separators);
      if (figures.empty()) return {};
      return FromUtf8(figures);
    }
    case kFaultRole: {
      if (!IsCell(column)) return {};
      const std::string_view fault = Fault(row, column);
      // An empty QVariant rather than an empty string: BadCellDelegate takes any value that is not
      // null as a fault.
      if (fault.empty()) return {};
      return FromUtf8(fault);
    }
    // Marked by more than its colour (the view's): a warning sign before it.
    case Qt::DecorationRole:
      if (!IsCell(column) || Fault(row, column).empty()) return {};
      return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    default: return {};
  }
}

bool YearModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !IsCell(index.column())) return false;
  std::string& cell =
      input_.cells[At(index.row())][static_cast<std::size_t>(CellColumn(index.column()))];
  std::string text = value.toString().toStdString();
  // Closing an editor on unchanged text is accepted, but neither marks the year as edited nor
  // works it out again.
  if (text == cell) return true;
  // The text is kept even if it does not read; the comparison then lists the cell in badCells,
  // where Fault finds it.
  cell = std::move(text);
  edited_ = true;
  WorkOut();
  return true;
}

Qt::ItemFlags YearModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // MonthsView::NextCell stops where this flag is set, so it also decides where Tab goes.
  return IsCell(index.column()) ? flags | Qt::ItemIsEditable : flags;
}

QVariant YearModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= ColumnCount) {
    return {};
  }
  if (section == Data) {
    return FromUtf8(
        engine::Filled(kUnitInHeader, {kMonthColumns[At(section)], engine::UnitWord(input_.unit)}));
  }
  return FromUtf8(kMonthColumns[At(section)]);
}

}  // namespace ui
