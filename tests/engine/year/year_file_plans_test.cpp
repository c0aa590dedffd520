// SPDX-License-Identifier: GPL-3.0-or-later
// The year with a plan file's plans after the six.
#include <gtest/gtest.h>

#include "engine/year/year_comparison.h"
#include "plans/sample_plans.h"

namespace {

using engine::YearComparison;

engine::Plan Mine(engine::Plan plan) {
  plan.mine = true;
  return plan;
}

// January: 30 minutes, 2 MB, where the capped plan's 6,425원 is the
// cheapest; February: 130 minutes, 3,000 MB, where the slowed plan's
// 24,750원 is (the capped plan pays 3,564원 of talk and its cap).
engine::YearInput TwoMonths(std::vector<engine::Plan> plans) {
  engine::YearInput input;
  input.cells[0] = {"30", "2"};
  input.cells[1] = {"130", "3000"};
  input.chosen = engine::PlanTable[0].rates;
  input.plans.file = sample::FileOf(std::move(plans));
  return input;
}

TEST(YearFilePlansTest, TheFilesPlansWinTheirMonthsAndTheSavingIsAgainstMine) {
  const YearComparison year =
      engine::CompareYear(TwoMonths({Mine(sample::Slowed()), sample::Capped()}));
  ASSERT_TRUE(year.problem.empty()) << year.problem;
  ASSERT_EQ(year.plans.size(), 8u);
  EXPECT_EQ(year.plans[6].cells,
            (std::array<std::string, 5>{"LTE 7GB+", "49,500.00원", "24,750.00원", "1개월", ""}));
  EXPECT_EQ(year.plans[7].cells, (std::array<std::string, 5>{"[알뜰폰] 알뜰 1GB", "36,214.00원",
                                                             "18,107.00원", "1개월", "최저"}));
  EXPECT_EQ(year.plans[0].cells[4], "선택");
  EXPECT_EQ(engine::CheapestIn(year, 0), "알뜰 1GB");
  EXPECT_EQ(engine::CheapestIn(year, 1), "LTE 7GB+");
  EXPECT_EQ(year.summary,
            "2개월 동안 가장 싼 요금제는 알뜰 1GB (36,214.00원)입니다. 내 요금제 LTE 7GB+보다 "
            "2개월 동안 13,286.00원 아낍니다.");
}

TEST(YearFilePlansTest, AChosenFilePlanIsMarkedAndSwitchedOffDiscountsStayOff) {
  engine::YearInput input = TwoMonths({sample::Slowed(), sample::Capped()});
  input.plans.chosenFilePlan = 0;
  input.plans.switchedOff = {{1, 1}};  // the capped plan's 결합: 1,000원 more a month
  const YearComparison year = engine::CompareYear(input);
  EXPECT_EQ(year.plans[0].cells[4], "");
  EXPECT_EQ(year.plans[6].cells[4], "선택");
  EXPECT_EQ(year.plans[7].cells[1], "38,214.00원");
  EXPECT_EQ(year.summary,
            "2개월 동안 가장 싼 요금제는 알뜰 1GB (38,214.00원)입니다. 지금 고른 LTE 7GB+보다 "
            "2개월 동안 11,286.00원 아낍니다.");
}

}  // namespace
