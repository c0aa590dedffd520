/*
 * Parses the window's four entries and its unit buttons into one UsageReading, handing a bad entry
 * back in its problem field. Work runs from the unit to the talk time to the amount, and a failed
 * step returns what was stored before it.
 */
#include "engine/usage_reading.h"

namespace engine {
namespace {

DataUnit CheckedUnit(const MainWindowFields& fields) {
  if (fields.IsChecked(UnitButton::RadioButton1)) return DataUnit::Packets;
  if (fields.IsChecked(UnitButton::RadioButton2)) return DataUnit::Kilobytes;
  return DataUnit::Megabytes;
}

}  // namespace

UsageReading ReadUsage(const MainWindowFields& fields, const Separators& separators) {
  const auto read = [&](Entry entry) { return ReadNumber(fields.EntryText(entry), separators); };
  UsageReading reading;
  reading.usage.unit = CheckedUnit(fields);

  const auto hours = read(Entry::Edit1);
  const auto minutes = read(Entry::Edit2);
  const auto seconds = read(Entry::Edit3);
  // Tested together before any is stored: with hours 1 and unreadable minutes, the 1 is dropped
  // too.
  if (!hours || !minutes || !seconds) {
    reading.problem = EntryProblem::TalkTime;
    return reading;
  }
  reading.usage.hours = *hours;
  reading.usage.minutes = *minutes;
  reading.usage.seconds = *seconds;

  const auto amount = read(Entry::Edit4);
  if (!amount) {
    reading.problem = EntryProblem::DataAmount;
    return reading;
  }
  reading.usage.amount = *amount;
  return reading;
}

}  // namespace engine
