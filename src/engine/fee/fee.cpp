// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/fee.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
// Computes a plan's charge in four steps: call units, voice, packets and data. Each step works in
// locals, passes them to AnyInfinite and copies them into the Fee only when none is infinite, so
// an early return leaves that step's fields and the later ones at their zero defaults.
bool AnyInfinite(std::initializer_list<double> stored) {
  return std::any_of(stored.begin(), stored.end(), [](double value) { return std::isinf(value); });
}

double PacketsPerUnit(DataUnit unit) {
  // Indexed by DataUnit's value, so the entries must keep the enumerators' order.
  static constexpr std::array<double, 3> kPacketsPerUnit{1, 2, 2048};  // packets, KB, MB
  return kPacketsPerUnit[static_cast<std::size_t>(unit)];
}

Fee FeeFor(const TRatePlan& plan, const Usage& usage) {
  Fee fee;
  fee.basic = plan.basicfee;

  // One call unit is ten seconds; partial units count as they are.
  const double hourUnits = usage.hours * 3600 / 10;
  const double minuteUnits = usage.minutes * 60 / 10;
  const double units = hourUnits + minuteUnits + usage.seconds / 10;
  const double dosu = units * 10;
  if (AnyInfinite({hourUnits, minuteUnits, units, dosu})) {
    fee.overflow = FeeStep::CallUnits;
    return fee;
  }
  fee.units = units;
  fee.dosu = dosu;

  const double voice = units * plan.voicefee;
  // Tested with the voice step, so a sum too large for a double is reported as VoiceCharge.
  const double talkTotal = plan.basicfee + voice;
  if (AnyInfinite({voice, talkTotal})) {
    fee.overflow = FeeStep::VoiceCharge;
    return fee;
  }
  fee.voice = voice;

  const double packets = usage.amount * PacketsPerUnit(usage.unit);
  if (AnyInfinite({packets})) {
    fee.overflow = FeeStep::Packets;
    return fee;
  }
  fee.packets = packets;

  // With 20,000 packets, 15,000 free and a rate of 1.2, the excess is 5,000 and the charge 6,000;
  // using exactly the free packets charges nothing.
  const double excess = packets - plan.freepacket;
  const bool dataCharged = excess > 0;
  const double data = dataCharged ? excess * plan.packetfee : 0;
  const double total = dataCharged ? talkTotal + data : talkTotal;
  if (AnyInfinite({excess, data, total})) {
    fee.overflow = FeeStep::DataCharge;
    return fee;
  }
  fee.dataCharged = dataCharged;
  fee.data = data;
  fee.total = total;
  return fee;
}

}  // namespace engine
