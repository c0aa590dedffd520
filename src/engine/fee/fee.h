// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fee of one plan for one usage: the arithmetic behind the fee detail,
// with no window and no warning.
#include <initializer_list>
#include <optional>

#include "engine/fee/rate_plan.h"

namespace engine {

enum class DataUnit { Packets, Kilobytes, Megabytes };

// Packets of 512 bytes in one unit of the data amount.
double PacketsPerUnit(DataUnit unit);

// True when any of `stored` is infinite. A fee formula takes finite usage
// and rates, so a working value that is infinite overflowed in its own step.
bool AnyInfinite(std::initializer_list<double> stored);

// What the user typed: talk time and data amount, each finite.
struct Usage {
  double hours = 0, minutes = 0, seconds = 0;
  double amount = 0;
  DataUnit unit = DataUnit::Packets;
};

// The steps of the calculation in the order the fee detail is written.
enum class FeeStep { CallUnits, VoiceCharge, Packets, DataCharge };

struct Fee {
  double basic = 0;
  double units = 0;  // call units of ten seconds, fractional
  double dosu = 0;   // units × 10, the figure the detail shows
  double voice = 0;
  double packets = 0;
  bool dataCharged = false;  // packets above the free ones; otherwise the detail shows "0원"
  double data = 0;
  double total = 0;
  // The first step whose result left the double range. That step's figures
  // and every later one are left at zero.
  std::optional<FeeStep> overflow;
};

// The fee of `plan` for `usage`. Each working value is stored as a double, in
// one fixed order of operations and without fused multiply-add, so every view
// of a fee shows the same figures to the last bit.
Fee FeeFor(const TRatePlan& plan, const Usage& usage);

}  // namespace engine
