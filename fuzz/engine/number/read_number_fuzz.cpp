// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through ReadNumber, with both separator sets. A value read must
// be finite, come from a text of the reading grammar, and equal what glibc's
// strtod makes of the same number; a text of the grammar that is refused
// must be one too large for a double.
#include <locale.h>

#include <cerrno>
#include <cmath>

#include "engine/number/number_format.h"
#include "fuzz_check.h"

namespace {

const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));

// The grammar, spaces* [+-] (digits+ [point digits*] | point digits*)
// [(e|E) [+-] digits*] spaces*, written out as a small state machine.
bool InGrammar(std::string_view text, char point) {
  std::size_t i = 0;
  auto skip = [&](auto accept) {
    const std::size_t start = i;
    while (i < text.size() && accept(text[i])) ++i;
    return i - start;
  };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto take = [&](char c) { return i < text.size() && text[i] == c && (++i, true); };
  skip([](char c) { return c == ' '; });
  take('+') || take('-');
  const std::size_t integerDigits = skip(isDigit);
  const bool hasPoint = take(point);
  if (hasPoint) skip(isDigit);
  if (integerDigits == 0 && !hasPoint) return false;
  if (take('e') || take('E')) {
    take('+') || take('-');
    skip(isDigit);
  }
  skip([](char c) { return c == ' '; });
  return i == text.size();
}

// The same number written for strtod: point as ".", a digit before it, no
// bare exponent mark.
std::string ForStrtod(std::string_view text, char point) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c == point) {
      if (out.empty() || out == "+" || out == "-") out += '0';
      out += '.';
    } else if (c == 'e' || c == 'E') {
      const std::string_view rest = text.substr(i + 1);
      const auto digits = rest.find_first_of("0123456789");
      if (digits == std::string_view::npos) break;  // "1e", "1e-" add nothing
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const bool commaDecimal = input.Byte() & 1;
  const engine::Separators separators =
      commaDecimal ? engine::Separators{".", ","} : engine::Separators{",", "."};
  const std::string text(input.Rest());
  const auto read = engine::ReadNumber(text, separators);
  const bool inGrammar = InGrammar(text, commaDecimal ? ',' : '.');
  if (read) FUZZ_CHECK(std::isfinite(*read) && inGrammar, "'%s'", text.c_str());
  if (!inGrammar) return 0;

  const std::string canonical = ForStrtod(text, commaDecimal ? ',' : '.');
  errno = 0;
  const double reference = strtod_l(canonical.c_str(), nullptr, kCLocale);
  if (errno == ERANGE && std::isinf(reference)) {
    FUZZ_CHECK(!read, "'%s' read although it overflows", text.c_str());
  } else {
    FUZZ_CHECK(read && *read == reference && std::signbit(*read) == std::signbit(reference),
               "'%s' read as %.17g, strtod says %.17g", text.c_str(), read ? *read : NAN,
               reference);
  }
  return 0;
}
