#pragma once
// The fee calculation behind the calculate button.
#include <stdexcept>

#include "engine/window_seams.h"

namespace engine {

// A result too large for a double. Not caught by the calculation: it reaches
// the application's general error box.
class FloatingPointOverflow : public std::overflow_error {
 public:
  FloatingPointOverflow() : std::overflow_error("Floating point overflow") {}
};

// Fills the fee detail from CurrentPlan and the entry fields, writing in this
// order: dbasiclabel, ddosulabel, dvoicelabel, dpacketlabel, ddatalabel,
// Label12, dtotallabel. Stops at the first problem: with a warning (no plan,
// a talk time or a data amount that is not a number) or by throwing
// FloatingPointOverflow; labels written before then keep their new texts.
// What it writes and where it stops are OutcomeOfCalculate's for CurrentPlan.
void Calculate(const WindowSeams& window);

}  // namespace engine
