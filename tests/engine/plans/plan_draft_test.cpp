// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_draft.h"

#include <gtest/gtest.h>

#include "engine/plans/plan_fee.h"
#include "engine/plans/plan_file_writer.h"
#include "engine/plans/plan_texts.h"
#include "sample_plans.h"

namespace engine {

// Follows the plan form both ways: ReadPlanDraft turns a draft of typed strings into a plan or a
// list of problems, and DraftOf fills a draft from a plan. Typical gives a draft without mistakes,
// and the parameterised cases spoil it in one place to see which field is named. Name and mine are
// also checked against the other plans of a file, so the position of the plan being edited
// matters. The last test compares fees of built-in plans with those of their copies. Printing is
// defined in the problem's own namespace, where GoogleTest finds it by argument lookup.
void PrintTo(const DraftProblem& problem, std::ostream* out) {
  *out << static_cast<int>(problem.field) << "#" << problem.discount << ": " << problem.reason;
}

}  // namespace engine

namespace {

using engine::DraftField;
using engine::DraftProblem;
using engine::PlanDraft;

// A comma decimal makes a mix-up visible: under these separators "1.98" is not a number.
const engine::Separators kCommaDecimal{".", ","};

// This draft has to stay free of mistakes, because the mistake cases expect exactly one problem
// after spoiling it.
PlanDraft Typical() {
  PlanDraft draft;
  draft.name = "LTE 7GB+";
  draft.group = "알뜰폰";
  draft.monthlyFee = "33000";
  draft.talk = engine::TalkTerms::Priced;
  draft.includedMinutes = "100";
  draft.pricePerSecond = "1,98";
  draft.data = engine::DataQuota::Limited;
  draft.included = "7";
  draft.quotaUnit = engine::QuotaUnit::Gigabytes;
  // With the comma as decimal sign this is 22.528, not twenty-two thousand.
  draft.price = "22,528";
  draft.pricePerMegabyte = true;
  draft.cap = "19800";
  // This discount has index 0, so one that a mistake case adds gets index 1.
  draft.discounts = {{"선택약정", true, "25", true}};
  return draft;
}

TEST(PlanDraftTest, ReadsEachFieldInTheUsersSeparators) {
  // No position is passed, so the draft is read as a new plan, and the empty file holds no name it
  // could clash with.
  const engine::DraftReading reading =
      engine::ReadPlanDraft(Typical(), kCommaDecimal, engine::PlanFile{}, std::nullopt);
  // Stops before the optional plan is dereferenced, and prints the problems that kept it from
  // being made.
  ASSERT_TRUE(reading.plan) << testing::PrintToString(reading.problems);
  const engine::Plan& plan = *reading.plan;
  // The list text is put together from the group in brackets and the name.
  EXPECT_EQ(plan.listText, "[알뜰폰] LTE 7GB+");
  EXPECT_FALSE(plan.IsBuiltIn());
  EXPECT_EQ(plan.terms.voice->includedMinutes, 100);
  EXPECT_EQ(plan.terms.voice->pricePerSecond, 1.98);
  // 7 GB is 7 × 1,024 MB at 2,048 packets each, or 14,680,064 packets.
  EXPECT_EQ(plan.terms.data->IncludedPackets(), 7.0 * 1024 * 2048);
  EXPECT_TRUE(plan.terms.data->pricePerMegabyte);
  EXPECT_EQ(plan.terms.data->price, 22.528);
  EXPECT_EQ(plan.terms.data->cap, 19800);
  ASSERT_EQ(plan.terms.discounts.size(), 1u);
  EXPECT_EQ(plan.terms.discounts[0].value, 25);
  EXPECT_TRUE(plan.terms.discounts[0].optional);
}

// One way to spoil the typical draft, and the problem it must lead to.
struct Mistake {
  const char* what;
  // A plain function pointer is enough because the lambdas below capture nothing.
  void (*spoil)(PlanDraft&);
  // Holds the field, the index of the discount and the reason; the index is 0 for fields outside
  // the discounts.
  DraftProblem problem;
};

void PrintTo(const Mistake& mistake, std::ostream* out) { *out << mistake.what; }

class PlanDraftMistakeTest : public testing::TestWithParam<Mistake> {};

// A file holding one other plan, 내 요금제, named "다른 요금제".
TEST_P(PlanDraftMistakeTest, NamesTheFieldAndTakesNoPlan) {
  // The file needs another plan that already uses a name and the mine mark, or the two cases about
  // duplicates would have nothing to collide with.
  engine::PlanFile file = *sample::FileOf({sample::Slowed()});
  file.plans[0].name = "다른 요금제";
  file.plans[0].mine = true;
  file.plans.push_back(sample::Capped());  // the plan being edited, at position 1
  PlanDraft draft = Typical();
  // The draft is made anew for each case, so one mistake cannot leak into the next.
  GetParam().spoil(draft);
  const engine::DraftReading reading = engine::ReadPlanDraft(draft, kCommaDecimal, file, 1);
  EXPECT_FALSE(reading.plan);
  // Comparing the whole list also catches a second, follow-on problem for the same mistake.
  EXPECT_EQ(reading.problems, std::vector{GetParam().problem});
}

using engine::kDraftNegative;
using engine::kDraftNotANumber;
using engine::kDraftRequired;

// An empty name and one of 41 characters share a reason, since both break the length rule. A blank
// fee counts as missing, while text that cannot be read counts as not a number. The short names of
// the cases become test names, so they have to be made of letters and digits and be unique.
INSTANTIATE_TEST_SUITE_P(
    EveryField, PlanDraftMistakeTest,
    testing::Values(Mistake{"noName",
                            [](PlanDraft& d) { d.name.clear(); },
                            {DraftField::Name, 0, std::string(engine::kPlanFileNameLength)}},
                    Mistake{"longName",
                            [](PlanDraft& d) { d.name = std::string(41, 'x'); },
                            {DraftField::Name, 0, std::string(engine::kPlanFileNameLength)}},
                    Mistake{"nameTwice",
                            [](PlanDraft& d) { d.name = "다른 요금제"; },
                            {DraftField::Name, 0, std::string(engine::kDraftNameTwice)}},
                    Mistake{"mineTwice",
                            [](PlanDraft& d) { d.mine = true; },
                            {DraftField::Mine, 0, std::string(engine::kDraftMineTwice)}},
                    Mistake{"negativeFee",
                            [](PlanDraft& d) { d.monthlyFee = "-1"; },
                            {DraftField::MonthlyFee, 0, std::string(kDraftNegative)}},
                    Mistake{"pointAsDecimal",
                            [](PlanDraft& d) { d.pricePerSecond = "1.98"; },
                            {DraftField::PricePerSecond, 0, std::string(kDraftNotANumber)}},
                    Mistake{"noFee",
                            [](PlanDraft& d) { d.monthlyFee = " "; },
                            {DraftField::MonthlyFee, 0, std::string(kDraftRequired)}},
                    Mistake{"minutes",
                            [](PlanDraft& d) { d.includedMinutes = "백"; },
                            {DraftField::IncludedMinutes, 0, std::string(kDraftNotANumber)}},
                    Mistake{"quota",
                            [](PlanDraft& d) { d.included = "7GB"; },
                            {DraftField::Included, 0, std::string(kDraftNotANumber)}},
                    Mistake{"price",
                            [](PlanDraft& d) { d.price.clear(); },
                            {DraftField::Price, 0, std::string(kDraftRequired)}},
                    Mistake{"cap",
                            [](PlanDraft& d) { d.cap = "-5"; },
                            {DraftField::Cap, 0, std::string(kDraftNegative)}},
                    Mistake{"speed",
                            [](PlanDraft& d) {
                              // The draft still carries its price and cap after the switch to
                              // slow, yet the speed is the one problem expected.
                              d.afterQuota = engine::AfterQuota::Slow;
                              d.slowSpeed = "x";
                            },
                            {DraftField::SlowSpeed, 0, std::string(kDraftNotANumber)}},
                    Mistake{"discountName",
                            [](PlanDraft& d) {
                              // The amount is valid, so the missing name is the single mistake,
                              // reported with index 1 for the second discount.
                              d.discounts.push_back({"", false, "1000", false});
                            },
                            {DraftField::DiscountName, 1, std::string(kDraftRequired)}},
                    Mistake{"discountValue",
                            [](PlanDraft& d) {
                              // The name is valid this time, which leaves the value as the single
                              // mistake.
                              d.discounts.push_back({"결합", false, "천", false});
                            },
                            {DraftField::DiscountValue, 1, std::string(kDraftNotANumber)}}),
    [](const testing::TestParamInfo<Mistake>& info) { return std::string(info.param.what); });

// At position 0 the draft's own name and mine mark are left out of the duplicate check. Without a
// position the same draft counts as a further plan, clashes with the one it came from and is
// refused.
TEST(PlanDraftTest, FieldsOfThePlanInHandAreNotReadAgainstThemselves) {
  engine::PlanFile file = *sample::FileOf({sample::Slowed()});
  file.plans[0].mine = true;
  PlanDraft draft = engine::DraftOf(file.plans[0], kCommaDecimal);
  EXPECT_TRUE(engine::ReadPlanDraft(draft, kCommaDecimal, file, 0).plan);
  EXPECT_FALSE(engine::ReadPlanDraft(draft, kCommaDecimal, file, std::nullopt).plan);
}

// Filled from a plan and read back, the form gives the same plan: its file text is the same.
TEST(PlanDraftTest, APlanShownInTheFormReadsBackTheSame) {
  for (const engine::Plan& plan : {sample::Slowed(), sample::Capped(), sample::PerMegabyte()}) {
    // The numbers are written with the same separators that read them back below; with different
    // ones "1,98" would not survive the trip.
    const PlanDraft draft = engine::DraftOf(plan, kCommaDecimal);
    const engine::DraftReading reading =
        engine::ReadPlanDraft(draft, kCommaDecimal, engine::PlanFile{}, std::nullopt);
    ASSERT_TRUE(reading.plan) << plan.name;
    // Comparing the file texts covers what the writer puts down for a plan without comparing field
    // by field.
    EXPECT_EQ(engine::PlanFileText(*sample::FileOf({*reading.plan})),
              engine::PlanFileText(*sample::FileOf({plan})));
  }
}

// A copy of one of the six costs what it does, whatever the usage.
TEST(PlanDraftTest, ACopyOfABuiltInPlanCostsTheSame) {
  // The amounts cover no usage at all and all three data units.
  const engine::Usage usages[] = {
      {0, 0, 0, 0, engine::DataUnit::Packets},
      {0, 3, 7, 40000, engine::DataUnit::Packets},
      {1, 30, 5, 3.5, engine::DataUnit::Megabytes},
      {0, 0, 9, 123456, engine::DataUnit::Kilobytes},
  };
  for (const engine::Plan& builtIn : engine::BuiltInPlans()) {
    // The suffix gives the copy a name of its own, and the list text below must follow that new
    // name.
    const engine::Plan copy = engine::FilePlanOf(builtIn, builtIn.name + " 사본");
    EXPECT_FALSE(copy.IsBuiltIn());
    EXPECT_EQ(copy.group, builtIn.group);
    EXPECT_EQ(copy.listText, "[" + builtIn.group + "] " + copy.name);
    for (const engine::Usage& usage : usages) {
      const engine::Fee ours = engine::PlanFee(copy, usage);
      const engine::Fee theirs = engine::PlanFee(builtIn, usage);
      // The tolerance is relative to the built-in fee, so it shrinks to nothing when that fee is
      // 0, and the copy must then be exactly 0 too.
      EXPECT_NEAR(ours.total, theirs.total, 1e-9 * theirs.total) << builtIn.name;
      EXPECT_NEAR(ours.voice, theirs.voice, 1e-9 * theirs.voice) << builtIn.name;
      // The basic fee is compared exactly, unlike the two sums above.
      EXPECT_EQ(ours.basic, theirs.basic) << builtIn.name;
    }
  }
}

}  // namespace
