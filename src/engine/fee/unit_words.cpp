// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/unit_words.h"

#include <array>
#include <cstddef>

#include "engine/words/texts.h"

namespace engine {

// Picks an amount's pattern by DataUnit's value, so the array must follow the enum's order, and
// cuts the unit word out of that pattern.
std::string_view AmountPattern(DataUnit unit) {
  static constexpr std::array<std::string_view, 3> kPatterns{
      kPacketAmountPattern, kKilobyteAmountPattern, kMegabyteAmountPattern};
  return kPatterns[static_cast<std::size_t>(unit)];
}

std::string_view UnitWord(DataUnit unit) {
  const std::string_view pattern = AmountPattern(unit);
  // Everything after the last space, so a pattern must end in its unit word.
  return pattern.substr(pattern.rfind(' ') + 1);
}

}  // namespace engine
