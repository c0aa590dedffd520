// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/usage_reading.h"

namespace engine {
namespace {

// Turns the main window's fields into a Usage in two stages. Typed copies the texts and the
// checked unit, then ReadUsage parses that copy without going back to the window. Both index the
// entries by the Entry value, so a text is read from the slot it was stored in.
DataUnit CheckedUnit(const MainWindowFields& fields) {
  if (fields.IsChecked(UnitButton::RadioButton1)) return DataUnit::Packets;
  if (fields.IsChecked(UnitButton::RadioButton2)) return DataUnit::Kilobytes;
  return DataUnit::Megabytes;
}

}  // namespace

TypedUsage Typed(const MainWindowFields& fields) {
  TypedUsage typed{.entries = {}, .unit = CheckedUnit(fields)};
  for (Entry entry : {Entry::Edit1, Entry::Edit2, Entry::Edit3, Entry::Edit4}) {
    typed.entries[static_cast<std::size_t>(entry)] = fields.EntryText(entry);
  }
  return typed;
}

UsageReading ReadUsage(const TypedUsage& typed, const Separators& separators) {
  const auto read = [&](Entry entry) {
    return ReadNumber(typed.entries[static_cast<std::size_t>(entry)], separators);
  };
  UsageReading reading;
  reading.usage.unit = typed.unit;

  const auto hours = read(Entry::Edit1);
  const auto minutes = read(Entry::Edit2);
  const auto seconds = read(Entry::Edit3);
  // One unreadable entry rejects the whole talk time: hours, minutes and seconds all stay zero,
  // and the data amount is not parsed.
  if (!hours || !minutes || !seconds) {
    reading.problem = EntryProblem::TalkTime;
    return reading;
  }
  reading.usage.hours = *hours;
  reading.usage.minutes = *minutes;
  reading.usage.seconds = *seconds;

  const auto amount = read(Entry::Edit4);
  // The talk time is already stored at this point and is kept; only the amount stays zero.
  if (!amount) {
    reading.problem = EntryProblem::DataAmount;
    return reading;
  }
  reading.usage.amount = *amount;
  return reading;
}

EntriesRead ReadEntries(const TypedUsage& typed, const TRatePlan& chosen,
                        const Separators& separators) {
  // A failed reading is passed on with its problem set, so whoever receives the result must check
  // that before using the numbers.
  return {ReadUsage(typed, separators), chosen, separators};
}

}  // namespace engine
