#include "engine/calculate.h"

#include "engine/calculation_outcome.h"
#include "engine/fee_detail.h"
#include "engine/rate_plan.h"

namespace engine {

void Calculate(const WindowSeams& window) {
  const CalculationOutcome outcome =
      OutcomeOfCalculate(CurrentPlan, window.fields, window.separators);
  for (std::size_t i = 0; i < kFeeDetailLabels.size() && outcome.texts[i]; ++i) {
    window.fields.SetLabelText(kFeeDetailLabels[i], *outcome.texts[i]);
  }
  if (outcome.warning) window.warnings.ShowWarning(outcome.warning->text, outcome.warning->title);
  if (outcome.overflowed) throw FloatingPointOverflow();
}

}  // namespace engine
