// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What pressing 계산 does, worked out without touching the window: the texts
// it writes into the fee detail and how it stops. The calculation itself and
// the window's out-of-date marks both come from here.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/usage_reading.h"
#include "engine/fee/window_seams.h"

namespace engine {

struct CalculationWarning {
  std::string_view text;
  std::string_view title;
};

struct CalculationOutcome {
  // The text written into each label of kFeeDetailLabels, in that order;
  // the first unset one and every later one are not reached.
  std::array<std::optional<std::string>, 7> texts;
  // What ends the calculation before the last label, if anything: a warning,
  // shown after the texts, or an overflow, thrown after them.
  std::optional<CalculationWarning> warning;
  bool overflowed = false;
  // What the figures were made from, for their workings (FeeWorking). The
  // usage is as ReadUsage left it.
  TRatePlan plan;
  Usage usage;

  // The text `label` (one of kFeeDetailLabels) would get, or nothing when it
  // is not reached. Throws std::invalid_argument for any other label.
  const std::optional<std::string>& TextOf(ValueLabel label) const;
};

// The outcome of the calculation for `plan` and the entries and unit of
// `fields`, which it only reads.
CalculationOutcome OutcomeOfCalculate(const TRatePlan& plan, const MainWindowFields& fields,
                                      const Separators& separators);

// The same for the entries already read.
CalculationOutcome OutcomeOfCalculate(const TRatePlan& plan, const UsageReading& reading,
                                      const Separators& separators);

// The description of a figure the last 계산 wrote but 계산 now would not
// write as it is: kOutOfDateNote, then the working it was written with.
std::string OutOfDateDescription(std::string_view lastWorking);

}  // namespace engine
