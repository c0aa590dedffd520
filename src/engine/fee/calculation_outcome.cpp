// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/calculation_outcome.h"

#include <algorithm>
#include <stdexcept>

#include "engine/fee/fee_detail.h"
#include "engine/fee/usage_reading.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// The index counts in kFeeDetailLabels and serves `texts` too, which is laid out in the same
// order.
std::size_t PositionOf(ValueLabel label) {
  const auto position = std::find(kFeeDetailLabels.begin(), kFeeDetailLabels.end(), label);
  if (position == kFeeDetailLabels.end()) throw std::invalid_argument("not a fee detail label");
  return position - kFeeDetailLabels.begin();
}

// The first label the calculation does not reach when an entry does not read.
ValueLabel FirstUnreached(EntryProblem problem) {
  return problem == EntryProblem::TalkTime ? ValueLabel::ddosulabel : ValueLabel::dpacketlabel;
}

CalculationWarning WarningFor(EntryProblem problem) {
  return problem == EntryProblem::TalkTime ? CalculationWarning{kTalkTimeWarning, kErrorTitle}
                                           : CalculationWarning{kDataAmountWarning, kErrorTitle};
}

}  // namespace

// The reference points into this outcome, so it must not outlive it.
const std::optional<std::string>& CalculationOutcome::TextOf(ValueLabel label) const {
  return texts[PositionOf(label)];
}

CalculationOutcome OutcomeOfCalculate(const TRatePlan& plan, const MainWindowFields& fields,
                                      const Separators& separators) {
  return OutcomeOfCalculate(plan, ReadUsage(Typed(fields), separators), separators);
}

CalculationOutcome OutcomeOfCalculate(const TRatePlan& plan, const UsageReading& reading,
                                      const Separators& separators) {
  CalculationOutcome outcome;
  outcome.plan = plan;
  // Without a plan the texts stay unset and the usage keeps its defaults; an entry that did not
  // read goes unreported.
  if (!IsPlanChosen(plan)) {
    outcome.warning = CalculationWarning{kNoPlanWarning, kWarningTitle};
    return outcome;
  }
  outcome.usage = reading.usage;
  const Fee fee = FeeFor(plan, reading.usage);
  // The fee is worked out even when an entry did not read, so this bound keeps the figures resting
  // on it out of the texts: with an unread data amount, the labels before dpacketlabel are still
  // written.
  const std::size_t stop =
      reading.problem ? PositionOf(FirstUnreached(*reading.problem)) : kFeeDetailLabels.size();
  for (std::size_t i = 0; i < stop; ++i) {
    outcome.texts[i] = FeeDetailText(kFeeDetailLabels[i], fee, separators);
    // An overflowed figure ends the calculation there.
    if (!outcome.texts[i]) {
      // Returning here leaves the warning unset: an overflow before `stop` wins over an entry that
      // did not read, and an outcome never has both.
      outcome.overflowed = true;
      return outcome;
    }
  }
  if (reading.problem) outcome.warning = WarningFor(*reading.problem);
  return outcome;
}

std::string OutOfDateDescription(std::string_view lastWorking) {
  std::string description(kOutOfDateNote);
  // With no earlier working the note stands alone, with no line break added.
  if (!lastWorking.empty()) description.append("\n").append(lastWorking);
  return description;
}

}  // namespace engine
