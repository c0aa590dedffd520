// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/select_plan.h"

#include "engine/words/texts.h"

namespace calculator {

// Keeps the chosen plan between calls and replaces it when a list row is picked; the summary
// labels are then written from whatever plan is in force.
engine::TRatePlan CurrentPlan{};

void SelectPlan(int index, const engine::WindowSeams& window) {
  // An index of -1 or one past the table skips to the summary, which shows the earlier plan again.
  if (index >= 0 && index < static_cast<int>(engine::PlanTable.size())) {
    const engine::PlanRow& row = engine::PlanTable[index];
    if (!row.IsPlan())
      window.warnings.ShowWarning(engine::kWrongPlanWarning, engine::kWarningTitle);
    CurrentPlan = row.rates;  // the separator row's rates are all zero
  }
  const std::array<std::string, 4> texts = engine::PlanSummaryTexts(CurrentPlan, window.separators);
  // Paired with the texts by index, so this order must match that of PlanSummaryTexts.
  constexpr engine::ValueLabel kSummaryLabels[] = {
      engine::ValueLabel::basiclabel, engine::ValueLabel::packetlabel,
      engine::ValueLabel::voicelabel, engine::ValueLabel::freelabel};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    window.fields.SetLabelText(kSummaryLabels[i], texts[i]);
  }
}

}  // namespace calculator
