// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculate.h"

#include "calculator/select_plan.h"
#include "engine/fee/fee_detail.h"

namespace calculator {

// Works out the whole outcome before touching a label, then replays it on the window: texts up to
// the first empty one, then the warning, if there is one, then the overflow as an exception.
engine::CalculationOutcome Calculate(const engine::WindowSeams& window) {
  engine::CalculationOutcome outcome =
      engine::OutcomeOfCalculate(CurrentPlan, window.fields, window.separators);
  for (std::size_t i = 0; i < engine::kFeeDetailLabels.size() && outcome.texts[i]; ++i) {
    window.fields.SetLabelText(engine::kFeeDetailLabels[i], *outcome.texts[i]);
  }
  if (outcome.warning) window.warnings.ShowWarning(outcome.warning->text, outcome.warning->title);
  // Thrown last, so the labels are already set; the outcome can be moved because nothing here
  // reads it afterwards.
  if (outcome.overflowed) throw FloatingPointOverflow(std::move(outcome));
  return outcome;
}

}  // namespace calculator
