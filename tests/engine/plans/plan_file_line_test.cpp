// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_file_line.h"

#include <gtest/gtest.h>

namespace {

using engine::Date;

// Checks the line shown for a plan file and the rule behind its warning. PlanFileLine joins the
// title, the date and, where they apply, the source and a note that rates may have changed;
// RatesMayHaveChanged compares the file's date with today.
TEST(PlanFileLineTest, NamesTheTitleTheDateAndTheSource) {
  engine::PlanFile file;
  file.title = "알뜰폰 요금제 예시";
  file.asOf = {2026, 12, 1};
  file.source = "통신사 누리집";
  EXPECT_EQ(engine::PlanFileLine(file, {2027, 1, 4}),
            "알뜰폰 요금제 예시 · 2026년 12월 1일 기준 · 출처: 통신사 누리집");
  // An empty source drops its part, label included, and a date 13 months on brings in the warning.
  file.source.clear();
  EXPECT_EQ(engine::PlanFileLine(file, {2028, 1, 4}),
            "알뜰폰 요금제 예시 · 2026년 12월 1일 기준 · 요금이 바뀌었을 수 있습니다");
}

TEST(PlanFileLineTest, RatesMayHaveChangedMoreThanTwelveMonthsOn) {
  struct Case {
    Date asOf, today;
    bool old;
  };
  const Case cases[] = {
      {{2026, 12, 1}, {2027, 12, 1}, false},  // twelve months to the day
      {{2026, 12, 1}, {2027, 12, 2}, true},  {{2026, 12, 1}, {2027, 11, 30}, false},
      {{2027, 2, 28}, {2028, 2, 29}, true},  // a year before 29 February is past the 28th
      {{2027, 3, 1}, {2028, 2, 29}, false},  {{2030, 1, 1}, {2027, 1, 1}, false},  // dated ahead
  };
  // Twelve months to the day is not yet old; one day more is.
  for (const Case& c : cases) {
    EXPECT_EQ(engine::RatesMayHaveChanged(c.asOf, c.today), c.old)
        << c.asOf.year << "-" << c.asOf.month << "-" << c.asOf.day << " on " << c.today.year << "-"
        << c.today.month << "-" << c.today.day;
  }
}

}  // namespace
