// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/shown_sum.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks whether amounts still add up once each is rounded to the form in which it is shown, which
// can differ from whether the exact values do.
TEST(ShownAmountsAddUpTest, ComparesTheAmountsAsShown) {
  struct SumCase {
    const char* name;
    std::vector<double> parts;
    double sum;
    bool addsUp;
  };
  // Two parts of 0.004 each show 0.00, yet their sum 0.008 shows 0.01, so the exact sum does not
  // add up as shown.
  const SumCase cases[] = {
      {"worked example", {15000, 11700, 6000}, 32700, true},
      {"halves each rounded up", {7500, 0.0065, 0.006}, 7500.0125, false},
      {"a negative part", {15000, -23400, 0}, -8400, true},
      {"parts rounded down, their sum up", {0.004, 0.004}, 0.008, false},
      {"parts and sum rounded down", {1.001, 2.002}, 3.003, true},
      {"a carry past the sum's digits", {0.05, 0.05}, 0, false},
      {"scientific forms", {1e20, 0}, 1e20, true},
      {"a part lost in the 15 digits", {1e20, 15000}, 1e20 + 15000, false},
      {"negative sum of scientific forms", {-3e300, 1e300}, -2e300, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::ShownAmountsAddUp(c.parts, c.sum), c.addsUp);
  }
}

}  // namespace
