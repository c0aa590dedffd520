// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_start.h"

#include <gtest/gtest.h>

namespace {

using engine::DataUnit;
using engine::EntryProblem;
using engine::Separators;

// Every month alike: the talk time in minutes, the amount in its unit, or
// empty where the entry did not read.
TEST(YearStartTest, EveryMonthHoldsTheEntriesAsRead) {
  // The reading holds hours, minutes, seconds, the amount and its unit, then the entry that
  // failed, if one did.
  struct StartCase {
    const char* name;
    engine::UsageReading reading;
    Separators separators;
    engine::MonthCells month;
    DataUnit unit;
  };
  // One hour, 2 minutes and 3 seconds are 60 + 2 + 0.05 = 62.05 minutes. An amount of 0 packets
  // that did read switches the unit to MB, but the 0 left by an amount that did not read keeps
  // packets and gives an empty cell. A failed talk time leaves both cells empty.
  const StartCase cases[] = {
      {"minutes",
       {{0, 30, 0, 20000, DataUnit::Packets}, {}},
       {},
       {"30", "20000"},
       DataUnit::Packets},
      {"hours and seconds",
       {{1, 2, 3, 1.5, DataUnit::Megabytes}, {}},
       {},
       {"62.05", "1.5"},
       DataUnit::Megabytes},
      {"a comma before decimals",
       {{0, 0, 30, 2.25, DataUnit::Kilobytes}, {}},
       {".", ","},
       {"0,5", "2,25"},
       DataUnit::Kilobytes},
      {"no packets: MB, as bills give",
       {{0, 10, 0, 0, DataUnit::Packets}, {}},
       {},
       {"10", "0"},
       DataUnit::Megabytes},
      {"no KB stays KB",
       {{0, 10, 0, 0, DataUnit::Kilobytes}, {}},
       {},
       {"10", "0"},
       DataUnit::Kilobytes},
      {"an amount that does not read",
       {{0, 40, 0, 0, DataUnit::Packets}, EntryProblem::DataAmount},
       {},
       {"40", ""},
       DataUnit::Packets},
      {"a talk time that does not read",
       {{0, 0, 0, 0, DataUnit::Megabytes}, EntryProblem::TalkTime},
       {},
       {"", ""},
       DataUnit::Megabytes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::YearFile year = engine::SameEveryMonth(c.reading, c.separators);
    EXPECT_EQ(year.unit, c.unit);
    // The same two cells are expected in every month, not just the first.
    for (const engine::MonthCells& month : year.cells) EXPECT_EQ(month, c.month);
  }
}

}  // namespace
