#pragma once
// Reading the usage from the main window's entries, without any warning.
#include <optional>

#include "engine/fee.h"
#include "engine/window_seams.h"

namespace engine {

// An entry that does not read as a number (or is too large for a double).
enum class EntryProblem { TalkTime, DataAmount };

struct UsageReading {
  // On a talk-time problem only the unit is read; on a data-amount problem
  // the talk time is read and the amount is zero.
  Usage usage;
  std::optional<EntryProblem> problem;  // the talk time is judged first
};

// Reads Edit1 to Edit4 and the unit buttons (neither packets nor KB: MB).
UsageReading ReadUsage(const MainWindowFields& fields, const Separators& separators);

}  // namespace engine
