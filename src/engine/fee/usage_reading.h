// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the usage from the main window's entries, without any warning.
#include <array>
#include <optional>
#include <string>

#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/window_seams.h"

namespace engine {

// An entry that does not read as a number (or is too large for a double).
enum class EntryProblem { TalkTime, DataAmount };

struct UsageReading {
  // On a talk-time problem only the unit is read; on a data-amount problem
  // the talk time is read and the amount is zero.
  Usage usage;
  std::optional<EntryProblem> problem;  // the talk time is judged first
};

// The usage as the main window holds it: the texts of Edit1 to Edit4 (hours,
// minutes, seconds, data amount) and the unit checked.
struct TypedUsage {
  std::array<std::string, 4> entries;
  DataUnit unit = DataUnit::Packets;
};

// What the main window's fields hold (neither packets nor KB checked: MB).
TypedUsage Typed(const MainWindowFields& fields);

UsageReading ReadUsage(const TypedUsage& typed, const Separators& separators);

// What the main window holds, read once on each change and handed to whoever
// follows it: the usage read from its entries, the plan in force and the
// user's separators.
struct EntriesRead {
  UsageReading usage;
  TRatePlan chosen;  // matched to its list row by its rates; all zero: no plan
  Separators separators;
};

EntriesRead ReadEntries(const TypedUsage& typed, const TRatePlan& chosen,
                        const Separators& separators);

}  // namespace engine
