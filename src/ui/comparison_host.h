// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam between the main window and the plan comparison window, which is
// a module of its own, opened the first time it is asked for: nobody pays for
// its chart library at start-up.
#include <QString>
#include <QWidget>

#include "engine/fee/usage_reading.h"

namespace ui {

// The one thing the comparison does to the main window.
class ComparisonHost {
 public:
  virtual ~ComparisonHost() = default;
  // Makes list row `row` current, exactly as choosing it from the list does.
  virtual void ChoosePlan(int row) = 0;
};

// The comparison window as the main window sees it.
class ComparisonWindow {
 public:
  virtual ~ComparisonWindow() = default;
  // Shows it (centred the first time) and brings it forward.
  virtual void Open() = 0;
  // What the main window holds now, pushed on every change while it shows
  // and before it opens.
  virtual void Follow(const engine::EntriesRead& input) = 0;
  virtual QWidget& Window() = 0;
  // Opens the print preview of the estimate for `input`.
  virtual void PreviewEstimate(const engine::EntriesRead& input) = 0;
  // Whether the program may end now: the module may hold work of the user's
  // not yet saved, and asks about it first.
  virtual bool MayQuit() = 0;
  // Opens the plan file at `path` as 요금제 파일 열기… does, the window
  // shown: a file refused is said why and leaves the plans as they were.
  virtual void OpenPlanFile(const QString& path) = 0;
};

// Makes the one comparison window; the main window owns what it returns.
using ComparisonMaker = ComparisonWindow* (*)(ComparisonHost& host);

// The module's one exported function, of type ComparisonMaker.
inline constexpr char kComparisonMakerName[] = "pdafee_make_comparison_window";

}  // namespace ui
