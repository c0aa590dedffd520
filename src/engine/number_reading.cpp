/*
 * Turns typed text into a double, or into nothing when the text is malformed or too large for one.
 * A cursor walks the text once, cutting out sign, integer digits, fraction digits and exponent as
 * views, so the caller's text must outlive the scan. The digits are then stripped of outer zeros
 * and rebuilt as a plain 0.d…e… string, which std::from_chars rounds without regard to the locale
 * or the separator typed.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "engine/number_format.h"

namespace engine {
namespace {

// More significant digits than a double can tell apart; beyond them one
// sticky nonzero digit keeps the rounding direction.
constexpr std::size_t kMaxKeptDigits = 800;
// Past these decimal exponents (of 0.d…) a double overflows or underflows for sure.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -330;
// Keeps value * 10 + 9 far inside 64 bits however many exponent digits are typed, while staying
// well past both limits above.
constexpr std::int64_t kExponentCap = 1'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
  // An empty word never matches; otherwise it would count as found without moving the cursor.
  bool Take(std::string_view word) {
    if (word.empty() || text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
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

// No digits give 0, so "5e" reads as 5.
std::int64_t SaturatedValue(std::string_view digits) {
  std::int64_t value = 0;
  for (char c : digits) value = std::min(value * 10 + (c - '0'), kExponentCap);
  return value;
}

// The significant digits of integer and fraction digits together, as a
// 0.d… mantissa and the decimal exponent of its point.
struct Significand {
  std::string_view leading;   // from the integer digits
  std::string_view trailing;  // from the fraction digits
  std::int64_t pointExponent = 0;
};

// "120" and "50" give 120 and 5 with exponent 3, that is 0.1205e3; "0" and "0050" give 5 with
// exponent -2.
Significand Significant(std::string_view integer, std::string_view fraction) {
  Significand s;
  const auto firstInteger = integer.find_first_not_of('0');
  if (firstInteger != std::string_view::npos) {
    s.leading = integer.substr(firstInteger);
    s.trailing = fraction;
    s.pointExponent = static_cast<std::int64_t>(s.leading.size());
  } else {
    const auto firstFraction = fraction.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return s;  // zero
    s.trailing = fraction.substr(firstFraction);
    s.pointExponent = -static_cast<std::int64_t>(firstFraction);
  }
  const auto lastTrailing = s.trailing.find_last_not_of('0');
  // With no nonzero fraction digit, the integer's own trailing zeros can go too: 1200 becomes 12,
  // still with exponent 4.
  if (lastTrailing == std::string_view::npos) {
    s.trailing = {};
    s.leading = s.leading.substr(0, s.leading.find_last_not_of('0') + 1);
  } else {
    s.trailing = s.trailing.substr(0, lastTrailing + 1);
  }
  return s;
}

// Converts 0.<digits> × 10^exponent; nothing on overflow, zero on underflow.
std::optional<double> Convert(const Significand& s, std::int64_t exponent) {
  // Zero must be settled before the exponent checks, or "0e999" would count as overflow.
  if (s.leading.empty() && s.trailing.empty()) return 0.0;
  if (exponent > kOverflowExponent) return std::nullopt;
  if (exponent < kUnderflowExponent) return 0.0;

  char buffer[kMaxKeptDigits + 32];  // written only as far as used
  buffer[0] = '0';
  buffer[1] = '.';
  char* out = buffer + 2;
  std::size_t room = kMaxKeptDigits;
  for (std::string_view part : {s.leading, s.trailing}) {
    const auto n = std::min(room, part.size());
    out = std::copy_n(part.data(), n, out);
    room -= n;
  }
  // The last digit is nonzero after Significant, so a cut tail is worth more than nothing; the
  // extra 1 keeps an apparent tie from rounding down.
  if (s.leading.size() + s.trailing.size() > kMaxKeptDigits) *out++ = '1';
  *out++ = 'e';
  out = std::to_chars(out, buffer + sizeof buffer, exponent).ptr;

  double value = 0;
  const auto result = std::from_chars(buffer, out, value);
  // from_chars reports overflow and underflow alike and leaves the value unset, so the exponent's
  // sign tells them apart.
  if (result.ec == std::errc::result_out_of_range) {
    if (exponent > 0) return std::nullopt;
    return 0.0;
  }
  return value;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, const Separators& separators) {
  Scanner scan(text);
  scan.SkipSpaces();
  const bool negative = scan.Take('-');
  if (!negative) scan.Take('+');
  const std::string_view integer = scan.Digits();
  const bool hasPoint = scan.Take(std::string_view(separators.decimal));
  const std::string_view fraction = hasPoint ? scan.Digits() : std::string_view{};
  // ".5" and "5." pass, and a lone separator reads as 0.
  if (integer.empty() && !hasPoint) return std::nullopt;

  std::int64_t exponent = 0;
  if (scan.Take('e') || scan.Take('E')) {
    const bool negativeExponent = scan.Take('-');
    if (!negativeExponent) scan.Take('+');
    exponent = SaturatedValue(scan.Digits());
    if (negativeExponent) exponent = -exponent;
  }
  scan.SkipSpaces();
  // Leftover text rejects the whole entry, including thousands separators, which are not skipped.
  if (!scan.AtEnd()) return std::nullopt;

  const Significand significand = Significant(integer, fraction);
  // For "12.5e3" the exponents 2 and 3 add up to 0.125e5.
  const auto magnitude = Convert(significand, significand.pointExponent + exponent);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

}  // namespace engine
