// SPDX-License-Identifier: GPL-3.0-or-later
#include <langinfo.h>
#include <locale.h>

#include <string>
#include <utility>

#include "engine/number/number_format.h"

namespace engine {

Separators SeparatorsOrFallbacks(const char* thousands, const char* decimal) {
  // The null test must come first, since the second half reads through the pointer.
  const auto given = [](const char* mark) { return mark != nullptr && *mark != '\0'; };
  std::string decimalMark = given(decimal) ? decimal : ".";
  // Depends on the decimal mark already chosen above: with "," and no thousands mark given, the
  // thousands mark becomes ".", so 15000 can read "15.000,00".
  std::string thousandsMark = given(thousands) ? thousands : decimalMark == "," ? "." : ",";
  return {std::move(thousandsMark), std::move(decimalMark)};
}

Separators LocaleSeparators() {
  // A locale object of our own: the process-wide locale stays as it is.
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return SeparatorsOrFallbacks(nullptr, nullptr);
  const Separators separators =
      SeparatorsOrFallbacks(nl_langinfo_l(THOUSEP, user), nl_langinfo_l(RADIXCHAR, user));
  // Only after the marks are copied into strings, because nl_langinfo_l's pointers may belong to
  // `user`.
  freelocale(user);
  return separators;
}

}  // namespace engine
