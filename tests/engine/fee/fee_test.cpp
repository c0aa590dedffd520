// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/fee.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/fee/usage_reading.h"
#include "recording_window.h"

namespace {

using engine::DataUnit;
using engine::Fee;
using engine::FeeFor;
using engine::FeeStep;
using engine::PlanTable;
using engine::Usage;

// The figures behind the fee detail cases of the calculate tests, as the
// main window shows them (data 0 and not charged where it shows "0원").
TEST(FeeForTest, GivesTheFiguresTheFeeDetailShows) {
  // A call unit is ten seconds, and dosu is ten times units, so it equals the talk time in
  // seconds.
  struct Figures {
    double basic, units, dosu, voice, packets;
    bool dataCharged;
    double data, total;
  };
  struct FeeCase {
    const char* name;
    // An index into PlanTable itself, which also has a row that is no plan, so 5 and 6 are the
    // fifth and sixth plans, 레귤러 플러스 and 프리미엄.
    int row;
    Usage usage;
    Figures expected;
  };
  // Nothing is rounded: 25 seconds are 2.5 units and cost 162.5. Data is charged from above the
  // allowance, so exactly 15,000 packets cost nothing. Negative talk time lowers the total: −360
  // units × 65 = −23,400, which takes 15,000 to −8,400.
  const FeeCase cases[] = {
      {"half an hour, 5,000 packets over",
       1,
       {0, 30, 0, 20000, DataUnit::Packets},
       {15000, 180, 1800, 11700, 20000, true, 6000, 32700}},
      {"no free packets, 1 KB",
       0,
       {0, 0, 5, 1, DataUnit::Kilobytes},
       {7500, 0.5, 5, 32.5, 2, true, 3, 7535.5}},
      {"2 MB under the allowance",
       6,
       {0, 1, 0, 2, DataUnit::Megabytes},
       {42000, 6, 60, 108, 4096, false, 0, 42108}},
      {"exactly the free packets",
       1,
       {0, 0, 0, 15000, DataUnit::Packets},
       {15000, 0, 0, 0, 15000, false, 0, 15000}},
      {"fractional packets",
       0,
       {0, 0, 0, 0.3, DataUnit::Megabytes},
       {7500, 0, 0, 0, 614.4, true, 921.6, 8421.6}},
      {"partial call units",
       0,
       {0, 0, 25, 0, DataUnit::Packets},
       {7500, 2.5, 25, 162.5, 0, false, 0, 7662.5}},
      {"negative entries",
       1,
       {-1, 0, 0, -5, DataUnit::Packets},
       {15000, -360, -3600, -23400, -5, false, 0, -8400}},
      {"all three time fields",
       5,
       {1, 2, 3, 16000, DataUnit::Packets},
       {22000, 372.3, 3723, 7073.7, 16000, true, 750, 29823.7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Fee fee = FeeFor(PlanTable[c.row].rates, c.usage);
    EXPECT_FALSE(fee.overflow);
    EXPECT_DOUBLE_EQ(fee.basic, c.expected.basic);
    EXPECT_DOUBLE_EQ(fee.units, c.expected.units);
    EXPECT_DOUBLE_EQ(fee.dosu, c.expected.dosu);
    EXPECT_DOUBLE_EQ(fee.voice, c.expected.voice);
    EXPECT_DOUBLE_EQ(fee.packets, c.expected.packets);
    // Tells data within the allowance apart from a charge, since data is 0 there.
    EXPECT_EQ(fee.dataCharged, c.expected.dataCharged);
    EXPECT_DOUBLE_EQ(fee.data, c.expected.data);
    EXPECT_DOUBLE_EQ(fee.total, c.expected.total);
  }
}

// The step that overflowed is named; the figures of earlier steps are kept,
// its own and every later one stay zero.
TEST(FeeForTest, StopsAtTheStepThatOverflowed) {
  struct OverflowCase {
    const char* name;
    engine::TRatePlan plan;
    Usage usage;
    FeeStep step;
    double dosu, voice, packets;  // kept from the steps before
  };
  const engine::TRatePlan lite = PlanTable[1].rates;
  // Overflow in dosu counts as CallUnits: 4.9e304 hours and 2.9e306 minutes make about 3.5e307
  // units, which fit, but ten times that doesn't. Overflow in the total counts as DataCharge:
  // DBL_MAX packets at 1 each fit until 1e306 of talk is added. In the megabytes and kilobytes
  // cases one minute of talk gives the earlier steps figures to keep, 60 and 6 × 65 = 390.
  const OverflowCase cases[] = {
      {"hours", lite, {1e308, 0, 0, 0}, FeeStep::CallUnits, 0, 0, 0},
      {"minutes", lite, {0, 1e308, 0, 0}, FeeStep::CallUnits, 0, 0, 0},
      {"sum of the terms times ten", lite, {4.9e304, 2.9e306, 0, 0}, FeeStep::CallUnits, 0, 0, 0},
      {"terms overflowing both ways", lite, {1e305, -1e308, 0, 0}, FeeStep::CallUnits, 0, 0, 0},
      {"voice charge", lite, {4e304, 0, 0, 0}, FeeStep::VoiceCharge, 1.44e308, 0, 0},
      {"basic plus voice", {1.7e308, 1, 1e307, 0}, {0, 0, 10, 0}, FeeStep::VoiceCharge, 10, 0, 0},
      {"megabytes", lite, {0, 1, 0, 1e308, DataUnit::Megabytes}, FeeStep::Packets, 60, 390, 0},
      {"kilobytes", lite, {0, 1, 0, 1.7e308, DataUnit::Kilobytes}, FeeStep::Packets, 60, 390, 0},
      {"data charge", {1, 10, 0, 0}, {0, 1, 0, 1e308}, FeeStep::DataCharge, 60, 0, 1e308},
      {"total", {1, 1, 1e306, 0}, {0, 0, 10, DBL_MAX}, FeeStep::DataCharge, 10, 1e306, DBL_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Fee fee = FeeFor(c.plan, c.usage);
    EXPECT_EQ(fee.overflow, c.step);
    // The basic fee comes straight from the plan, so it is there whichever step overflows, and is
    // compared exactly.
    EXPECT_EQ(fee.basic, c.plan.basicfee);
    EXPECT_DOUBLE_EQ(fee.dosu, c.dosu);
    EXPECT_DOUBLE_EQ(fee.voice, c.voice);
    EXPECT_DOUBLE_EQ(fee.packets, c.packets);
    // Holds even when the data charge is the step that overflowed: 1e308 packets at 10 each leave
    // packets filled, but dataCharged false and data 0.
    EXPECT_FALSE(fee.dataCharged);
    EXPECT_EQ(fee.data, 0);
    EXPECT_EQ(fee.total, 0);
  }
}

}  // namespace
