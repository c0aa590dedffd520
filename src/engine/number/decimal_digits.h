// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The digit step of rendering: a double's decimal digits, rounded as the
// display rules require, before any pattern is applied.
#include <array>

namespace engine {

// A finite value as ±0.d₀d₁…d₍count−1₎ × 10^exponent. Digits are ASCII and
// hold no trailing zeros; zero has count 0.
struct DecimalDigits {
  static constexpr int kMaxDigits = 18;
  bool negative = false;
  int count = 0;
  int exponent = 0;
  std::array<char, kMaxDigits> digits{};

  // Digit at `position` from the first (0-based); '0' outside the held digits.
  char DigitAt(int position) const {
    return position >= 0 && position < count ? digits[position] : '0';
  }
  bool IsZero() const { return count == 0; }
};

// The exact value of `value` (finite) correctly rounded to 18 significant
// digits, ties to even.
DecimalDigits ToDecimalDigits(double value);

// Keeps the digits down to 10^-fractionDigits, rounding halves away from zero.
// A result of zero loses its sign.
void RoundAtFraction(DecimalDigits& decimal, int fractionDigits);

// Keeps at most `significant` digits (≥ 1), rounding halves away from zero.
void RoundToSignificant(DecimalDigits& decimal, int significant);

// The digits a display pattern shows of `value` (finite): rounded at the
// pattern's `fractionDigits`, or, when the integer part needs more than 18
// digits, to the 15 significant digits of the scientific form that replaces
// the pattern.
struct ShownDigits {
  DecimalDigits digits;
  bool scientific;
};
ShownDigits DigitsShown(double value, int fractionDigits);

}  // namespace engine
