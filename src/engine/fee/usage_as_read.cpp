// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/usage_as_read.h"

#include <cmath>

#include "engine/fee/unit_words.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// A warning's lines as one, for a page line.
std::string OneLine(std::string_view message) {
  std::string line(message);
  // Each line break becomes one space, so words on either side stay apart and the length does not
  // change.
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

UsageLines UsageAsRead(const UsageReading& reading, const Separators& separators) {
  // Returns before the usage is looked at: after a talk-time problem its numbers are unread zeros,
  // which would pass for a real entry.
  if (reading.problem == EntryProblem::TalkTime) return {OneLine(kTalkTimeWarning), ""};
  const Usage& usage = reading.usage;
  const auto number = [&](double value) {
    return FormatNumber(kWorkingNumberPattern, value, separators);
  };
  // Written before the data amount is judged, because the talk time was read even when the amount
  // was not.
  UsageLines lines{Filled(kEstimateTalkTime,
                          {number(usage.hours), number(usage.minutes), number(usage.seconds)}),
                   ""};
  if (reading.problem == EntryProblem::DataAmount) {
    lines.dataAmount = OneLine(kDataAmountWarning);
    return lines;
  }
  // Computed as the fee computes them, so the figure is the fee detail's.
  const double packets = usage.amount * PacketsPerUnit(usage.unit);
  // An amount in packets would only repeat itself, and an infinite product has no figure to show,
  // so both print the amount alone. For 3 MB, 3 × 2,048 gives 6,144 packets.
  lines.dataAmount = usage.unit == DataUnit::Packets || std::isinf(packets)
                         ? Filled(kEstimateDataAmount, {number(usage.amount), UnitWord(usage.unit)})
                         : Filled(kEstimateConvertedDataAmount,
                                  {number(usage.amount), UnitWord(usage.unit),
                                   FormatNumber(kPacketPattern, packets, separators)});
  return lines;
}

}  // namespace engine
