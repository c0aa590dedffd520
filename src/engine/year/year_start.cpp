// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_start.h"

namespace engine {

YearFile SameEveryMonth(const UsageReading& reading, const Separators& separators) {
  YearFile year;
  year.unit = reading.usage.unit;
  const Usage& usage = reading.usage;
  const bool talkRead = reading.problem != EntryProblem::TalkTime;
  const bool amountRead = !reading.problem;
  const std::string minutes =
      talkRead
          ? PlainNumber(usage.hours * 60 + usage.minutes + usage.seconds / 60, separators.decimal)
          : std::string();
  const std::string amount =
      amountRead ? PlainNumber(usage.amount, separators.decimal) : std::string();
  for (MonthCells& month : year.cells) {
    month[static_cast<std::size_t>(YearColumn::Talk)] = minutes;
    month[static_cast<std::size_t>(YearColumn::Data)] = amount;
  }
  return year;
}

}  // namespace engine
