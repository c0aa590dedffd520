// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "engine/number/number_format.h"

namespace engine {
namespace {

// Bounds the exponent so that neither the next `value * 10 + digit` nor the sum with a digit
// position in Convert can overflow 64 bits.
constexpr std::int64_t kExponentCap = 1'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text that moves only forward. A Take that fails leaves it in place, so the
// caller can try the next alternative. It holds a view, so the text must outlive it.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void SkipSpaces() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Take(std::string_view word) {
    // An empty word is refused, or an empty separator would count as found and text without digits
    // would read as zero.
    if (word.empty() || text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  // May return an empty view; the caller decides whether digits were required.
  std::string_view Digits() {
    const auto begin = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    return text_.substr(begin, at_ - begin);
  }
  bool AtEnd() const { return at_ == text_.size(); }

 private:
  std::string_view text_;
  std::string_view::size_type at_ = 0;
};

// Clamps at each step, so "99999999999" gives 1000000000 instead of overflowing. No digits give 0,
// which is why "12E" reads as 12.
std::int64_t SaturatedValue(std::string_view digits) {
  std::int64_t value = 0;
  for (char c : digits) value = std::min(value * 10 + (c - '0'), kExponentCap);
  return value;
}

// std::from_chars takes neither a sign nor the locale's decimal separator, so
// the number is written out for it: digits ["." digits] ["e" exponent].
// Nothing when the value is too large for a double, zero when too small.
std::optional<double> Convert(std::string_view integer, std::string_view fraction,
                              std::int64_t exponent) {
  if (integer.empty() && fraction.empty()) return 0.0;  // a lone separator
  std::string number(integer);
  if (!fraction.empty()) number.append(".").append(fraction);
  if (exponent != 0) number.append("e").append(std::to_string(exponent));
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars reports both extremes with the same code and leaves `value` untouched. For "1e400"
  // the first digit stands at place 1, and 1 + 400 > 0 means too large; for "0.001e-400" it is -2,
  // and -2 - 400 means too small.
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small: the place of the first significant digit tells.
    const auto firstInteger = integer.find_first_not_of('0');
    const auto firstPlace = firstInteger != std::string_view::npos
                                ? static_cast<std::int64_t>(integer.size() - firstInteger)
                                : -static_cast<std::int64_t>(fraction.find_first_not_of('0'));
    if (firstPlace + exponent > 0) return std::nullopt;
    return 0.0;
  }
  return value;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, const Separators& separators) {
  Scanner scan(text);
  scan.SkipSpaces();
  const bool negative = scan.Take('-');
  // Tried only without a minus, so one sign at most is taken: "-+5" finds no digit after the minus
  // and is refused.
  if (!negative) scan.Take('+');
  const std::string_view integer = scan.Digits();
  const bool hasPoint = scan.Take(std::string_view(separators.decimal));
  const std::string_view fraction = hasPoint ? scan.Digits() : std::string_view{};
  // Lets a lone separator through but stops empty text, a bare sign and "E5".
  if (integer.empty() && !hasPoint) return std::nullopt;

  std::int64_t exponent = 0;
  if (scan.Take('e') || scan.Take('E')) {
    const bool negativeExponent = scan.Take('-');
    if (!negativeExponent) scan.Take('+');
    exponent = SaturatedValue(scan.Digits());
    if (negativeExponent) exponent = -exponent;
  }
  scan.SkipSpaces();
  // Anything left over refuses the whole text: with "." as the decimal mark, "1,234" stops at the
  // comma.
  if (!scan.AtEnd()) return std::nullopt;

  const auto magnitude = Convert(integer, fraction, exponent);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

}  // namespace engine
