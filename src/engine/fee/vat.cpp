// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/vat.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kWithVat = 1.1;

// Clears what a step that overflowed and the steps after it would have set.
void OverflowAt(Fee& fee, FeeStep step) {
  fee.overflow = step;
  if (step <= FeeStep::VoiceCharge) fee.voice = fee.packets = 0;
  fee.dataCharged = false;
  fee.data = fee.total = 0;
}

}  // namespace

Fee WithVat(const Fee& fee) {
  Fee taxed = fee;
  taxed.basic = fee.basic * kWithVat;
  taxed.voice = fee.voice * kWithVat;
  taxed.data = fee.data * kWithVat;
  taxed.total = fee.total * kWithVat;
  if (std::isinf(taxed.voice)) {
    OverflowAt(taxed, FeeStep::VoiceCharge);
  } else if (std::isinf(taxed.data) || std::isinf(taxed.total)) {
    OverflowAt(taxed, FeeStep::DataCharge);
  }
  return taxed;
}

Fee Taxed(const Fee& fee, Vat vat) { return vat == Vat::Included ? WithVat(fee) : fee; }

double Taxed(double amount, Vat vat) { return vat == Vat::Included ? amount * kWithVat : amount; }

}  // namespace engine
