#include <langinfo.h>
#include <locale.h>

#include "engine/number_format.h"

namespace engine {

Separators LocaleSeparators() {
  Separators separators;
  // A locale object of our own: the process-wide locale stays as it is.
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return separators;
  const char* thousands = nl_langinfo_l(THOUSEP, user);
  const char* decimal = nl_langinfo_l(RADIXCHAR, user);
  if (thousands != nullptr && *thousands != '\0') separators.thousands = thousands;
  if (decimal != nullptr && *decimal != '\0') separators.decimal = decimal;
  freelocale(user);
  return separators;
}

}  // namespace engine
