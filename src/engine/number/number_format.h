// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading typed numbers and rendering amounts through display patterns.
// Both take the separators of the user's locale explicitly, so neither
// depends on the process's C locale (which a toolkit may change at start-up).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One UTF-8 character each (possibly several bytes, e.g. U+202F). The decimal
// separator must not be empty.
struct Separators {
  std::string thousands = ",";
  std::string decimal = ".";
};

// Reads the whole of `text` as a number:
//   spaces* [+|-] digits* [decimal digits*] [(E|e) [+|-] digits*] spaces*
// where at least one digit or the decimal separator must stand before the
// exponent. Only the space is skipped (not tabs); a lone separator reads as
// zero; a trailing "E" without digits adds nothing. Thousands separators are
// not accepted. Returns nothing when the text does not fit that shape or the
// value is too large for a double; a value too small for a double reads as
// zero or a subnormal.
std::optional<double> ReadNumber(std::string_view text, const Separators& separators);

// Renders `value` through `pattern`:
//   "0"  a digit position that is always printed;
//   "#"  a digit position printed only when significant;
//   "."  the first one marks the decimal point (printed as the decimal
//        separator when fraction digits follow); later ones are ignored;
//   ","  anywhere: group the integer part by threes with the thousands separator;
//   anything else is copied where it stands.
// Excess integer digits are printed at the first integer position (or, when
// the pattern has none, just before the decimal point or at its end).
// Rounding: the double's exact value is taken to the nearest 18 significant
// digits (ties to even), then rounded at the pattern's last decimal place
// with halves away from zero. A negative value gets "-" at the very start
// unless it rounds to zero. When the integer part needs more than 18 digits
// the pattern is dropped: scientific form, 15 significant digits, trailing
// zeros removed, e.g. "-1.5E20". NaN and infinities render as "NAN", "INF"
// and "-INF".
std::string FormatNumber(std::string_view pattern, double value, const Separators& separators);

// The separators a locale gives, completed where it gives none (empty or
// null): the decimal separator falls back to "."; the thousands separator to
// ",", or to "." when the decimal separator is "," (never the same mark for
// both, or 15000 would read "15,000,00").
Separators SeparatorsOrFallbacks(const char* thousands, const char* decimal);

// The separators of the user's locale (LC_NUMERIC as the environment sets it),
// read without touching the process's locale; the fallbacks above where it
// gives none.
Separators LocaleSeparators();

}  // namespace engine
