// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/chart_marks.h"

#include <gtest/gtest.h>

#include "recording_window.h"

namespace {

using engine::DataUnit;
using engine::Vat;

// 40 minutes and 3 MB: 라이트 플러스 gives way to 레귤러 플러스 at 3.73 MB,
// where both come to 26,560원.
engine::PlanComparison FortyMinutesThreeMegabytes(Vat vat) {
  RecordingWindow window;
  window.Enter("0", "40", "0", "3", DataUnit::Megabytes);
  // The empty rate plan means no plan is chosen, which leaves the totals and marks as they are.
  // The crossing total is 22,000 + 240 call units × 19 = 26,560, the flat part of 레귤러 플러스 before
  // its 15,000 free packets run out.
  return engine::ComparePlans(engine::ReadEntries(engine::Typed(window), {}, window.separators),
                              vat);
}

// The marks and tips say the totals the comparison shows: with VAT, its own.
TEST(ChartMarksTest, TotalsAreTheComparisonsWithOrWithoutVat) {
  const struct {
    Vat vat;
    double total;
    const char* crossingTotal;
    const char* regularAtSix;
  } cases[] = {
      {Vat::Excluded, 26560, "26,560.00원", "Data 레귤러\n6 MB: 37,600.00원"},
      {Vat::Included, 26560 * 1.1, "29,216.00원", "Data 레귤러\n6 MB: 41,360.00원"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crossingTotal);
    const engine::PlanComparison comparison = FortyMinutesThreeMegabytes(c.vat);
    const engine::Separators separators;
    const std::vector<engine::CrossingMark> marks = engine::CrossingMarks(comparison, separators);
    // The cheapest plan changes again at 14.51 and 20.33 MB, but for 3 MB the amount axis ends at
    // 10 MB, so one mark is expected.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].label, "3.73 MB");
    EXPECT_DOUBLE_EQ(marks[0].total, c.total);
    EXPECT_EQ(marks[0].tip,
              std::string("3.73 MB부터 가장 싼 요금제: Data 레귤러 플러스 (그 전: Data "
                          "라이트 플러스)\n총 사용료: ") +
                  c.crossingTotal);
    // Position 2 is Data 레귤러: 6 MB is 12,288 packets, inside its 30,000 free ones, so the total is
    // 22,000 + 240 × 65 = 37,600, or 41,360 with VAT.
    EXPECT_EQ(engine::LineTip(comparison, 2, 6, separators), c.regularAtSix);
  }
}

TEST(ChartMarksTest, NoMarksForAComparisonWithAProblem) {
  RecordingWindow window;
  // The amount is not a number, so the comparison has no crossings to mark.
  window.Enter("0", "40", "0", "x");
  const engine::PlanComparison comparison =
      engine::ComparePlans(engine::ReadEntries(engine::Typed(window), {}, window.separators));
  EXPECT_TRUE(engine::CrossingMarks(comparison, window.separators).empty());
}

}  // namespace
