/*
 * Reads the entries and works out the fee once, then writes the labels one after another, stopping
 * at the first problem. A warning returns and an overflow throws, and nothing already written is
 * taken back.
 */
#include "engine/calculate.h"

#include "engine/fee_detail.h"
#include "engine/rate_plan.h"
#include "engine/texts.h"
#include "engine/usage_reading.h"

namespace engine {

void Calculate(const WindowSeams& window) {
  const TRatePlan& plan = CurrentPlan;
  // Negated so that a NaN basicfee also counts as no plan.
  if (!(plan.basicfee > 0)) {
    window.warnings.ShowWarning(kNoPlanWarning, kWarningTitle);
    return;
  }
  const UsageReading reading = ReadUsage(Typed(window.fields), window.separators);
  const Fee fee = FeeFor(plan, reading.usage);
  // Labels are written as their figures come; an overflowed figure ends the
  // calculation there.
  const auto show = [&](ValueLabel label) {
    const auto text = FeeDetailText(label, fee, window.separators);
    if (!text) throw FloatingPointOverflow();
    window.fields.SetLabelText(label, *text);
  };

  show(ValueLabel::dbasiclabel);
  // A bad talk time leaves only dbasiclabel written; a bad data amount, checked further down,
  // leaves three labels.
  if (reading.problem == EntryProblem::TalkTime) {
    window.warnings.ShowWarning(kTalkTimeWarning, kErrorTitle);
    return;
  }
  show(ValueLabel::ddosulabel);
  show(ValueLabel::dvoicelabel);
  if (reading.problem == EntryProblem::DataAmount) {
    window.warnings.ShowWarning(kDataAmountWarning, kErrorTitle);
    return;
  }
  for (ValueLabel label : {ValueLabel::dpacketlabel, ValueLabel::ddatalabel, ValueLabel::Label12,
                           ValueLabel::dtotallabel}) {
    show(label);
  }
}

}  // namespace engine
