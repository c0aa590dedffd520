// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's figures explain themselves. Each figure of the fee detail
// carries the working behind it as its tooltip and accessible description,
// so that a screen reader reads it with the figure. Once 계산 has run, a
// figure that 계산 would no longer write as it stands is drawn dimmed and
// says that it is an earlier result. The plan summary's rates say what they
// mean once a plan is chosen.
#include <array>
#include <string>

#include "engine/fee/calculation_outcome.h"
#include "engine/fee/fee_detail.h"
#include "engine/fee/usage_reading.h"
#include "engine/number/number_format.h"
#include "ui/kit/form.h"

namespace ui {

class FigureExplanations {
 public:
  // `window` holds the labels.
  FigureExplanations(const TForm& window, const engine::Separators& separators);

  // After 계산, with what it wrote, whether every figure or some before it stopped.
  void Calculated(const engine::CalculationOutcome& written);
  // After a change of plan, entry or unit, with the entries as now read.
  void Follow(const engine::EntriesRead& now);
  // After a plan row was chosen.
  void RatesShown();

 private:
  // Each figure against what 계산 would write now.
  void Judge(const engine::CalculationOutcome& now);

  const TForm& window_;
  const engine::Separators& separators_;
  // The working of each figure of kFeeDetailLabels, in that order, as of the
  // last time it was what 계산 would write.
  std::array<std::string, engine::kFeeDetailLabels.size()> workings_;
  bool calculated_ = false;
};

}  // namespace ui
