#pragma once
// The comparison window linked into a test program, in place of the module
// the program loads: tests then reach it as the window it is.
#include <QApplication>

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
