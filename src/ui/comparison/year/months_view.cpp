// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/months_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "ui/comparison/year/year_model.h"
#include "ui/kit/contrast.h"

namespace ui {
namespace {

// Shades the cells that do not read and carries the keyboard through the editable ones. The
// delegate asks each index for YearModel::kFaultRole as it is styled and, where a reason comes
// back, puts BadCellBackground behind the text. Tab follows one path whether or not an editor is
// open: moveCursor and closeEditor both ask NextCell, which steps from the current index by the
// model's flags and gives an invalid index past either end. closeEditor turns that invalid index
// into a move of focus out of the table.
constexpr QRgb kBadCellRed = 0xE0'3C'31;
constexpr double kBadCellShare = 0.35;

// A cell that does not read drawn on its shade, its text still readable.
class BadCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(YearModel::kFaultRole).isNull()) return;
    const QColor background = BadCellBackground(option->palette);
    option->backgroundBrush = background;
    option->palette.setColor(QPalette::Text, ContrastingShade(option->palette.color(QPalette::Text),
                                                              background, kShadedTextContrast));
  }
};

}  // namespace

QColor BadCellBackground(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const QColor red(kBadCellRed);
  // Adding 0.5 before the cast rounds to nearest, as a mix of two channels is never negative. On a
  // white base, green goes from 255 towards 60: 255 - 68.25 + 0.5 = 187.25, so 187.
  const auto mixed = [](int from, int to) {
    return static_cast<int>(from + (to - from) * kBadCellShare + 0.5);
  };
  return QColor(mixed(base.red(), red.red()), mixed(base.green(), red.green()),
                mixed(base.blue(), red.blue()));
}

MonthsView::MonthsView(QWidget* parent) : QTableView(parent) {
  setItemDelegate(new BadCellDelegate(this));
  setTabKeyNavigation(true);
  setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
  setSelectionMode(SingleSelection);
  setSelectionBehavior(SelectItems);
  setWordWrap(false);
  verticalHeader()->hide();
}

// An open cell's text is selected, for typing to replace; F2 is for going on from its end.
bool MonthsView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool editing = QTableView::edit(index, trigger, event);
  if (editing && trigger == EditKeyPressed) {
    // The base call has opened and focused the editor by now, so the focus widget is the cell's
    // line edit; end(false) also drops the selection.
    if (auto* text = qobject_cast<QLineEdit*>(QApplication::focusWidget())) text->end(false);
  }
  return editing;
}

QModelIndex MonthsView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext || action == MovePrevious) return NextCell(action == MoveNext);
  return QTableView::moveCursor(action, modifiers);
}

// Tab past the last cell while editing leaves the table, as it does when not.
void MonthsView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool tabbing = hint == QAbstractItemDelegate::EditNextItem ||
                       hint == QAbstractItemDelegate::EditPreviousItem;
  const bool forward = hint == QAbstractItemDelegate::EditNextItem;
  // Asked before the base call, which moves the current index on: asked afterwards, Tab from the
  // last cell but one would already leave the table.
  const bool leaving = tabbing && !NextCell(forward).isValid();
  QTableView::closeEditor(editor, hint);
  if (leaving) focusNextPrevChild(forward);
}

QModelIndex MonthsView::NextCell(bool forward) const {
  if (model() == nullptr) return {};
  const int columns = model()->columnCount();
  const int cells = model()->rowCount() * columns;
  const QModelIndex current = currentIndex();
  // Cells are numbered row by row. With four columns, the first row's data amount is 2; forward
  // passes 3 and 4, which are not editable, and stops at 5, the next month's talk time. With no
  // current cell, the start lies just outside the range, so the first step lands on an end cell.
  int position =
      current.isValid() ? current.row() * columns + current.column() : (forward ? -1 : cells);
  for (position += forward ? 1 : -1; position >= 0 && position < cells;
       position += forward ? 1 : -1) {
    const QModelIndex cell = model()->index(position / columns, position % columns);
    if (cell.flags() & Qt::ItemIsEditable) return cell;
  }
  return {};
}

}  // namespace ui
