#include "engine/rate_plan.h"

#include "engine/texts.h"

namespace engine {

TRatePlan CurrentPlan{};

namespace {

void ShowPlanSummary(const TRatePlan& plan, const WindowSeams& window) {
  auto show = [&](ValueLabel label, std::string_view pattern, double value) {
    window.fields.SetLabelText(label, FormatNumber(pattern, value, window.separators));
  };
  show(ValueLabel::basiclabel, kWonPattern, plan.basicfee);
  show(ValueLabel::packetlabel, kWonCentsPattern, plan.packetfee);
  show(ValueLabel::voicelabel, kWonPattern, plan.voicefee);
  show(ValueLabel::freelabel, kPacketPattern, plan.freepacket);
}

}  // namespace

void SelectPlan(int index, const WindowSeams& window) {
  if (index >= 0 && index < static_cast<int>(PlanTable.size())) {
    const PlanRow& row = PlanTable[index];
    if (!row.IsPlan()) window.warnings.ShowWarning(kWrongPlanWarning, kWarningTitle);
    CurrentPlan = row.rates;  // the separator row's rates are all zero
  }
  ShowPlanSummary(CurrentPlan, window);
}

}  // namespace engine
