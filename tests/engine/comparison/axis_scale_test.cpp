// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/axis_scale.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

TEST(RoundFigureAtLeastTest, TakesTheNextOfOneTwoTwoAndAHalfAndFive) {
  const double cases[][2] = {{1, 1},       {1.2, 2},          {2, 2},       {2.1, 2.5},
                             {3, 5},       {6, 10},           {0.03, 0.05}, {12000, 20000},
                             {1e-5, 1e-5}, {2.4e299, 2.5e299}};
  for (const auto& [wanted, figure] : cases) {
    SCOPED_TRACE(wanted);
    EXPECT_DOUBLE_EQ(engine::RoundFigureAtLeast(wanted), figure);
  }
}

TEST(AxisCoveringTest, RoundStepsFromAtOrBelowLowToAtOrAboveHigh) {
  struct AxisCase {
    const char* name;
    double low, high;
    double step;
    std::vector<double> ticks;
    double start, end;
  };
  const AxisCase cases[] = {
      {"ten in fifths", 0, 10, 2, {0, 2, 4, 6, 8, 10}, 0, 10},
      {"a highest total", 0, 54240, 20000, {0, 20000, 40000, 60000}, 0, 60000},
      // 3 × 0.1 is a hair above 0.3, which must not add a tick.
      {"a hair past a tick", 0, 3 * 0.1, 0.1, {0, 0.1, 0.2, 0.3}, 0, 0.3},
      {"negative totals",
       -43000,
       22000,
       20000,
       {-60000, -40000, -20000, 0, 20000, 40000},
       -60000,
       40000},
      {"a negative amount", -10, 5, 5, {-10, -5, 0, 5}, -10, 5},
      {"nothing to cover", 0, 0, 0.2, {0, 0.2}, 0, 0.2},
      // 1 is a tiny part of a 2.5e12 step, yet the axis must still reach it.
      {"a side far smaller than the step",
       -1e13,
       1,
       2.5e12,
       {-1e13, -7.5e12, -5e12, -2.5e12, 0, 2.5e12},
       -1e13,
       2.5e12},
      // −2e308 and 2e308 are past the double range: no ticks there.
      {"the whole double range", -DBL_MAX, DBL_MAX, 1e308, {-1e308, 0, 1e308}, -DBL_MAX, DBL_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::AxisScale scale = engine::AxisCovering(c.low, c.high);
    EXPECT_DOUBLE_EQ(scale.step, c.step);
    ASSERT_EQ(scale.ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_DOUBLE_EQ(scale.ticks[i], c.ticks[i]);
    EXPECT_DOUBLE_EQ(scale.start, c.start);
    EXPECT_DOUBLE_EQ(scale.end, c.end);
  }
}

// Far from zero one step more can round back to the same double; the axis
// still ends.
TEST(AxisCoveringTest, ANarrowSpanFarFromZeroEnds) {
  const engine::AxisScale scale = engine::AxisCovering(1e20, 1e20);
  EXPECT_LE(scale.ticks.size(), 2u);
  EXPECT_LE(scale.start, 1e20);
  EXPECT_GE(scale.end, 1e20);
}

}  // namespace
