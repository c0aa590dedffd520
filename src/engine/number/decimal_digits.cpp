// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

void DropTrailingZeros(DecimalDigits& decimal) {
  while (decimal.count > 0 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
  if (decimal.count == 0) {
    decimal.negative = false;
    decimal.exponent = 0;
  }
}

// Cuts the digits to the first `keep` and rounds up when the first dropped
// digit is 5 or more: on a decimal that is already exact this is "halves away
// from zero".
void RoundToKeep(DecimalDigits& decimal, int keep) {
  if (keep >= decimal.count) return;
  if (keep < 0) {
    decimal.count = 0;
    DropTrailingZeros(decimal);
    return;
  }
  const bool roundUp = decimal.digits[keep] >= '5';
  decimal.count = keep;
  if (roundUp) {
    int position = keep - 1;
    while (position >= 0 && decimal.digits[position] == '9') {
      decimal.digits[position] = '0';
      --position;
    }
    if (position >= 0) {
      ++decimal.digits[position];
    } else {
      // All nines (or nothing kept): the value becomes the next power of ten.
      decimal.digits[0] = '1';
      decimal.count = 1;
      ++decimal.exponent;
    }
  }
  DropTrailingZeros(decimal);
}

}  // namespace

DecimalDigits ToDecimalDigits(double value) {
  if (value == 0) return DecimalDigits{};
  // "d.ddddddddddddddddde±x": std::to_chars rounds the exact binary value.
  char text[32];
  const char* const end =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                    DecimalDigits::kMaxDigits - 1)
          .ptr;
  DecimalDigits decimal;
  decimal.negative = std::signbit(value);
  decimal.digits[0] = text[0];
  std::copy_n(text + 2, DecimalDigits::kMaxDigits - 1, decimal.digits.begin() + 1);
  decimal.count = DecimalDigits::kMaxDigits;
  const char* exponentText = text + DecimalDigits::kMaxDigits + 2;  // after "e"
  if (*exponentText == '+') ++exponentText;
  int exponent = 0;
  std::from_chars(exponentText, end, exponent);
  decimal.exponent = exponent + 1;
  DropTrailingZeros(decimal);
  return decimal;
}

void RoundAtFraction(DecimalDigits& decimal, int fractionDigits) {
  RoundToKeep(decimal, decimal.exponent + fractionDigits);
}

void RoundToSignificant(DecimalDigits& decimal, int significant) {
  RoundToKeep(decimal, significant);
}

ShownDigits DigitsShown(double value, int fractionDigits) {
  constexpr int kMaxIntegerDigits = 18;
  constexpr int kScientificDigits = 15;
  ShownDigits shown{ToDecimalDigits(value), false};
  shown.scientific = shown.digits.exponent > kMaxIntegerDigits;
  if (shown.scientific) {
    RoundToSignificant(shown.digits, kScientificDigits);
  } else {
    RoundAtFraction(shown.digits, fractionDigits);
  }
  return shown;
}

}  // namespace engine
