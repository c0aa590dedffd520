// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/usage_reading.h"

#include <gtest/gtest.h>

#include "recording_window.h"

namespace {

using engine::DataUnit;
using engine::Entry;
using engine::EntryProblem;

// Checks how four typed entries and two unit buttons become a usage, and which problem is reported
// when an entry does not read. Each row fills a fresh RecordingWindow, Typed collects its entries
// and buttons, and ReadUsage turns them into numbers plus an optional problem. The window's log
// must stay empty, since reading alone may neither warn nor set a label.
struct ReadingCase {
  const char* name;
  const char *hours, *minutes, *seconds, *amount;
  bool packetsChecked, kilobytesChecked;
  engine::Usage expected;
  std::optional<EntryProblem> problem;
};

TEST(ReadUsageTest, ReadsTheEntriesAndJudgesTheTalkTimeFirst) {
  // A bad talk time zeroes all four numbers, even a readable data amount such as 5, whereas a bad
  // data amount zeroes only itself. The unit survives both. A lone point reads as 0, but an empty
  // entry is an error, and so are grouped digits such as 1,000.
  const ReadingCase cases[] = {
      {"packets", " 1 ", "2", "3.5", "1e3", true, false, {1, 2, 3.5, 1000, DataUnit::Packets}, {}},
      {"kilobytes", "0", "0", "0", "-2", false, true, {0, 0, 0, -2, DataUnit::Kilobytes}, {}},
      {"neither button: megabytes",
       "0",
       "0",
       "0",
       ".",
       false,
       false,
       {0, 0, 0, 0, DataUnit::Megabytes},
       {}},
      {"bad data amount: talk time kept",
       "1",
       "2",
       "3",
       "1 MB",
       true,
       false,
       {1, 2, 3, 0, DataUnit::Packets},
       EntryProblem::DataAmount},
      {"too large for a double",
       "1",
       "2",
       "3",
       "1e400",
       false,
       true,
       {1, 2, 3, 0, DataUnit::Kilobytes},
       EntryProblem::DataAmount},
      {"bad seconds",
       "1",
       "2",
       "",
       "5",
       true,
       false,
       {0, 0, 0, 0, DataUnit::Packets},
       EntryProblem::TalkTime},
      {"both bad: talk time first",
       "1,000",
       "2",
       "3",
       "x",
       false,
       false,
       {0, 0, 0, 0, DataUnit::Megabytes},
       EntryProblem::TalkTime},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Created anew for each row, so the log checked at the end holds this row's calls alone.
    RecordingWindow window;
    window.entries = {{Entry::Edit1, c.hours},
                      {Entry::Edit2, c.minutes},
                      {Entry::Edit3, c.seconds},
                      {Entry::Edit4, c.amount}};
    window.packetsChecked = c.packetsChecked;
    window.kilobytesChecked = c.kilobytesChecked;
    const engine::UsageReading reading =
        engine::ReadUsage(engine::Typed(window), window.separators);
    // Checked together with the numbers, because a zero in the usage can be a typed 0 or stand for
    // an entry that did not read.
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.usage.hours, c.expected.hours);
    EXPECT_EQ(reading.usage.minutes, c.expected.minutes);
    EXPECT_EQ(reading.usage.seconds, c.expected.seconds);
    EXPECT_EQ(reading.usage.amount, c.expected.amount);
    EXPECT_EQ(reading.usage.unit, c.expected.unit);
    EXPECT_TRUE(window.log.empty()) << "no warning and no label";
  }
}

}  // namespace
