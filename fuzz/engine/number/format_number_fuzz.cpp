// SPDX-License-Identifier: GPL-3.0-or-later
// Any double (from raw bits) through the four display patterns and through
// random patterns of "#", "0", ",", "." and literal text. The output keeps the
// pattern's shape, reads back as the value rounded at the pattern's last
// place, and never shows a minus sign on a zero.
#include <cmath>
#include <string>

#include "engine/number/number_format.h"
#include "fuzz_check.h"

namespace {

constexpr std::string_view kDisplayPatterns[] = {"#,##0원", "#,##0.00원", "#,##0 패킷",
                                                 "#,##0 도수"};
// Literal text that holds no digit, separator or exponent mark.
constexpr std::string_view kPatternPieces[] = {"#", "0", ",", ".", " ", "원", "X"};

std::string RandomPattern(FuzzInput& input) {
  std::string pattern;
  for (int n = input.Byte() % 24; n > 0; --n) {
    pattern += kPatternPieces[input.Byte() % std::size(kPatternPieces)];
  }
  return pattern;
}

int FractionPositions(std::string_view pattern) {
  const auto point = pattern.find('.');
  if (point == std::string_view::npos) return 0;
  int positions = 0;
  for (char c : pattern.substr(point)) positions += (c == '0' || c == '#');
  return positions;
}

// The number in `text`: digits, the decimal separator and an exponent kept,
// thousands separators and literal text dropped.
std::string NumberPart(std::string_view text, const engine::Separators& separators) {
  std::string number;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, separators.decimal.size()) == separators.decimal) {
      number += '.';
      i += separators.decimal.size() - 1;
    } else if (text.substr(i, separators.thousands.size()) == separators.thousands) {
      i += separators.thousands.size() - 1;
    } else if ((text[i] >= '0' && text[i] <= '9') || text[i] == '-' || text[i] == 'E') {
      number += text[i];
    }
  }
  return number;
}

void CheckRendering(std::string_view pattern, double value, const engine::Separators& separators,
                    bool isDisplayPattern) {
  const std::string shown = engine::FormatNumber(pattern, value, separators);
  const std::string number = NumberPart(shown, separators);
  const bool scientific = number.find('E') != std::string::npos;
  FUZZ_CHECK(
      shown.empty() || shown[0] != '-' || number.find_first_of("123456789") != std::string::npos,
      "a minus sign on zero: '%s' for %a in '%s'", shown.c_str(), value,
      std::string(pattern).c_str());
  if (isDisplayPattern && !scientific) {
    const std::string unit(pattern.substr(pattern.find_last_of("0") + 1));
    FUZZ_CHECK(shown.size() >= unit.size() && shown.ends_with(unit), "'%s' lost its unit",
               shown.c_str());
  }
  if (number.empty() || number == "-") return;  // "#" patterns may print no digit
  // Long double: 15 digits of a value near the largest double may lie above it.
  const long double readBack = std::strtold(number.c_str(), nullptr);
  const long double magnitude = std::fabs(static_cast<long double>(value));
  const long double step =
      scientific ? magnitude * 1e-14L : 0.5L * std::pow(10.0L, -FractionPositions(pattern));
  FUZZ_CHECK(std::fabs(readBack - value) <= step + magnitude * 1e-15L,
             "'%s' reads back as %.17Lg, not near %.17g", shown.c_str(), readBack, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const double value = input.Raw<double>();
  if (!std::isfinite(value)) return 0;
  const engine::Separators separators =
      input.Byte() & 1 ? engine::Separators{".", ","} : engine::Separators{"\xE2\x80\xAF", "."};
  for (std::string_view pattern : kDisplayPatterns)
    CheckRendering(pattern, value, separators, true);
  CheckRendering(RandomPattern(input), value, separators, false);
  return 0;
}
