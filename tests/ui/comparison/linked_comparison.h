#pragma once
// The comparison window linked into a test program, in place of the module
// the program loads: tests then reach it as the window it is, and read its
// table as a person sees it.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTableView>

#include "ui/comparison/Unit3.h"
#include "ui/comparison_loader.h"

// Makes the main window open the linked-in comparison window; call once,
// before anything opens it.
inline void LinkTheComparisonWindowIn() {
  ui::UseComparisonMaker(
      [](ui::ComparisonHost& host) -> ui::ComparisonWindow* { return new ui::TForm3(host); });
}

// The comparison window, once opened; otherwise null.
inline ui::TForm3* Comparison() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* comparison = dynamic_cast<ui::TForm3*>(window)) return comparison;
  }
  return nullptr;
}

inline QTableView* ComparisonTable() { return Comparison()->findChild<QTableView*>("Table"); }

// The sentence under the table: the cheapest plan, or the entry's problem.
inline QString ComparisonSentence() { return Comparison()->findChild<QLabel*>("Summary")->text(); }

inline QModelIndex CellAt(int row, int column) {
  return ComparisonTable()->model()->index(row, column);
}

// Row `row` of the table, as its cells show it.
inline QStringList ComparisonRow(int row) {
  QStringList cells;
  for (int column = 0; column < ComparisonTable()->model()->columnCount(); ++column) {
    cells << CellAt(row, column).data().toString();
  }
  return cells;
}

inline bool CellIsBold(int row, int column) {
  return CellAt(row, column).data(Qt::FontRole).value<QFont>().bold();
}

// Where a cell is drawn, in the table's viewport.
inline QPoint CellCentre(int row, int column) {
  return ComparisonTable()->visualRect(CellAt(row, column)).center();
}
