// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/number/decimal_digits.h"
#include "engine/number/number_format.h"

namespace engine {
namespace {

// What a pattern asks for, found in one pass before the layout.
struct PatternShape {
  std::string_view::size_type pointAt = std::string_view::npos;
  int integerPositions = 0;
  int integerForced = 0;  // integer positions from the first "0" on
  int fractionPositions = 0;
  int fractionForced = 0;  // fraction positions up to the last "0"
  bool grouping = false;
};

PatternShape ScanPattern(std::string_view pattern) {
  PatternShape shape;
  for (std::string_view::size_type i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == ',') {
      shape.grouping = true;
    } else if (c == '.') {
      if (shape.pointAt == std::string_view::npos) shape.pointAt = i;
    } else if (c == '0' || c == '#') {
      if (shape.pointAt == std::string_view::npos) {
        ++shape.integerPositions;
        if (c == '0' && shape.integerForced == 0)
          shape.integerForced = 1;
        else if (shape.integerForced > 0)
          ++shape.integerForced;
      } else {
        ++shape.fractionPositions;
        if (c == '0') shape.fractionForced = shape.fractionPositions;
      }
    }
  }
  return shape;
}

// How many fraction digits print: all positions, less trailing zeros beyond the forced ones.
int FractionLength(const DecimalDigits& decimal, const PatternShape& shape) {
  int length = shape.fractionPositions;
  while (length > shape.fractionForced && decimal.DigitAt(decimal.exponent + length - 1) == '0') {
    --length;
  }
  return length;
}

// Lays the digits out along the pattern.
std::string RenderPattern(std::string_view pattern, const DecimalDigits& decimal,
                          const PatternShape& shape, const Separators& separators) {
  const int fractionLength = FractionLength(decimal, shape);
  const int significant = std::max(decimal.exponent, 0);
  const int integerLength = std::max(shape.integerForced, significant);
  const int leadingZeros = integerLength - significant;
  // A pattern without integer positions gets one, implied, just before its point or end.
  const int integerTotal = std::max(shape.integerPositions, 1);
  const auto impliedAt =
      shape.integerPositions > 0 ? std::string_view::npos : std::min(shape.pointAt, pattern.size());

  std::string text;
  int nextInteger = 0;  // integer digits are printed left to right
  // Prints every integer digit up to the one at integer position `position`.
  auto integerUpTo = [&](int position) {
    for (const int last = integerLength - integerTotal + position; nextInteger <= last;
         ++nextInteger) {
      text += decimal.DigitAt(nextInteger - leadingZeros);
      const int remaining = integerLength - 1 - nextInteger;
      if (shape.grouping && remaining > 0 && remaining % 3 == 0) text += separators.thousands;
    }
  };

  if (decimal.negative) text += '-';
  int integerSeen = 0;
  int fractionSeen = 0;
  for (std::string_view::size_type i = 0; i <= pattern.size(); ++i) {
    if (i == impliedAt) integerUpTo(0);
    if (i == pattern.size()) break;
    const char c = pattern[i];
    if (c == '0' || c == '#') {
      if (i < shape.pointAt) {
        integerUpTo(integerSeen++);
      } else if (fractionSeen < fractionLength) {
        text += decimal.DigitAt(decimal.exponent + fractionSeen++);
      }
    } else if (i == shape.pointAt) {
      if (fractionLength > 0) text += separators.decimal;
    } else if (c != ',' && c != '.') {
      text += c;
    }
  }
  return text;
}

std::string RenderScientific(const DecimalDigits& decimal, const Separators& separators) {
  std::string out;
  if (decimal.negative) out += '-';
  out += decimal.digits[0];
  if (decimal.count > 1) {
    out += separators.decimal;
    out.append(decimal.digits.data() + 1, decimal.count - 1);
  }
  out += 'E';
  out += std::to_string(decimal.exponent - 1);
  return out;
}

}  // namespace

std::string FormatNumber(std::string_view pattern, double value, const Separators& separators) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const PatternShape shape = ScanPattern(pattern);
  const ShownDigits shown = DigitsShown(value, shape.fractionPositions);
  if (shown.scientific) return RenderScientific(shown.digits, separators);
  return RenderPattern(pattern, shown.digits, shape, separators);
}

}  // namespace engine
