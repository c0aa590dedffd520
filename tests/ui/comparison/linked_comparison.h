// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comparison window linked into a test program, in place of the module
// the program loads: tests then reach it as the window it is, and read its
// table as a person sees it.
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>

#include "ui/Unit1.h"
#include "ui/comparison/chart/plan_legend.h"
#include "ui/comparison/month/Unit3.h"
#include "ui/comparison_loader.h"

// Which main window a comparison window was made for.
inline constexpr char kMadeFor[] = "madeFor";

// Makes the main window open the linked-in comparison window; call once,
// before anything opens it.
inline void LinkTheComparisonWindowIn() {
  ui::UseComparisonMaker([](ui::ComparisonHost& host) -> ui::ComparisonWindow* {
    auto* window = new ui::TForm3(host);
    window->setProperty(kMadeFor, QVariant::fromValue(dynamic_cast<QObject*>(&host)));
    return window;
  });
}

// The main window's comparison window, once opened; otherwise null. One made
// for a main window before MakeTheWindowsAnew does not count.
inline ui::TForm3* Comparison() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* comparison = dynamic_cast<ui::TForm3*>(window);
    if (comparison != nullptr && comparison->property(kMadeFor).value<QObject*>() == ui::Form1) {
      return comparison;
    }
  }
  return nullptr;
}

// The comparison window, once made, back to the choices it opens with the
// first time, which it otherwise keeps while hidden: no plan file, no VAT,
// every plan's line shown, the chart fitted to the question.
// The check boxes of the chart's legend, one a plan, in the legend's order.
inline QList<QCheckBox*> LegendEntries() {
  QList<QCheckBox*> entries;
  for (QCheckBox* box : Comparison()->findChildren<QCheckBox*>()) {
    if (dynamic_cast<ui::PlanLegend*>(box->parentWidget()) != nullptr) entries << box;
  }
  return entries;
}

inline QChartView* ComparisonChartView() { return Comparison()->findChild<QChartView*>(); }

// The chart's line of the plan named `name`; null when it has none.
inline QLineSeries* ComparisonChartLine(const QString& name) {
  for (QAbstractSeries* series : ComparisonChartView()->chart()->series()) {
    if (series->name() == name) return qobject_cast<QLineSeries*>(series);
  }
  return nullptr;
}

inline void ResetComparison() {
  ui::TForm3* comparison = Comparison();
  if (comparison == nullptr) return;
  auto* closePlans = comparison->findChild<QPushButton*>(QStringLiteral("ClosePlansButton"));
  if (!closePlans->isHidden()) closePlans->click();
  comparison->findChild<QCheckBox*>(QStringLiteral("VatBox"))->setChecked(false);
  for (QCheckBox* box : LegendEntries()) {
    if (!box->isChecked()) box->click();
  }
  comparison->findChild<QPushButton*>(QStringLiteral("FitAllButton"))->click();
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
