// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the fee detail: how each figure of a Fee is shown.
#include <array>
#include <optional>
#include <string>

#include "engine/fee/fee.h"
#include "engine/fee/window_seams.h"

namespace engine {

// The fee detail's labels in the order the calculation writes them.
inline constexpr std::array<ValueLabel, 7> kFeeDetailLabels{
    ValueLabel::dbasiclabel,  ValueLabel::ddosulabel, ValueLabel::dvoicelabel,
    ValueLabel::dpacketlabel, ValueLabel::ddatalabel, ValueLabel::Label12,
    ValueLabel::dtotallabel};

// The step whose result `label` (one of kFeeDetailLabels) shows; none for the
// basic charge, the plan's own rate, which no step can lose. Throws
// std::invalid_argument for a label outside the fee detail.
std::optional<FeeStep> StepOf(ValueLabel label);

// The text `label` (one of kFeeDetailLabels) shows for `fee`, or nothing when
// its figure is unset because its step or an earlier one overflowed. Throws
// std::invalid_argument for a label outside the fee detail.
std::optional<std::string> FeeDetailText(ValueLabel label, const Fee& fee,
                                         const Separators& separators);

}  // namespace engine
