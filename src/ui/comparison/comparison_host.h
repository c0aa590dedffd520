#pragma once
// The seam between the main window and the plan comparison window, which is
// a module of its own, opened the first time it is asked for: nobody pays for
// its chart library at start-up.
#include <QWidget>

#include "engine/number_format.h"
#include "engine/rate_plan.h"
#include "engine/window_seams.h"

namespace ui {

// What the comparison reads of the main window, and the one thing it does to it.
class ComparisonHost {
 public:
  virtual ~ComparisonHost() = default;
  virtual const engine::MainWindowFields& Fields() const = 0;
  virtual const engine::Separators& NumberSeparators() const = 0;
  virtual const engine::TRatePlan& ChosenPlan() const = 0;
  // Makes list row `row` current, exactly as choosing it from the list does.
  virtual void ChoosePlan(int row) = 0;
};

// The comparison window as the main window sees it.
class ComparisonWindow {
 public:
  virtual ~ComparisonWindow() = default;
  // Shows it (centred the first time) and brings it forward.
  virtual void Open() = 0;
  // The main window's entries or plan changed: redone while it is showing.
  virtual void Refresh() = 0;
  virtual QWidget& Window() = 0;
  // Opens the print preview of the estimate for the entries as they stand.
  virtual void PreviewEstimate() = 0;
};

// Makes the one comparison window; the main window owns what it returns.
using ComparisonMaker = ComparisonWindow* (*)(ComparisonHost& host);

// The module's one exported function, of type ComparisonMaker.
inline constexpr char kComparisonMakerName[] = "pdafee_make_comparison_window";

}  // namespace ui
