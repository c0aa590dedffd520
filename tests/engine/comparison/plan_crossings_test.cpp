// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_crossings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::DataUnit;
using engine::Usage;

// The six plans in list order, and their names for the expectations.
const std::vector<engine::TRatePlan> kPlans = [] {
  std::vector<engine::TRatePlan> plans;
  for (const engine::PlanRow& row : engine::PlanTable) {
    if (row.IsPlan()) plans.push_back(row.rates);
  }
  return plans;
}();
const char* const kNames[] = {"슬림형",        "라이트",        "레귤러",
                              "라이트 플러스", "레귤러 플러스", "프리미엄"};

std::vector<std::string> Names(const std::vector<std::size_t>& positions) {
  std::vector<std::string> names;
  for (std::size_t position : positions) names.push_back(kNames[position]);
  return names;
}

struct Change {
  double amount;
  std::string before, after;
};

struct CrossingCase {
  const char* name;
  Usage usage;
  std::vector<Change> expected;
};

// Worked out by hand from the rates. At zero talk time in packets: 슬림형
// (7,500 + 1.5a) meets 라이트's 15,000 at 5,000; 라이트 (15,000 + 1.2(a − 15,000))
// meets 레귤러's 22,000 at 20,833⅓; 레귤러 (22,000 + 0.75(a − 30,000)) meets
// 프리미엄's 42,000 at 56,666⅔. A KB is two packets, an MB 2,048.
TEST(PlanCrossingsTest, MatchesTheAmountsWorkedOutByHand) {
  const CrossingCase cases[] = {
      {"no talk, packets",
       {0, 0, 0, 0, DataUnit::Packets},
       {{5000, "슬림형", "라이트"},
        {62500.0 / 3, "라이트", "레귤러"},
        {170000.0 / 3, "레귤러", "프리미엄"}}},
      {"no talk, KB",
       {0, 0, 0, 0, DataUnit::Kilobytes},
       {{2500, "슬림형", "라이트"},
        {31250.0 / 3, "라이트", "레귤러"},
        {85000.0 / 3, "레귤러", "프리미엄"}}},
      {"no talk, MB",
       {0, 0, 0, 0, DataUnit::Megabytes},
       {{5000.0 / 2048, "슬림형", "라이트"},
        {62500.0 / 3 / 2048, "라이트", "레귤러"},
        {170000.0 / 3 / 2048, "레귤러", "프리미엄"}}},
      // 360 call units: 라이트 플러스 22,200 flat to 2,000 then 1.2 a packet
      // meets 레귤러 플러스's 28,840 at 2,000 + 6,640 / 1.2; that, rising 0.75
      // from 15,000, meets 프리미엄's 48,480 at 15,000 + 19,640 / 0.75.
      {"an hour of talk",
       {1, 0, 0, 1e9, DataUnit::Packets},
       {{22600.0 / 3, "라이트 플러스", "레귤러 플러스"},
        {123560.0 / 3, "레귤러 플러스", "프리미엄"}}},
      // 36,000 units: 프리미엄 (690,000, 80,000 free, 0.45) is cheapest from
      // zero and rises least.
      {"a hundred hours of talk", {100, 0, 0, 0, DataUnit::Packets}, {}},
      // −1,000 units lower the data-centred plans most: 레귤러 (−43,000 to
      // 30,000 packets) meets 프리미엄 (24,000 to 80,000) only past both kinks,
      // where −43,000 + 0.75(a − 30,000) = 24,000 + 0.45(a − 80,000).
      {"talk time below zero",
       {0, 0, -10000, 0, DataUnit::Packets},
       {{5000, "슬림형", "라이트"},
        {62500.0 / 3, "라이트", "레귤러"},
        {535000.0 / 3, "레귤러", "프리미엄"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<engine::Crossing> crossings = engine::PlanCrossings(kPlans, c.usage);
    ASSERT_EQ(crossings.size(), c.expected.size());
    for (std::size_t i = 0; i < crossings.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(crossings[i].amount, c.expected[i].amount, c.expected[i].amount * 1e-12);
      EXPECT_EQ(Names(crossings[i].before), std::vector<std::string>{c.expected[i].before});
      EXPECT_EQ(Names(crossings[i].after), std::vector<std::string>{c.expected[i].after});
    }
  }
}

struct Range {
  double from, to;  // 0 for `to`: no end
  std::vector<std::string> cheapest;
};

// Worked out by hand from the rates. At 40 minutes (240 call units) the
// totals are, in packets a: 슬림형 23,100 + 1.5a; 라이트 30,600 to 15,000
// free; 레귤러 37,600 to 30,000 free; 라이트 플러스 19,800 to 2,000 free, then
// 1.2 a packet; 레귤러 플러스 26,560 to 15,000 free, then 0.75; 프리미엄 46,320
// to 80,000 free. 라이트 플러스 meets 레귤러 플러스's 26,560 at 2,000 + 6,760 /
// 1.2 = 22,900 / 3 (3.727 MB); that meets 레귤러's 37,600 at 15,000 + 11,040 /
// 0.75 = 29,720 (14.51 MB), and stays 210 above it past 30,000; 레귤러 meets
// 프리미엄's 46,320 at 30,000 + 8,720 / 0.75 = 124,880 / 3. With no talk the
// data-centred plans take over: 슬림형 meets 라이트's 15,000 at 5,000, and so on
// as in MatchesTheAmountsWorkedOutByHand.
TEST(CheapestRangesTest, MatchTheRangesWorkedOutByHand) {
  struct RangesCase {
    const char* name;
    Usage usage;
    std::vector<Range> expected;
  };
  const RangesCase cases[] = {
      {"40 minutes, packets",
       {0, 40, 0, 0, DataUnit::Packets},
       {{0, 22900.0 / 3, {"라이트 플러스"}},
        {22900.0 / 3, 29720, {"레귤러 플러스"}},
        {29720, 124880.0 / 3, {"레귤러"}},
        {124880.0 / 3, 0, {"프리미엄"}}}},
      {"40 minutes, KB",
       {0, 40, 0, 0, DataUnit::Kilobytes},
       {{0, 11450.0 / 3, {"라이트 플러스"}},
        {11450.0 / 3, 14860, {"레귤러 플러스"}},
        {14860, 62440.0 / 3, {"레귤러"}},
        {62440.0 / 3, 0, {"프리미엄"}}}},
      {"40 minutes, MB",
       {0, 40, 0, 0, DataUnit::Megabytes},
       {{0, 22900.0 / 3 / 2048, {"라이트 플러스"}},
        {22900.0 / 3 / 2048, 29720.0 / 2048, {"레귤러 플러스"}},
        {29720.0 / 2048, 124880.0 / 3 / 2048, {"레귤러"}},
        {124880.0 / 3 / 2048, 0, {"프리미엄"}}}},
      {"no talk, packets",
       {0, 0, 0, 0, DataUnit::Packets},
       {{0, 5000, {"슬림형"}},
        {5000, 62500.0 / 3, {"라이트"}},
        {62500.0 / 3, 170000.0 / 3, {"레귤러"}},
        {170000.0 / 3, 0, {"프리미엄"}}}},
      // 36,000 units: 프리미엄 is cheapest from zero and rises least.
      {"a hundred hours of talk", {100, 0, 0, 0, DataUnit::Packets}, {{0, 0, {"프리미엄"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<engine::CheapestRange> ranges = engine::CheapestRanges(kPlans, c.usage);
    ASSERT_EQ(ranges.size(), c.expected.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      SCOPED_TRACE(i);
      const Range& expected = c.expected[i];
      EXPECT_NEAR(ranges[i].from, expected.from, expected.from * 1e-12);
      if (expected.to == 0) {
        EXPECT_TRUE(std::isinf(ranges[i].to));
      } else {
        EXPECT_NEAR(ranges[i].to, expected.to, expected.to * 1e-12);
      }
      EXPECT_EQ(Names(ranges[i].plans), expected.cheapest);
    }
  }
}

// Two plans with the same line are named together over their range; with
// every talk charge overflowing there is no range.
TEST(CheapestRangesTest, TiesAndNoPlan) {
  const std::vector<engine::TRatePlan> plans = {{100, 1, 0, 0}, {150, 1, 0, 100}, {150, 1, 0, 100}};
  const auto ranges = engine::CheapestRanges(plans, {0, 0, 100, 0, DataUnit::Packets});
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].plans, (std::vector<std::size_t>{0}));
  EXPECT_DOUBLE_EQ(ranges[1].from, 50);
  EXPECT_EQ(ranges[1].plans, (std::vector<std::size_t>{1, 2}));
  EXPECT_TRUE(engine::CheapestRanges(kPlans, {1e305, 0, 0, 0, DataUnit::Packets}).empty());
}

// Plans with the same line are cheapest together; a plan whose talk charge
// overflows drops out.
TEST(PlanCrossingsTest, TiesAndOverflowedPlans) {
  const std::vector<engine::TRatePlan> plans = {{100, 1, 0, 0},
                                                {150, 1, 0, 100},
                                                {150, 1, 0, 100},
                                                {10, 0.5, 1e308, 0}};  // 10 units at 1e308 overflow
  const auto crossings = engine::PlanCrossings(plans, {0, 0, 100, 0, DataUnit::Packets});
  ASSERT_EQ(crossings.size(), 1u);
  EXPECT_DOUBLE_EQ(crossings[0].amount, 50);
  EXPECT_EQ(crossings[0].before, (std::vector<std::size_t>{0}));
  EXPECT_EQ(crossings[0].after, (std::vector<std::size_t>{1, 2}));
}

// 1.2a, 200 + 0.8a and a flat 600 all meet at 500; in doubles the three
// meeting amounts differ in the last bits, which must not show as a plan
// cheapest for a sliver between them.
TEST(PlanCrossingsTest, ThreePlansMeetingAtOneAmountChangeOnce) {
  const std::vector<engine::TRatePlan> plans = {{0, 1.2, 0, 0}, {200, 0.8, 0, 0}, {600, 0, 0, 0}};
  const auto crossings = engine::PlanCrossings(plans, {});
  ASSERT_EQ(crossings.size(), 1u);
  EXPECT_NEAR(crossings[0].amount, 500, 1e-9);
  EXPECT_EQ(crossings[0].before, (std::vector<std::size_t>{0}));
  EXPECT_EQ(crossings[0].after, (std::vector<std::size_t>{2}));
}

}  // namespace
