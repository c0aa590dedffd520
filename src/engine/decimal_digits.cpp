#include "engine/decimal_digits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>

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

// A dyadic value of at most 18 decimal digits (whole amounts, halves,
// quarters…) has its exact expansion computed with integers:
// m / 2^k = m·5^k / 10^k. Returns false for any other value.
bool ExactDyadicDigits(double magnitude, DecimalDigits& decimal) {
  constexpr std::uint64_t kBelow18Digits = 1'000'000'000'000'000'000;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
  // magnitude = mantissa · 2^exponent (subnormals have no implicit bit)
  std::uint64_t mantissa = biased == 0 ? bits & kFractionMask
                                       : (bits & kFractionMask) | (std::uint64_t{1} << 52);
  int exponent = (biased == 0 ? 1 : biased) - 1075;
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  exponent += zeros;
  std::uint64_t scaled = mantissa;
  int fractionDigits = 0;
  if (exponent >= 0) {
    if (exponent >= 64 || mantissa > (kBelow18Digits - 1) >> exponent) return false;
    scaled = mantissa << exponent;
  } else {
    fractionDigits = -exponent;
    for (int i = 0; i < fractionDigits; ++i) {
      if (scaled > (kBelow18Digits - 1) / 5) return false;
      scaled *= 5;
    }
  }
  char reversed[DecimalDigits::kMaxDigits];
  int count = 0;
  for (; scaled > 0; scaled /= 10) reversed[count++] = static_cast<char>('0' + scaled % 10);
  for (int i = 0; i < count; ++i) decimal.digits[i] = reversed[count - 1 - i];
  decimal.count = count;
  decimal.exponent = count - fractionDigits;
  return true;
}

}  // namespace

DecimalDigits ToDecimalDigits(double value) {
  DecimalDigits decimal;
  decimal.negative = std::signbit(value);
  if (value == 0) return DecimalDigits{};
  if (ExactDyadicDigits(std::fabs(value), decimal)) {
    DropTrailingZeros(decimal);
    return decimal;
  }

  // "d.ddddddddddddddddde±x": std::to_chars rounds the exact binary value.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, std::fabs(value),
                                    std::chars_format::scientific, DecimalDigits::kMaxDigits - 1);
  decimal.digits[0] = text[0];
  for (int i = 1; i < DecimalDigits::kMaxDigits; ++i) decimal.digits[i] = text[i + 1];
  decimal.count = DecimalDigits::kMaxDigits;
  const char* exponentText = text + DecimalDigits::kMaxDigits + 2;  // after "e"
  int exponent = 0;
  std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), result.ptr, exponent);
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

}  // namespace engine
