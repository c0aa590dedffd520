// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/rate_plan.h"

#include "engine/words/texts.h"

namespace engine {

// Formats a plan's rates as four texts told apart only by position; the packet rate takes the
// pattern with cents, as rates such as 0.75 won are not whole.
std::array<std::string, 4> PlanSummaryTexts(const TRatePlan& plan, const Separators& separators) {
  return {FormatNumber(kWonPattern, plan.basicfee, separators),
          FormatNumber(kWonCentsPattern, plan.packetfee, separators),
          FormatNumber(kWonPattern, plan.voicefee, separators),
          FormatNumber(kPacketPattern, plan.freepacket, separators)};
}

}  // namespace engine
