// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and rendering over many generated values, each checked against a
// reference made here by another method: rendering against the double's exact
// decimal expansion computed with integer arithmetic, reading against glibc's
// strtod in the C locale.
#include <gtest/gtest.h>
#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/number/number_format.h"

namespace {

using engine::Separators;

// Tests FormatNumber and ReadNumber on many generated inputs, each against a second way to the
// same answer. For rendering, GeneratedValues supplies doubles, Expand writes out their exact
// decimal digits, RoundDigits rounds those and Reference lays them out as the expected text. For
// reading, MakeNumberText writes one number twice, once for ReadNumber and once for strtod. Both
// tests start from this seed and print it on failure, together with at most ten mismatches.
constexpr unsigned kSeed = 20261215;

// The exact decimal expansion of a finite nonzero |value|: its digits without
// leading zeros and the count of digits before the point (may be ≤ 0).
struct ExactDecimal {
  std::string digits;
  int pointAt;
};

// Zero must be kept out, since it has no leading digit; Reference handles it first. For 0.5 the
// digits are a 5 followed by zeros and pointAt is 0.
ExactDecimal Expand(double value) {
  int binaryExponent = 0;
  const double fraction = std::frexp(std::fabs(value), &binaryExponent);
  // A double has 53 significant bits, so scaling the fraction by 2^53 gives a whole number and the
  // cast loses nothing.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64 - 11));
  int exponent = binaryExponent - (64 - 11);
  // Little-endian decimal digits of mantissa × 2^exponent (or × 5^-exponent).
  std::vector<int> number;
  for (; mantissa > 0; mantissa /= 10) number.push_back(static_cast<int>(mantissa % 10));
  // A negative exponent is handled without division: m × 2^-n equals m × 5^n / 10^n, so
  // multiplying by 5 n times gives the digits, and the point then moves n places left.
  const int factor = exponent >= 0 ? 2 : 5;
  for (int n = std::abs(exponent); n > 0; --n) {
    int carry = 0;
    for (int& digit : number) {
      const int product = digit * factor + carry;
      digit = product % 10;
      carry = product / 10;
    }
    // The carry left after the top digit becomes new leading digits; dropping it would lose the
    // largest part of the number.
    for (; carry > 0; carry /= 10) number.push_back(carry % 10);
  }
  ExactDecimal exact;
  for (auto it = number.rbegin(); it != number.rend(); ++it) exact.digits += char('0' + *it);
  exact.pointAt = static_cast<int>(exact.digits.size()) + (exponent < 0 ? exponent : 0);
  return exact;
}

// Rounds the digits to `keep`, as a string, with the given rule at a tie.
void RoundDigits(ExactDecimal& d, int keep, bool tiesToEven) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The value is then below a tenth of the last place kept, so it rounds to zero whatever its
  // digits are.
  if (keep < 0) {
    d = {"", d.pointAt};
    return;
  }
  const std::string dropped = d.digits.substr(keep);
  // A tie is a 5 followed by nothing but zeros. The digits are exact, so this tells a true half
  // from a double just beside it.
  const bool tie = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
  const bool lastOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
  bool up = dropped[0] > '5' || (dropped[0] == '5' && !tie) || (tie && (!tiesToEven || lastOdd));
  d.digits.resize(keep);
  // Carries upward through nines and stops at the first digit that can take the increment.
  for (int i = keep - 1; up && i >= 0; --i) {
    if (d.digits[i] == '9') {
      d.digits[i] = '0';
    } else {
      ++d.digits[i];
      up = false;
    }
  }
  // The carry ran off the front: 9.99 kept to two digits becomes 00, then 10 with the point one
  // place further right. With no digits kept, the insert and pop cancel out, so the 1 is set
  // explicitly, as when 0.006 rounds to 0.01.
  if (up) {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.pointAt;
    if (keep == 0) d.digits = "1";
  }
}

std::string Grouped(const std::string& integer) {
  std::string out;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // Counts from the right: in 1234 the comma comes before the 2, where three digits remain.
    if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out;
}

// "#,##0" followed by `decimals` zeros after a point, and `unit`.
std::string Reference(double value, int decimals, const std::string& unit) {
  if (value == 0) return (decimals ? "0." + std::string(decimals, '0') : "0") + unit;
  ExactDecimal d = Expand(value);
  // Rounding happens twice, first to 18 significant digits with ties to even, then to the digits
  // shown with ties away from zero. Going straight to the final digits could give another result
  // for a value very close to a half.
  RoundDigits(d, 18, true);
  const bool negative = value < 0;
  // From 10^18 upward the text is scientific with at most 15 digits and carries neither grouping
  // nor unit.
  if (d.pointAt > 18) {
    RoundDigits(d, 15, false);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) mantissa += "." + d.digits.substr(1);
    return (negative ? "-" : "") + mantissa + "E" + std::to_string(d.pointAt - 1);
  }
  RoundDigits(d, d.pointAt + decimals, false);
  std::string integer, fraction;
  for (int i = 0; i < d.pointAt; ++i) integer += i < int(d.digits.size()) ? d.digits[i] : '0';
  for (int j = 0; j < decimals; ++j) {
    const int i = d.pointAt + j;
    // The index is negative for zeros right after the point: 0.01 has the digit 1 and pointAt -1,
    // so the first decimal is a filled-in 0.
    fraction += i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0';
  }
  if (integer.empty()) integer = "0";
  // A negative value that rounds to zero loses its sign, so -0.001 shows as 0.00.
  const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                    fraction.find_first_not_of('0') == std::string::npos;
  return (negative && !zero ? "-" : "") + Grouped(integer) + (decimals ? "." + fraction : "") +
         unit;
}

std::vector<double> GeneratedValues() {
  std::mt19937_64 random(kSeed);
  std::vector<double> values;
  std::uniform_real_distribution<double> magnitude(-12, 22);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::pow(10.0, magnitude(random)) * (1 + (random() % 1000000) / 1e6) *
                     (random() % 2 ? -1 : 1);
    values.push_back(v);
  }
  // Values at and beside halves of the second decimal.
  std::uniform_int_distribution<std::int64_t> cents(0, 100'000'000'000);
  for (int i = 0; i < 20000; ++i) {
    // For example 123 gives 1.235, which a double can only approximate. Its two neighbours lie
    // just below and above, so a formatter that blurs the value would round one of them the wrong
    // way.
    const double half = (cents(random) * 10 + 5) / 1000.0;
    values.push_back(half);
    values.push_back(std::nextafter(half, 0.0));
    values.push_back(std::nextafter(half, 1e300));
  }
  // Near the switch to scientific form.
  for (double v = 9e17; v < 2e19; v *= 1.01) values.push_back(v);
  return values;
}

TEST(FormatNumberGenerated, MatchesTheExactDecimalReference) {
  const Separators separators;
  int mismatches = 0;
  for (double value : GeneratedValues()) {
    for (auto [pattern, decimals, unit] :
         {std::tuple{"#,##0.00원", 2, "원"}, {"#,##0 패킷", 0, " 패킷"}}) {
      const std::string expected = Reference(value, decimals, unit);
      const std::string actual = engine::FormatNumber(pattern, value, separators);
      if (actual != expected && ++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << value << " in " << pattern << ": " << actual
                      << " != " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "seed " << kSeed;
}

// A text of the reading grammar, and the same number written for strtod.
struct GeneratedText {
  std::string text;
  std::string forStrtod;
};

// The text may lack digits before or after the point, or after the exponent letter. The form for
// strtod fills in a missing integer part with 0 and drops an exponent without digits, so both
// describe the same number.
GeneratedText MakeNumberText(std::mt19937_64& random, const std::string& decimal) {
  auto pick = [&](int n) { return static_cast<int>(random() % n); };
  const char* const signs[] = {"", "+", "-"};
  auto digits = [&](int most) {
    std::string s(pick(most + 1), '0');
    for (char& c : s) c = char('0' + pick(10));
    return s;
  };
  GeneratedText g;
  const std::string lead(pick(3), ' '), trail(pick(3), ' ');
  const std::string sign = signs[pick(3)];
  std::string integer = digits(25);
  // Without integer digits the point is forced, so the text always has one of the two; a lone
  // point counts as 0.
  const bool point = pick(2) == 1 || integer.empty();
  const std::string fraction = point ? digits(25) : "";
  std::string exponent, exponentSign, exponentDigits;
  if (pick(2)) {
    exponent = pick(2) ? "e" : "E";
    exponentSign = signs[pick(3)];
    exponentDigits = digits(3);
  }
  g.text = lead + sign + integer + (point ? decimal + fraction : "") + exponent + exponentSign +
           exponentDigits + trail;
  g.forStrtod = sign + (integer.empty() ? "0" : integer) + "." + fraction;
  if (!exponentDigits.empty()) g.forStrtod += "e" + exponentSign + exponentDigits;
  return g;
}

TEST(ReadNumberGenerated, MatchesStrtodInTheCLocale) {
  const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  std::mt19937_64 random(kSeed);
  int mismatches = 0;
  // The second pair swaps the marks, so a reader that always took a point as the decimal mark
  // would fail.
  for (const Separators& separators : {Separators{",", "."}, Separators{".", ","}}) {
    for (int i = 0; i < 50000; ++i) {
      const GeneratedText g = MakeNumberText(random, separators.decimal);
      // strtod sets errno on a range error but does not clear it on success, so a stale value
      // would count as an overflow.
      errno = 0;
      const double reference = strtod_l(g.forStrtod.c_str(), nullptr, cLocale);
      // ERANGE may also be set for results too close to zero, which must still read; only an
      // infinite result is an overflow.
      const bool overflow = errno == ERANGE && std::isinf(reference);
      const auto read = engine::ReadNumber(g.text, separators);
      // An overflow must give no value at all. The sign bit is compared as well because -0.0 ==
      // 0.0 holds, so equality alone would let a lost minus pass.
      const bool same = overflow ? !read.has_value()
                                 : read.has_value() && *read == reference &&
                                       std::signbit(*read) == std::signbit(reference);
      if (!same && ++mismatches <= 10) ADD_FAILURE() << "'" << g.text << "' vs " << g.forStrtod;
      // The same text spoiled at either end never reads.
      EXPECT_FALSE(engine::ReadNumber("\t" + g.text, separators).has_value());
      EXPECT_FALSE(engine::ReadNumber(g.text + "x", separators).has_value());
    }
  }
  freelocale(cLocale);
  EXPECT_EQ(mismatches, 0) << "seed " << kSeed;
}

}  // namespace
