/*
 * Checks the range of amounts a plan chart covers and the corner points of a plan's total line
 * within it. Both work in the unit of the usage, so free packets are converted to KB or MB first.
 */
#include "engine/plan_chart.h"

#include <gtest/gtest.h>

namespace {

using engine::ChartPoint;
using engine::DataUnit;
using engine::PlanTable;

// Rows of the table that are not plans are left out, as they have no rates to draw.
const std::vector<engine::TRatePlan> kPlans = [] {
  std::vector<engine::TRatePlan> plans;
  for (const engine::PlanRow& row : PlanTable) {
    if (row.IsPlan()) plans.push_back(row.rates);
  }
  return plans;
}();

TEST(ChartEndTest, ReachesTwiceTheAmountThePlansKinksAndPastTheLastCrossing) {
  struct EndCase {
    const char* name;
    double amount;
    double lastCrossing;  // 0: none
    DataUnit unit;
    double end;
  };
  // Ends round up to 1, 2, 2.5 or 5 times a power of ten. 80,000 packets are 40,000 KB, so that
  // chart ends at 50,000. The crossing near 178,333 grows by a quarter to about 222,917 and ends
  // at 250,000. Doubling 1.5e308 would overflow, hence the cap.
  const EndCase cases[] = {
      {"Data 프리미엄's 80,000 free packets", 0, 0, DataUnit::Packets, 100000},
      {"the same in KB", 0, 0, DataUnit::Kilobytes, 50000},
      {"the same in MB", 0, 0, DataUnit::Megabytes, 50},
      {"an amount below zero", -5, 0, DataUnit::Packets, 100000},
      {"twice the amount", 300000, 0, DataUnit::Packets, 1000000},
      {"twice the amount is round", 100000, 0, DataUnit::Packets, 200000},
      {"two and a half", 120000, 0, DataUnit::Packets, 250000},
      {"five", 150000, 0, DataUnit::Packets, 500000},
      {"a quarter past the last crossing", 1000, 535000.0 / 3, DataUnit::Packets, 250000},
      {"no further than 1e300", 1.5e308, 0, DataUnit::Packets, 1e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::Crossing> crossings;
    if (c.lastCrossing > 0) crossings.push_back({c.lastCrossing, {0}, {1}});
    EXPECT_EQ(engine::ChartEnd(c.amount, crossings, kPlans, c.unit), c.end);
  }
}

// Without free packets or an amount there is nothing to reach, and an end of 0 would leave the
// chart no width.
TEST(ChartEndTest, NeverZero) {
  const std::vector<engine::TRatePlan> noFreePackets = {{100, 1, 0, 0}};
  EXPECT_EQ(engine::ChartEnd(0, {}, noFreePackets, DataUnit::Packets), 1);
  EXPECT_EQ(engine::ChartEnd(0.3, {}, noFreePackets, DataUnit::Packets), 1);
}

TEST(TotalLineCornersTest, StartKinkAndEnd) {
  struct LineCase {
    const char* name;
    int row;
    engine::Usage usage;
    double end;
    std::vector<ChartPoint> corners;
  };
  // Row 1 stays at 15,000 up to its free packets, then adds 85,000 × 1.2 = 102,000. A kink at zero
  // or past the end adds no corner. A voice charge too large for a double gives no corners.
  const LineCase cases[] = {
      {"flat to the free packets", 1, {}, 100000, {{0, 15000}, {15000, 15000}, {100000, 117000}}},
      {"no free packets", 0, {}, 100000, {{0, 7500}, {100000, 157500}}},
      {"free packets past the end", 6, {}, 50000, {{0, 42000}, {50000, 42000}}},
      // 360 call units at 65원; 15,000 packets are 7.32421875 MB; at 50 MB
      // (102,400 − 15,000) × 1.2 is charged.
      {"an hour of talk in MB", 1, {1, 0, 0, 3, DataUnit::Megabytes}, 50,
       {{0, 38400}, {7.32421875, 38400}, {50, 143280}}},
      {"a voice charge that overflows", 0, {2e304, 0, 0, 0}, 100000, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto corners = engine::TotalLineCorners(PlanTable[c.row].rates, c.usage, c.end);
    ASSERT_EQ(corners.size(), c.corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // Amounts must match exactly, while totals may differ by rounding, since rates such as 1.2
      // have no exact binary form.
      EXPECT_EQ(corners[i].amount, c.corners[i].amount);
      EXPECT_DOUBLE_EQ(corners[i].total, c.corners[i].total);
    }
  }
}

}  // namespace
