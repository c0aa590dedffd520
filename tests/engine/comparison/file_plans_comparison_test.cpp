// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison with a plan file's plans after the six.
#include <gtest/gtest.h>

#include "engine/comparison/chart_marks.h"
#include "engine/comparison/comparison_copy.h"
#include "engine/comparison/plan_comparison.h"
#include "engine/comparison/plan_working.h"
#include "plans/sample_plans.h"
#include "recording_window.h"

namespace {

using engine::DataUnit;
using engine::PlanChoices;
using engine::PlanComparison;

using Cells = std::array<std::string, 6>;

// 15,000원 with 1,500 MB, then 10원 a MB without a cap.
engine::Plan LargeQuota() {
  // No talk terms are set, so the tests use this plan with talk 0. Its total is 15,000원 up to
  // 1,500 MB and, for example, 15,000 + 1,122.5 × 10 = 26,225원 at 2,622.5 MB. The name and the
  // list text are the same, so its first cell has no group in brackets.
  engine::Plan plan;
  plan.name = plan.listText = "큰 데이터";
  plan.terms.monthlyFee = 15000;
  plan.terms.data = engine::DataTerms{.included = 1500,
                                      .quotaUnit = engine::QuotaUnit::Megabytes,
                                      .price = 10,
                                      .pricePerMegabyte = true};
  return plan;
}

// Compare types the usage into the window and compares it with the choices given. The tests build
// those choices with Choices and Mine, and change them between calls to see what moves.
class FilePlansComparisonTest : public ::testing::Test {
 protected:
  // The amount is in megabytes and the talk in minutes. Unless a test says otherwise Data 슬림형 is
  // the chosen plan, which is why it appears in the summaries as the plan to save against.
  PlanComparison Compare(std::string minutes, std::string amount, const PlanChoices& choices,
                         engine::Vat vat = engine::Vat::Excluded,
                         engine::TRatePlan chosen = engine::PlanTable[0].rates) {
    window.Enter("0", minutes, "0", amount, DataUnit::Megabytes);
    return engine::ComparePlans(
        engine::ReadEntries(engine::Typed(window), chosen, window.separators), choices, vat);
  }
  // Starts with every discount on and no plan of the file chosen; a test sets switchedOff or
  // chosenFilePlan on the result.
  static PlanChoices Choices(std::vector<engine::Plan> plans) {
    return {.file = sample::FileOf(std::move(plans)), .switchedOff = {}, .chosenFilePlan = {}};
  }
  // Works on its own copy, so the sample passed in stays unmarked and can be used again without
  // the mark.
  static engine::Plan Mine(engine::Plan plan) {
    plan.mine = true;
    return plan;
  }

  RecordingWindow window;
};

// 130 minutes and 3,000 MB: past the capped plan's minutes, quota and cap.
TEST_F(FilePlansComparisonTest, TheFilesPlansFollowTheSixInTheFilesOrder) {
  // The file order, slowed, capped, per megabyte, puts them at positions 6, 7 and 8. The checks
  // below rely on these positions.
  const PlanComparison comparison =
      Compare("130", "3000", Choices({sample::Slowed(), sample::Capped(), sample::PerMegabyte()}));
  ASSERT_EQ(comparison.plans.size(), 9u);
  EXPECT_EQ(comparison.plans[0].cells[0], "[데이터 중심] Data 슬림형");
  // The sixth plan is row 6 of the list and not row 5, because row 3 is the separator between the
  // two groups. A plan from the file has no row there and gets -1.
  EXPECT_EQ(comparison.plans[5].listRow, 6);
  EXPECT_EQ(comparison.plans[6].listRow, -1);
  // The monthly 33,000원 less the 25% discount is 24,750원. Talk is unlimited and data past the
  // quota costs nothing, so that is also the total.
  EXPECT_EQ(comparison.plans[6].cells,
            (Cells{"LTE 7GB+", "24,750.00원", "0.00원", "0원", "24,750.00원", "최저"}));
  // 6,425 for the basic charge, 1,800 seconds past the 100 free minutes × 1.98 = 3,564, and data
  // stopped at the cap of 19,800 make 29,789.
  EXPECT_EQ(comparison.plans[7].cells, (Cells{"[알뜰폰] 알뜰 1GB", "6,425.00원", "3,564.00원",
                                              "19,800.00원", "29,789.00원", ""}));
  // 2,500 MB past the quota × 22.528원 = 56,320원, on top of 20,000원.
  EXPECT_EQ(comparison.plans[8].cells,
            (Cells{"데이터 500MB", "20,000.00원", "0.00원", "56,320.00원", "76,320.00원", ""}));
  EXPECT_EQ(comparison.plans[0].cells[5], "선택");
  // Data 슬림형 comes to 7,500 + 780 call units × 65 + 6,144,000 packets × 1.5 = 9,274,200원, and the
  // saving is that less 24,750원.
  EXPECT_EQ(comparison.summary,
            "가장 싼 요금제는 LTE 7GB+ (24,750.00원)입니다. 지금 고른 Data 슬림형보다 한 달에 "
            "9,249,450.00원 아낍니다.");

  const PlanComparison taxed =
      Compare("130", "3000", Choices({sample::Slowed(), sample::Capped(), sample::PerMegabyte()}),
              engine::Vat::Included);
  // VAT is added after the cap: 19,800 × 1.1 = 21,780. If the cap were applied to the taxed
  // charge, this cell would stay at 19,800.
  EXPECT_EQ(taxed.plans[7].cells, (Cells{"[알뜰폰] 알뜰 1GB", "7,067.50원", "3,920.40원",
                                         "21,780.00원", "32,767.90원", ""}));
}

TEST_F(FilePlansComparisonTest, TheSavingIsAgainstThePlanMarkedMine) {
  PlanChoices choices = Choices({sample::Slowed(), Mine(sample::Capped()), sample::PerMegabyte()});
  // This is an index into the file's plans, counted from 0, so it means position 6 + 2 = 8 in the
  // comparison.
  choices.chosenFilePlan = 2;
  const PlanComparison comparison = Compare("130", "3000", choices);
  EXPECT_EQ(comparison.plans[8].cells[5], "선택");
  // Compare still passes Data 슬림형 as the chosen rates. The plan chosen from the file takes
  // precedence, so only one plan carries 선택.
  EXPECT_EQ(comparison.plans[0].cells[5], "");
  // The saving is 29,789 − 24,750 = 5,039원, against the plan marked mine and not against the
  // chosen one at position 8.
  EXPECT_EQ(comparison.summary,
            "가장 싼 요금제는 LTE 7GB+ (24,750.00원)입니다. 내 요금제 알뜰 1GB보다 한 달에 "
            "5,039.00원 아낍니다.");
  // Without a plan marked mine, against the chosen plan of the file.
  choices.file = sample::FileOf({sample::Slowed(), sample::Capped(), sample::PerMegabyte()});
  // chosenFilePlan is still 2 from above, so the saving is now 76,320 − 24,750 = 51,570원.
  EXPECT_EQ(Compare("130", "3000", choices).summary,
            "가장 싼 요금제는 LTE 7GB+ (24,750.00원)입니다. 지금 고른 데이터 500MB보다 한 달에 "
            "51,570.00원 아낍니다.");
  // The cheapest plan marked mine saves nothing against itself.
  choices.file = sample::FileOf({Mine(sample::Slowed()), sample::Capped()});
  EXPECT_EQ(Compare("130", "3000", choices).summary,
            "가장 싼 요금제는 LTE 7GB+ (24,750.00원)입니다.");
}

TEST_F(FilePlansComparisonTest, OnlyOptionalDiscountsSwitchOff) {
  PlanChoices choices = Choices({sample::Slowed(), sample::Capped()});
  // Each pair is the plan's index in the file and then the discount's index within that plan.
  choices.switchedOff = {{0, 0}, {1, 0}};  // 선택약정 of each; the capped plan's may not switch off
  PlanComparison comparison = Compare("0", "0", choices);
  // The slowed plan loses its 25% discount and goes back to the full 33,000원, while the capped
  // plan keeps 6,425원 because the request to switch off its 선택약정 has no effect.
  EXPECT_EQ(comparison.plans[6].cells[1], "33,000.00원");
  EXPECT_EQ(comparison.plans[7].cells[1], "6,425.00원");
  // This replaces the whole set, so the slowed plan gets its discount back. The capped plan's
  // second discount, 결합, is optional, and without its 1,000원 the fee rises to 7,425원.
  choices.switchedOff = {{1, 1}};
  comparison = Compare("0", "0", choices);
  EXPECT_EQ(comparison.plans[6].cells[1], "24,750.00원");
  EXPECT_EQ(comparison.plans[7].cells[1], "7,425.00원");
}

TEST_F(FilePlansComparisonTest, TheWorkingSaysTheTermsAndEachDiscount) {
  PlanChoices choices = Choices({sample::Slowed(), sample::Capped(), sample::PerMegabyte()});
  choices.switchedOff = {{0, 0}};
  const PlanComparison comparison = Compare("130", "3000", choices, engine::Vat::Included);
  // Takes a position in the comparison and works with the same usage and VAT choice, so the text
  // explains the very figures in that plan's cells.
  const auto working = [&](std::size_t position) {
    return engine::PlanWorking(comparison.plans[position].plan, comparison.usage, {},
                               comparison.vat);
  };
  // Each part is worked out without VAT and taxed on its own last line. The total is taxed from
  // the untaxed sum, 29,789 × 10% = 2,978.90, and not added up from the taxed parts. The data
  // charge shows the uncapped 44,515.33원 first, so the reader can see why the cap applies.
  EXPECT_EQ(working(7),
            "기본료: 7,067.50원\n"
            "월정액 9,900.00원\n"
            "선택약정 25%: − 2,475.00원\n"
            "결합: − 1,000.00원\n"
            "할인 뒤 기본료 6,425.00원\n"
            "6,425.00원 + 부가세 642.50원 = 7,067.50원\n\n"
            "음성 통화료: 3,920.40원\n"
            "(통화 7,800초 − 기본 제공 100분 (6,000초)) × 1.98원/초 = 3,564.00원\n"
            "3,564.00원 + 부가세 356.40원 = 3,920.40원\n\n"
            "데이터 사용: 21,780.00원\n"
            "(6,144,000 − 기본 제공 1 GB (2,097,152 패킷)) 패킷 × 0.011원 = 44,515.33원\n"
            "한 달 상한 19,800.00원에 닿아 19,800.00원\n"
            "19,800.00원 + 부가세 1,980.00원 = 21,780.00원\n\n"
            "총 사용료: 32,767.90원\n"
            "6,425.00원 + 3,564.00원 + 19,800.00원 = 29,789.00원\n"
            "29,789.00원 + 부가세 2,978.90원 = 32,767.90원");
  const std::string slowed = working(6);
  // A discount that is switched off keeps its line and says so, instead of vanishing from the
  // working.
  EXPECT_NE(slowed.find("선택약정: 끔 (할인하지 않음)"), std::string::npos) << slowed;
  EXPECT_NE(slowed.find("통화 무제한 → 0.00원"), std::string::npos) << slowed;
  // 7 GB is 7 × 1,024 × 2,048 = 14,680,064 packets.
  EXPECT_NE(slowed.find("기본 제공 7 GB (14,680,064 패킷), 넘으면 1 Mbps로 속도 제한, 추가 요금 "
                        "없음 → 0원"),
            std::string::npos)
      << slowed;
  const std::string perMegabyte = working(8);
  EXPECT_NE(perMegabyte.find("통화 요금이 없는 요금제 → 0.00원"), std::string::npos) << perMegabyte;
  // The file gives a price per megabyte but the working counts packets: 22.528 / 2,048 = 0.011원
  // each, for 5,120,000 packets past the quota.
  EXPECT_NE(perMegabyte.find("× 0.011원 (1 MB당 22.528원) = 56,320.00원"), std::string::npos)
      << perMegabyte;
  // The six keep their own working.
  EXPECT_EQ(engine::PlanWorking(comparison.plans[0].plan, comparison.usage, {}, comparison.vat),
            engine::PlanWorking(engine::PlanTable[0].rates, comparison.usage, {}, comparison.vat));
}

// Talk 0: the capped plan is cheapest up to 1,404.64 MB, the large quota
// from there until the cap holds the capped plan flat at 26,225원, which the
// large quota passes at 2,622.5 MB.
TEST_F(FilePlansComparisonTest, ACappedPlanIsCheapestAgainPastItsCap) {
  // The capped plan's 6,425원 grows by 22.528원 a MB past 1,024 MB and reaches 15,000원 after 380.64
  // MB more, at 1,404.64 MB. None of the six is below 7,500원, so they never come into the ranges.
  const PlanComparison comparison = Compare("0", "2000", Choices({sample::Capped(), LargeQuota()}));
  EXPECT_EQ(comparison.cheapestRanges,
            "0 ~ 1,404.64 MB: 알뜰 1GB · 1,404.64 ~ 2,622.5 MB: 큰 데이터 (지금 사용량) · "
            "2,622.5 MB 이상: 알뜰 1GB");
  // The distances are 2,622.5 − 2,000 and 2,000 − 1,404.64. The same plan is named in both
  // directions, since it is cheapest on either side of the current range.
  EXPECT_EQ(comparison.headroom,
            "데이터를 622.5 MB 더 쓰면 알뜰 1GB이(가) 더 쌉니다. 595.36 MB 덜 쓰면 알뜰 1GB이(가) "
            "더 쌉니다.");
  const std::vector<engine::CrossingMark> marks = engine::CrossingMarks(comparison, {});
  ASSERT_EQ(marks.size(), 2u);
  // Unlike the line's corners below, this point is compared within a small tolerance, as it comes
  // from solving for where two lines meet.
  EXPECT_NEAR(marks[1].amount, 2622.5, 1e-9);
  EXPECT_NEAR(marks[1].total, 26225, 1e-6);
  // The capped line turns at its quota and at its cap, and is flat from there.
  const std::vector<engine::ChartPoint>& line = comparison.plans[6].line;
  // The four points are the start, the end of the quota at 1,024 MB, the cap 19,800 / 22.528 =
  // 878.90625 MB later, and the end of the axis. Without the third point the line would be drawn
  // rising past the cap.
  ASSERT_EQ(line.size(), 4u);
  EXPECT_EQ(line[1].amount, 1024);
  EXPECT_EQ(line[2].amount, 1024 + 878.90625);
  EXPECT_DOUBLE_EQ(line[2].total, 26225);
  EXPECT_DOUBLE_EQ(line[3].total, 26225);
}

// Talk 0: the six up to 16.44 MB, where Data 레귤러 (22,000원, 30,000
// packets free, 0.75원 a packet) reaches the slowed plan's flat 24,750원.
TEST_F(FilePlansComparisonTest, ASlowedPlanIsFlatPastItsQuota) {
  // 8,000 MB is past the slowed plan's quota of 7 GB, which is 7,168 MB.
  const PlanComparison comparison = Compare("0", "8000", Choices({sample::Slowed()}));
  EXPECT_EQ(comparison.cheapestRanges,
            "0 ~ 2.44 MB: Data 슬림형 · 2.44 ~ 10.17 MB: Data 라이트 · 10.17 ~ 16.44 MB: Data "
            "레귤러 · 16.44 MB 이상: LTE 7GB+ (지금 사용량)");
  ASSERT_EQ(comparison.crossings.size(), 3u);
  // 24,750 − 22,000 = 2,750원 buys 2,750 / 0.75 packets past the 30,000 free ones, and 2,048
  // packets make one megabyte.
  EXPECT_DOUBLE_EQ(comparison.crossings[2].amount, (30000 + 2750 / 0.75) / 2048);
  const std::vector<engine::ChartPoint>& line = comparison.plans[6].line;
  // Only the start and the end: the quota lies within the axis but does not change the total, so
  // it makes no corner.
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line.front().total, 24750);
  EXPECT_EQ(line.back().total, 24750);
  EXPECT_EQ(comparison.headroom, "데이터를 7,983.56 MB 덜 쓰면 Data 레귤러가 더 쌉니다.");
}

TEST_F(FilePlansComparisonTest, TheCopyForASpreadsheetHasEveryPlan) {
  // With the capped plan as the only one from the file it is the cheapest, so its row ends in 최저.
  // The figures are the untaxed ones, without grouping or unit.
  const PlanComparison comparison = Compare("130", "3000", Choices({sample::Capped()}));
  const std::string text = engine::ComparisonPlainText(comparison, {});
  EXPECT_NE(text.find("[알뜰폰] 알뜰 1GB\t6425.00\t3564.00\t19800.00\t29789.00\t최저"),
            std::string::npos)
      << text;
}

}  // namespace
