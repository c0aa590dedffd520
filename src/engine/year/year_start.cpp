// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_start.h"

namespace engine {

// Turns one reading of the entries into twelve equal months: the talk time and the amount are each
// made into text once, then copied into every row. The reading's problem is looked at first,
// because it decides which of the two numbers may be used at all.
YearFile SameEveryMonth(const UsageReading& reading, const Separators& separators) {
  YearFile year;
  const Usage& usage = reading.usage;
  const bool talkRead = reading.problem != EntryProblem::TalkTime;
  const bool amountRead = !reading.problem;
  // Packets are the main window's first unit, not a choice, while no amount is given.
  const bool packetsUnchosen = usage.unit == DataUnit::Packets && amountRead && usage.amount == 0;
  // An amount that failed to read keeps its unit, packets included.
  year.unit = packetsUnchosen ? DataUnit::Megabytes : usage.unit;
  // 2 hours, 5 minutes and 0 seconds give 125.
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
