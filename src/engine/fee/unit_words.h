// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a data amount's unit is written beside the amount, wherever the
// engine shows one: in a working, on the page, in the comparison and the year.
#include <string_view>

#include "engine/fee/fee.h"

namespace engine {

// The pattern for an amount in `unit`, with the unit word: "#,##0.## 패킷", "… KB", "… MB".
std::string_view AmountPattern(DataUnit unit);

// The unit word alone, as AmountPattern writes it: "패킷", "KB" or "MB".
std::string_view UnitWord(DataUnit unit);

}  // namespace engine
