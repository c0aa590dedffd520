// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_chart.h"

#include <gtest/gtest.h>

namespace {

using engine::ChartPoint;
using engine::DataUnit;
using engine::PlanTable;

const std::vector<engine::TRatePlan> kPlans = [] {
  std::vector<engine::TRatePlan> plans;
  for (const engine::PlanRow& row : PlanTable) {
    if (row.IsPlan()) plans.push_back(row.rates);
  }
  return plans;
}();

// At 40 minutes (240 call units) the cheapest changes at 22,900 / 3 packets
// (라이트 플러스 to 레귤러 플러스), 29,720 (to 레귤러) and 124,880 / 3 (to
// 프리미엄); worked out in plan_crossings_test. With no talk the first change is
// at 5,000 packets, 2.44 MB. The axis ends at the round figure at or past the
// larger of twice the amount and 1.25 times the next change, never at a
// plan's free packets (프리미엄's 80,000 would make 100,000 packets, 50 MB).
TEST(AmountAxisTest, EndsPastTwiceTheAmountAndTheNextChange) {
  struct AxisCase {
    const char* name;
    double minutes, amount;
    DataUnit unit;
    double start, end;
  };
  const AxisCase cases[] = {
      {"40 minutes, 3 MB: twice the amount", 40, 3, DataUnit::Megabytes, 0, 10},
      // 1.25 × 3.727 MB is 4.66 MB.
      {"40 minutes, nothing used: past the first change", 40, 0, DataUnit::Megabytes, 0, 5},
      // 1.25 × 14.51 MB is 18.14 MB, twice 10 is 20.
      {"40 minutes, 10 MB", 40, 10, DataUnit::Megabytes, 0, 20},
      {"40 minutes, 12 MB: two and a half", 40, 12, DataUnit::Megabytes, 0, 25},
      // With no talk 레귤러 takes over at 62,500 / 3 packets, 10.17 MB; 1.25
      // times that is past twice 5 MB.
      {"no talk, 5 MB: the next change past twice the amount", 0, 5, DataUnit::Megabytes, 0, 20},
      {"40 minutes, 25 MB: no change above", 40, 25, DataUnit::Megabytes, 0, 50},
      // 6,144 packets: twice is 12,288, past 1.25 × 7,633.33.
      {"40 minutes, 3 MB in packets", 40, 6144, DataUnit::Packets, 0, 20000},
      {"40 minutes, 3 MB in KB", 40, 3072, DataUnit::Kilobytes, 0, 10000},
      {"no talk, nothing used, MB", 0, 0, DataUnit::Megabytes, 0, 5},
      // Twice −1 MB is −2; the first change above it is 3.727 MB.
      {"a negative amount", 40, -1, DataUnit::Megabytes, -2, 6},
      {"no further than 1e300", 0, 1.5e308, DataUnit::Packets, 0, 1e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Usage usage{0, c.minutes, 0, c.amount, c.unit};
    const engine::AxisScale axis =
        engine::AmountAxis(c.amount, engine::PlanCrossings(kPlans, usage));
    EXPECT_EQ(axis.start, c.start);
    EXPECT_DOUBLE_EQ(axis.end, c.end);
    EXPECT_EQ(axis.ticks.front(), axis.start);
  }
}

TEST(AmountAxisTest, ReachesOneWithoutAmountOrChange) {
  EXPECT_EQ(engine::AmountAxis(0, {}).end, 1);
  EXPECT_EQ(engine::AmountAxis(0.3, {}).end, 1);
}

TEST(TotalLineCornersTest, StartKinkAndEnd) {
  struct LineCase {
    const char* name;
    int row;
    engine::Usage usage;
    double start, end;
    std::vector<ChartPoint> corners;
  };
  const LineCase cases[] = {
      {"flat to the free packets",
       1,
       {},
       0,
       100000,
       {{0, 15000}, {15000, 15000}, {100000, 117000}}},
      {"no free packets", 0, {}, 0, 100000, {{0, 7500}, {100000, 157500}}},
      {"free packets past the end", 6, {}, 0, 50000, {{0, 42000}, {50000, 42000}}},
      // Below zero no packet is charged: flat to the kink at 0.
      {"from below zero", 0, {}, -2000, 10000, {{-2000, 7500}, {0, 7500}, {10000, 22500}}},
      // 360 call units at 65원; 15,000 packets are 7.32421875 MB; at 50 MB
      // (102,400 − 15,000) × 1.2 is charged.
      {"an hour of talk in MB",
       1,
       {1, 0, 0, 3, DataUnit::Megabytes},
       0,
       50,
       {{0, 38400}, {7.32421875, 38400}, {50, 143280}}},
      {"a voice charge that overflows", 0, {2e304, 0, 0, 0}, 0, 100000, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto corners = engine::TotalLineCorners(PlanTable[c.row].rates, c.usage, c.start, c.end);
    ASSERT_EQ(corners.size(), c.corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
      EXPECT_EQ(corners[i].amount, c.corners[i].amount);
      EXPECT_DOUBLE_EQ(corners[i].total, c.corners[i].total);
    }
  }
}

}  // namespace
