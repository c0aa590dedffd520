// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using engine::FormatNumber;
using engine::ReadNumber;
using engine::Separators;

// Pins text to double through ReadNumber, double to text through FormatNumber, and the separators
// handed to both. The tests run tables of cases in a loop and put the failing input in the trace.
// Reading and rendering are not mirror images: rendering writes grouping signs, while reading
// refuses them. The last test changes LC_ALL for the whole process, so it puts the variable back
// before it checks anything.
const Separators kDefault;
// The thousands sign comes first and the decimal sign second, so one and a half is written "1,5"
// and fifteen thousand "15.000".
const Separators kCommaDecimal{".", ","};
// Made-up separators cannot pass by accident: '~' groups, "·" (two bytes) is the point.
const Separators kMadeUp{"~", "\xC2\xB7"};

// An input that must be taken, with the exact double it must give.
struct Reading {
  const char* text;
  double value;
};

// Digits may be missing on either side of the point, or on both: "." and "  .e5 " read as 0. An
// exponent mark without digits changes nothing, so "1e-" is 1. The longest text is the largest
// finite double written out in full, which must not count as overflow.
TEST(ReadNumber, AcceptsTheNumberShape) {
  const Reading cases[] = {
      {"12", 12},
      {"  12  ", 12},
      {"-3", -3},
      {"+3", 3},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1e+3", 1000},
      {"25e-1", 2.5},
      {".", 0},
      {"5.", 5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"1e", 1},
      {"1e-", 1},
      {"  .e5 ", 0},
      {"007", 7},
      {"0.1", 0.1},
      {"1.2", 1.2},
      {"1e2", 100},
      {"000.000", 0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"1e-400", 0},
      {"1e308", 1e308},
      {"4.9e-324", 4.9e-324},
      {"1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586"
       "3276687817154045895351438246423432132688946418276846754670353751698604991057655128207624549"
       "0090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738"
       "177180919299881250404026184124858368",
       1.7976931348623157e308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The result is an optional, so the check below has to stop the test before an empty one is
    // dereferenced.
    const auto read = ReadNumber(c.text, kDefault);
    ASSERT_TRUE(read.has_value());
    // Exact equality is meant: "0.1" has to give the same double as the literal 0.1, not a
    // neighbour of it.
    EXPECT_EQ(*read, c.value);
  }
}

// Blank text is refused rather than read as 0. Spaces may surround a number but tabs may not, and
// the grouped "1,000" is refused although FormatNumber writes that form. A value past the double
// range, such as "1e309", gives no number instead of infinity.
TEST(ReadNumber, RefusesWhatIsNotANumber) {
  for (const char* text : {"",     " ",    "   ",  "-",    "+",    "abc",   "1,000",  "1.5.2",
                           "1 2",  "10분", "\t12", "12\t", "--1",  "+-1",   "e5",     "1e5.5",
                           "1e 5", "0x10", "inf",  "nan",  "１２", "1e309", "-1e309", "2e308"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadNumber(text, kDefault).has_value());
  }
}

// The exponent has more digits than a 64-bit integer can hold, so it must not wrap round into some
// ordinary power of ten.
TEST(ReadNumber, UnderflowIsZeroWithItsSign) {
  const auto negative = ReadNumber("-1e-999999999999999999999", kDefault);
  ASSERT_TRUE(negative.has_value());
  EXPECT_EQ(*negative, 0);
  // Negative zero compares equal to 0, so the line above cannot see the sign.
  EXPECT_TRUE(std::signbit(*negative));
}

// The text has 1,048,576 digits. Its length must neither exhaust the reader nor disturb the
// rounding, and the size of the value still decides between a number and a refusal.
TEST(ReadNumber, HugeTextsAreBoundedWork) {
  const std::string digits(1 << 20, '7');
  EXPECT_FALSE(ReadNumber(digits, kDefault).has_value());  // 7.7e1048575
  // Here the million digits stand after the point, so the value stays in range and rounds to the
  // double nearest 7/9.
  const auto fraction = ReadNumber("0." + digits, kDefault);
  ASSERT_TRUE(fraction.has_value());
  EXPECT_EQ(*fraction, 0.7777777777777778);
  EXPECT_FALSE(ReadNumber("1e" + digits, kDefault).has_value());
  // An empty optional is not equal to 0.0, so this also checks that a number was read.
  EXPECT_EQ(ReadNumber("1e-" + digits, kDefault), 0.0);
  // Zero times any power of ten is zero, so an exponent that overflows after "1" is accepted after
  // "0".
  EXPECT_EQ(ReadNumber("0e" + digits, kDefault), 0.0);
}

// The grouping sign is refused on input too: with these separators "1.5" is neither 1.5 nor 15.
TEST(ReadNumber, UsesTheLocaleDecimalSeparatorOnly) {
  EXPECT_EQ(ReadNumber("1,5", kCommaDecimal), 1.5);
  EXPECT_FALSE(ReadNumber("1.5", kCommaDecimal).has_value());
  // The literal is split because a hex escape takes in every hex digit that follows, and the
  // digits 25 would become part of it.
  EXPECT_EQ(ReadNumber("2\xC2\xB7"
                       "25",
                       kMadeUp),
            2.25);
  EXPECT_FALSE(ReadNumber("2.25", kMadeUp).has_value());
  EXPECT_FALSE(ReadNumber("1~000", kMadeUp).has_value());
  // Half of a multi-byte separator is no separator.
  EXPECT_FALSE(ReadNumber("2\xC2"
                          "25",
                          kMadeUp)
                   .has_value());
}

// The text is the whole expected output, including the words around the number.
struct Rendering {
  const char* pattern;
  double value;
  const char* text;
};

// A '0' place is filled even when there is no digit for it, and a '#' place is left out: 0.5 is
// ".5" under "#.##" but ".50" under ".00". Rounding starts from 18 significant digits: the double
// for 1000.005 is 1000.00499999999999545…, which becomes 1000.00500000000000 and then 1,000.01.
// Scientific form drops the words of the pattern and keeps up to 15 digits.
TEST(FormatNumber, RendersTheDisplayPatterns) {
  const Rendering cases[] = {
      {"#,##0원", 7500, "7,500원"},
      {"#,##0.00원", 1.2, "1.20원"},
      {"#,##0.00원", 0.45, "0.45원"},
      {"#,##0 패킷", 1234567, "1,234,567 패킷"},
      {"#,##0 도수", 0, "0 도수"},
      {"#,##0 패킷", 614.4, "614 패킷"},
      {"#,##0.00원", 32.5, "32.50원"},
      {"#,##0원", 0, "0원"},
      {"#,##0.00원", 0, "0.00원"},
      {"#,##0.00원", 32700, "32,700.00원"},
      {"#,##0 패킷", 999, "999 패킷"},
      {"#,##0 패킷", 1000, "1,000 패킷"},
      {"#,##0 패킷", 100000, "100,000 패킷"},
      // Halves away from zero, on the value taken to 18 digits.
      {"#,##0.00원", 0.125, "0.13원"},
      {"#,##0 도수", 2.5, "3 도수"},
      {"#,##0 도수", 3.5, "4 도수"},
      {"#,##0.00원", 1000.005, "1,000.01원"},
      {"#,##0.00원", 1.005, "1.00원"},  // 1.00499999999999989…
      {"#,##0.00원", 0.995, "0.99원"},  // 0.994999999999999996…
      {"#,##0.00원", 0.9951, "1.00원"},
      {"#,##0 패킷", 999999.5, "1,000,000 패킷"},
      {"#,##0.00원", 0.004, "0.00원"},
      // Sign first; no sign on what rounds to zero.
      {"#,##0.00원", -1234.5, "-1,234.50원"},
      {"#,##0.00원", -0.001, "0.00원"},
      {"#,##0.00원", -0.0, "0.00원"},
      {"#,##0 도수", -0.4, "0 도수"},
      {"#,##0 도수", -0.5, "-1 도수"},
      // 18 integer digits still use the pattern; more switch to scientific form.
      {"#,##0원", 123456789012345678.0, "123,456,789,012,345,680원"},
      {"#,##0원", 1e18, "1E18"},
      {"#,##0.00원", -1.5e20, "-1.5E20"},
      {"#,##0 패킷", 1.7976931348623157e308, "1.79769313486232E308"},
      {"#,##0원", 999999999999999999.0, "1E18"},
      {"#,##0원", std::numeric_limits<double>::infinity(), "INF"},
      {"#,##0원", -std::numeric_limits<double>::infinity(), "-INF"},
      {"#,##0원", std::nan(""), "NAN"},
      // The rest of the pattern language.
      {"0000", 42, "0042"},
      {"#", 0, ""},
      {"#.##", 0.5, ".5"},
      {"#.##", 5, "5"},
      {"0.0#", 1.5, "1.5"},
      {"0.0#", 1.25, "1.25"},
      {"0.0#", 1, "1.0"},
      {"₩ #,##0", 1234, "₩ 1,234"},
      {"##", 12345, "12345"},
      {"0,0", 1234567, "1,234,567"},
      {"원", 12, "원12"},
      {".00", 0.5, ".50"},
      {"0.0.0", 1.25, "1.25"},
      {"0.000000000000000000000", 1e-20, "0.000000000000000000010"},
  };
  for (const auto& c : cases) {
    // std::to_string stops at six decimals, so 1e-20 shows as 0.000000 here; the pattern beside it
    // tells such cases apart.
    SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
    EXPECT_EQ(FormatNumber(c.pattern, c.value, kDefault), c.text);
  }
}

TEST(FormatNumber, UsesTheLocaleSeparators) {
  EXPECT_EQ(FormatNumber("#,##0.00원", 15000, kCommaDecimal), "15.000,00원");
  // The two decimals come from rounding .891 to .89, and the two-byte point must come out whole.
  EXPECT_EQ(FormatNumber("#,##0.00원", 1234567.891, kMadeUp),
            "1~234~567\xC2\xB7"
            "89원");
  // Scientific form ignores the pattern but still takes the decimal sign of the locale.
  EXPECT_EQ(FormatNumber("#,##0.00원", -1.5e20, kCommaDecimal), "-1,5E20");
  // A three-byte grouping sign, to show that groups are counted in digits and not in bytes of
  // output.
  const Separators narrowSpace{"\xE2\x80\xAF", ","};
  EXPECT_EQ(FormatNumber("#,##0 패킷", 1234567, narrowSpace),
            "1\xE2\x80\xAF"
            "234\xE2\x80\xAF"
            "567 패킷");
}

TEST(LocaleSeparators, FallsBackWhereTheLocaleGivesNone) {
  const char* saved = std::getenv("LC_ALL");
  // Copied before setenv runs, because the pointer from getenv may no longer hold the old value
  // afterwards.
  const std::string restore = saved ? saved : "";
  setenv("LC_ALL", "C", 1);
  const auto separators = engine::LocaleSeparators();
  // Restored before the first check, and unset if it was not set before, since an empty LC_ALL is
  // not the same as an absent one.
  if (saved)
    setenv("LC_ALL", restore.c_str(), 1);
  else
    unsetenv("LC_ALL");
  EXPECT_EQ(separators.thousands, ",");  // the C locale has no thousands separator
  EXPECT_EQ(separators.decimal, ".");

  // Either sign may be null or empty, and both count as not given.
  struct Fallback {
    const char* thousands;
    const char* decimal;
    Separators expected;
  };
  // The fallback for grouping depends on the decimal sign: "," normally, but "." when the decimal
  // is already ",". Otherwise 1234.5 would come out as "1,234,5".
  const Fallback cases[] = {
      // A "," decimal with no thousands separator groups with ".", never with ",".
      {"", ",", {".", ","}},
      {nullptr, ",", {".", ","}},
      {"", ".", {",", "."}},
      {"", "\xC2\xB7", {",", "\xC2\xB7"}},
      {"", "", {",", "."}},
      {nullptr, nullptr, {",", "."}},
      // What the locale gives is kept.
      {"~", ",", {"~", ","}},
      {"\xE2\x80\xAF", ",", {"\xE2\x80\xAF", ","}},
      {"~", "", {"~", "."}},
  };
  for (const auto& c : cases) {
    // A std::string cannot be built from a null pointer, so null is spelled out for the trace.
    SCOPED_TRACE(std::string(c.thousands ? c.thousands : "(null)") + " " +
                 (c.decimal ? c.decimal : "(null)"));
    const Separators completed = engine::SeparatorsOrFallbacks(c.thousands, c.decimal);
    EXPECT_EQ(completed.thousands, c.expected.thousands);
    EXPECT_EQ(completed.decimal, c.expected.decimal);
  }
}

}  // namespace
