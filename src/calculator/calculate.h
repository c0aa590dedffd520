// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fee calculation behind the calculate button.
#include <stdexcept>

#include "engine/fee/calculation_outcome.h"
#include "engine/fee/window_seams.h"

namespace calculator {

// A result too large for a double. Not caught by the calculation: it reaches
// the application's general error box. It carries what the calculation wrote
// before it stopped.
class FloatingPointOverflow : public std::overflow_error {
 public:
  explicit FloatingPointOverflow(engine::CalculationOutcome outcome)
      : std::overflow_error("Floating point overflow"), outcome_(std::move(outcome)) {}
  const engine::CalculationOutcome& Outcome() const { return outcome_; }

 private:
  engine::CalculationOutcome outcome_;
};

// Fills the fee detail from CurrentPlan and the entry fields, writing in this
// order: dbasiclabel, ddosulabel, dvoicelabel, dpacketlabel, ddatalabel,
// Label12, dtotallabel. Stops at the first problem: with a warning (no plan,
// a talk time or a data amount that is not a number) or by throwing
// FloatingPointOverflow; labels written before then keep their new texts.
// Returns what it wrote and how it stopped: OutcomeOfCalculate's for
// CurrentPlan and the fields.
engine::CalculationOutcome Calculate(const engine::WindowSeams& window);

}  // namespace calculator
