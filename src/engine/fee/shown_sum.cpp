// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/shown_sum.h"

#include <utility>
#include <vector>

#include "engine/number/decimal_digits.h"

namespace engine {
namespace {

constexpr int kCentDigits = 2;

// Adds `sign` times the shown value of `amount`, in cents, to `cents`, one
// decimal digit a place (place k is 10^k cents).
void AddShown(std::vector<int>& cents, double amount, int sign) {
  const DecimalDigits digits = DigitsShown(amount, kCentDigits).digits;
  const int direction = digits.negative ? -sign : sign;
  for (int i = 0; i < digits.count; ++i) {
    const int place = digits.exponent + kCentDigits - 1 - i;
    if (place >= static_cast<int>(cents.size())) cents.resize(place + 1, 0);
    cents[place] += direction * (digits.digits[i] - '0');
  }
}

// Whether places holding small signed digit sums make zero.
bool IsZero(std::vector<int> cents) {
  int carry = 0;
  for (int place : cents) {
    const int value = place + carry;
    if (value % 10 != 0) return false;
    carry = value / 10;
  }
  return carry == 0;
}

}  // namespace

bool ShownAmountsAddUp(std::span<const double> parts, double sum) {
  std::vector<int> cents;
  for (double part : parts) AddShown(cents, part, +1);
  AddShown(cents, sum, -1);
  return IsZero(std::move(cents));
}

}  // namespace engine
