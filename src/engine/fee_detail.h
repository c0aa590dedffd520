#pragma once
// The texts of the fee detail: how each figure of a Fee is shown.
#include <optional>
#include <string>

#include "engine/fee.h"
#include "engine/window_seams.h"

namespace engine {

// The text `label` (dbasiclabel, ddosulabel, dvoicelabel, dpacketlabel,
// ddatalabel, Label12 or dtotallabel) shows for `fee`, or nothing when its
// figure is unset because its step or an earlier one overflowed. Throws
// std::invalid_argument for a label outside the fee detail.
std::optional<std::string> FeeDetailText(ValueLabel label, const Fee& fee,
                                         const Separators& separators);

}  // namespace engine
