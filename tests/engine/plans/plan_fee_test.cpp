// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_fee.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/fee/fee_detail.h"
#include "engine/fee/vat.h"
#include "sample_plans.h"

namespace {

using engine::DataUnit;
using engine::Fee;
using engine::Plan;
using engine::Usage;
using engine::ValueLabel;

// Checks plan fees against three yardsticks. The built-in plans must show the same texts as the
// rate table gives through FeeFor, plans shaped like those of a file must follow amounts worked
// out by hand, and the total as a function of data use must agree with PlanFee point by point.
// Usage goes into PlanFee, and VAT is applied to the resulting fee afterwards. The sample plans
// supply the slowed, capped and per-megabyte shapes, and small helpers alter copies of them.
TEST(PlanFeeTest, TheSixGiveFeeForsTextsForTheWorkedExamplesAndRandomUsages) {
  // Besides ordinary usages these hold fractions, negative values and huge ones: 1e306 MB at 2,048
  // packets each would pass the range of a double.
  std::vector<Usage> usages{
      {0, 30, 0, 20000, DataUnit::Packets}, {1, 2, 3, 3, DataUnit::Megabytes},
      {0, 0, 0, 0, DataUnit::Packets},      {0, 10, 5, 614.4, DataUnit::Kilobytes},
      {0, -5, 0, -3, DataUnit::Megabytes},  {1e308, 1e308, 0, 1, DataUnit::Packets},
      {0, 1, 0, 1e306, DataUnit::Megabytes}};
  // The fixed seed repeats the same usages on every run with a given standard library, so a
  // failure can be reproduced.
  std::mt19937 random(29);
  std::uniform_real_distribution<double> time(0, 300), amount(0, 100000);
  // Both ends are included, so the draw gives 0, 1 or 2, and each is cast to a data unit below.
  std::uniform_int_distribution<int> unit(0, 2);
  for (int i = 0; i < 300; ++i) {
    usages.push_back(
        {0, time(random), time(random), amount(random), static_cast<DataUnit>(unit(random))});
  }
  const std::vector<Plan> six = engine::BuiltInPlans();
  ASSERT_EQ(six.size(), 6u);
  for (const Usage& usage : usages) {
    for (const Plan& plan : six) {
      // A built-in plan keeps its row in the table, which ties it to the rates it must agree with.
      // A plan without a valid row must not be used as an index here.
      const engine::TRatePlan& rates =
          engine::PlanTable[static_cast<std::size_t>(plan.listRow)].rates;
      for (engine::Vat vat : {engine::Vat::Excluded, engine::Vat::Included}) {
        const Fee before = engine::Taxed(engine::FeeFor(rates, usage), vat);
        const Fee now = engine::Taxed(engine::PlanFee(plan, usage), vat);
        // The comparison is made on the shown texts, so it also covers how overflow and rounding
        // appear to the user.
        for (ValueLabel label : engine::kFeeDetailLabels) {
          EXPECT_EQ(engine::FeeDetailText(label, now, {}), engine::FeeDetailText(label, before, {}))
              << plan.name << " at " << usage.minutes << " min, " << usage.amount;
        }
      }
    }
  }
}

// The three expected parts are before VAT; the total, the taxed values and the charged flag are
// derived from them in the test.
struct FeeCase {
  const char* what;
  Plan plan;
  double minutes, amount;
  DataUnit unit;
  double basic, voice, data;
};

// By its name: GoogleTest would print the bytes, padding and all.
void PrintTo(const FeeCase& c, std::ostream* out) { *out << c.what; }

class FilePlanFeeTest : public ::testing::TestWithParam<FeeCase> {};

TEST_P(FilePlanFeeTest, FollowsTheFormula) {
  const FeeCase& c = GetParam();
  // The cases give time in minutes and data in one unit; the other two fields of the usage stay 0.
  const Fee fee = engine::PlanFee(c.plan, Usage{0, c.minutes, 0, c.amount, c.unit});
  EXPECT_FALSE(fee.overflow);
  EXPECT_DOUBLE_EQ(fee.basic, c.basic);
  EXPECT_DOUBLE_EQ(fee.voice, c.voice);
  EXPECT_DOUBLE_EQ(fee.data, c.data);
  EXPECT_DOUBLE_EQ(fee.total, c.basic + c.voice + c.data);
  // Data counts as charged when it costs something, so a usage inside the quota or on a slowed
  // plan must leave the flag off.
  EXPECT_EQ(fee.dataCharged, c.data > 0);

  // VAT adds a tenth to each part and to the total: a basic fee of 9,900원 becomes 10,890원.
  const Fee taxed = engine::WithVat(fee);
  EXPECT_DOUBLE_EQ(taxed.basic, c.basic * 1.1);
  EXPECT_DOUBLE_EQ(taxed.data, c.data * 1.1);
  EXPECT_DOUBLE_EQ(taxed.total, (c.basic + c.voice + c.data) * 1.1);
}

// The plan is taken by value, so the discounts are switched off in a copy and the caller's plan
// keeps them. With them off, the capped sample costs 9,900원 instead of 6,425원.
Plan WithDiscountsOff(Plan plan) {
  for (engine::Discount& discount : plan.terms.discounts) discount.on = false;
  return plan;
}

// A slowed plan is never charged past its quota, whatever price it carries.
Plan SlowedWithAPrice() {
  Plan plan = sample::Slowed();
  // With this price a charge past the quota would show up as a data fee above 0, and the case
  // expects 0.
  plan.terms.data->price = 1;
  return plan;
}

// Replaces the sample's own discounts instead of adding to them, so the sums start from 9,900원.
// Percents are added first: 10 and 15 take off 25%, leaving 7,425원, where compounding would leave
// 7,573.5원. A discount of 20,000원 leaves 0 and not a negative fee.
Plan WithDiscounts(Plan plan, std::vector<engine::Discount> discounts) {
  plan.terms.discounts = std::move(discounts);
  return plan;
}

// 1 GB = 1,024 MB = 2,097,152 packets; the cap of 19,800원 at 0.011원 a
// packet is reached 1,800,000 packets (878.90625 MB) past it.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FilePlanFeeTest,
    ::testing::Values(FeeCase{"slowed, below the quota", sample::Slowed(), 300, 1000,
                              DataUnit::Megabytes, 24750, 0, 0},
                      FeeCase{"slowed, far above the quota", sample::Slowed(), 3000, 100000,
                              DataUnit::Megabytes, 24750, 0, 0},
                      FeeCase{"slowed with a price, above the quota", SlowedWithAPrice(), 0,
                              8 * 1024, DataUnit::Megabytes, 24750, 0, 0},
                      FeeCase{"slowed, discount off", WithDiscountsOff(sample::Slowed()), 0, 0,
                              DataUnit::Megabytes, 33000, 0, 0},
                      FeeCase{"capped, within minutes and quota", sample::Capped(), 100, 1024,
                              DataUnit::Megabytes, 6425, 0, 0},
                      FeeCase{"capped, past the minutes by parts of a second", sample::Capped(),
                              100.5, 0, DataUnit::Megabytes, 6425, 30 * 1.98, 0},
                      FeeCase{"capped, just past the quota", sample::Capped(), 0, 1025,
                              DataUnit::Megabytes, 6425, 0, 2048 * 0.011},
                      FeeCase{"capped, just below the cap", sample::Capped(), 0, 2097152 + 1799999,
                              DataUnit::Packets, 6425, 0, 1799999 * 0.011},
                      FeeCase{"capped, at the cap", sample::Capped(), 0, 1024 + 878.90625,
                              DataUnit::Megabytes, 6425, 0, 19800},
                      FeeCase{"capped, far above the cap", sample::Capped(), 0, 50000,
                              DataUnit::Megabytes, 6425, 0, 19800},
                      FeeCase{"capped, optional discount off", WithDiscountsOff(sample::Capped()),
                              130, 0, DataUnit::Megabytes, 9900, 1800 * 1.98, 0},
                      FeeCase{"per MB, in KB above the quota", sample::PerMegabyte(), 50,
                              600 * 1024, DataUnit::Kilobytes, 20000, 0, 100 * 22.528},
                      FeeCase{"per MB, below zero", sample::PerMegabyte(), -10, -3,
                              DataUnit::Megabytes, 20000, 0, 0},
                      FeeCase{"two percents add, not compound",
                              WithDiscounts(sample::Capped(),
                                            {{.name = "가", .percent = true, .value = 10},
                                             {.name = "나", .percent = true, .value = 15}}),
                              120, 0, DataUnit::Megabytes, 7425, 1200 * 1.98, 0},
                      FeeCase{"discounts beyond the fee stop at zero",
                              WithDiscounts(sample::Capped(), {{.name = "결합", .value = 20000}}),
                              0, 0, DataUnit::Megabytes, 0, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The 130 minutes are held fixed while the amount of data varies, so a voice charge belongs to the
// flat part. On the capped sample it is 30 minutes past the 100 included, or 1,800 × 1.98 =
// 3,564원.
TEST(TotalShapeTest, IsFlatRisingAndFlatAgainAsTheFeeIs) {
  const Usage usage{0, 130, 0, 0, DataUnit::Megabytes};
  for (const Plan& plan :
       {sample::Slowed(), sample::Capped(), sample::PerMegabyte(), engine::BuiltInPlans()[4]}) {
    const std::optional<engine::TotalShape> shape = engine::ShapeOf(plan, usage);
    // The shape is optional, so the test stops here if a plan has none.
    ASSERT_TRUE(shape);
    // The points lie below zero, inside the quota, on its edge at 1,024 MB, on the slope, exactly
    // at the cap and beyond it, so that each bend of the capped plan is tested.
    for (double amount : {-1.0, 0.0, 300.0, 1024.0, 1500.0, 1902.90625, 2500.0, 1e5}) {
      // A copy keeps the minutes and the unit the shape was made for; another unit would put the
      // bends at other amounts.
      Usage at = usage;
      at.amount = amount;
      EXPECT_NEAR(shape->At(amount), engine::PlanFee(plan, at).total, 1e-6)
          << plan.name << " at " << amount;
    }
  }
  // The cap lies 19,800 / 0.011 = 1,800,000 packets past the quota, which is 878.90625 MB. The
  // result is in megabytes, the unit of the usage.
  EXPECT_DOUBLE_EQ(engine::ShapeOf(sample::Capped(), usage)->CapAmount(), 1024 + 878.90625);
  // Without a cap the total goes on rising, and infinity stands for the amount that is not
  // reached.
  EXPECT_TRUE(std::isinf(engine::ShapeOf(sample::PerMegabyte(), usage)->CapAmount()));
}

}  // namespace
