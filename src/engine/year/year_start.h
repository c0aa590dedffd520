// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year the window starts from: the main window's usage in every month,
// so that the year's first answer is the comparison's one, twelve times.
#include "engine/fee/usage_reading.h"
#include "engine/year/year_csv.h"

namespace engine {

// Every month holds the talk time in minutes (hours × 60 + minutes +
// seconds / 60) and the data amount in its unit, each in the fewest digits
// that read back as the same double (PlainNumber) in `separators`. An entry
// that does not read leaves its cells empty; on a talk-time problem the
// amount was never read, so both are. An amount of 0 packets starts the
// year in MB instead, as bills give it.
YearFile SameEveryMonth(const UsageReading& reading, const Separators& separators);

}  // namespace engine
