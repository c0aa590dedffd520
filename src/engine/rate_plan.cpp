/*
 * Turns a pick in the plan list into the rates in force and the four summary labels. SelectPlan
 * updates the shared CurrentPlan first and formats it afterwards, so the labels show the state
 * after the pick. An index outside PlanTable skips the update and the old rates are written again.
 */
#include "engine/rate_plan.h"

#include "engine/texts.h"

namespace engine {

TRatePlan CurrentPlan{};

std::array<std::string, 4> PlanSummaryTexts(const TRatePlan& plan, const Separators& separators) {
  return {FormatNumber(kWonPattern, plan.basicfee, separators),
          FormatNumber(kWonCentsPattern, plan.packetfee, separators),
          FormatNumber(kWonPattern, plan.voicefee, separators),
          FormatNumber(kPacketPattern, plan.freepacket, separators)};
}

void SelectPlan(int index, const WindowSeams& window) {
  if (index >= 0 && index < static_cast<int>(PlanTable.size())) {
    const PlanRow& row = PlanTable[index];
    if (!row.IsPlan()) window.warnings.ShowWarning(kWrongPlanWarning, kWarningTitle);
    CurrentPlan = row.rates;  // the separator row's rates are all zero
  }
  const std::array<std::string, 4> texts = PlanSummaryTexts(CurrentPlan, window.separators);
  // Paired by position with PlanSummaryTexts: a change of order in one needs the same change in
  // the other.
  constexpr ValueLabel kSummaryLabels[] = {ValueLabel::basiclabel, ValueLabel::packetlabel,
                                           ValueLabel::voicelabel, ValueLabel::freelabel};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    window.fields.SetLabelText(kSummaryLabels[i], texts[i]);
  }
}

}  // namespace engine
