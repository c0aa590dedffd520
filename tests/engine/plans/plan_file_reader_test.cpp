// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_file_reader.h"

#include <gtest/gtest.h>

#include "engine/plans/plan_fee.h"
#include "engine/plans/plan_texts.h"
#include "engine/words/filled_text.h"
#include "sample_plans.h"

namespace engine {

// Feeds TOML texts to ReadPlanFile and checks the two outcomes, a plan file or the first problem
// with its line, column and reason. Accepted texts go through Taken, which turns a refusal into a
// test failure, while the refusal cases compare the whole problem. Most texts are built from a
// shared head and a shared plan, and the expected line numbers rest on their lengths. Limits on
// plans, names and bytes are tested on both sides of the bound.
void PrintTo(const PlanFileProblem& problem, std::ostream* out) {
  *out << PlanFileProblemText(problem);
}

}  // namespace engine

namespace {

using engine::PlanFile;
using engine::PlanFileProblem;
using engine::ReadPlanFile;

const std::string kHead = "format = 1\ntitle = \"예시\"\nas_of = 2026-12-01\n";  // lines 1-3

// Unwraps a text that should be accepted. A refusal is recorded as a failure with its message, and
// an empty file is returned so that the caller has something to check.
PlanFile Taken(std::string_view text) {
  const engine::PlanFileReading reading = ReadPlanFile(text);
  if (const auto* problem = std::get_if<PlanFileProblem>(&reading)) {
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is added
    // and the function returns by itself.
    ADD_FAILURE() << engine::PlanFileProblemText(*problem);
    return {};
  }
  return std::get<PlanFile>(reading);
}

TEST(PlanFileReaderTest, ReadsEveryKeyOfTheFormat) {
  const PlanFile file = Taken(kHead + R"(source = "통신사 누리집"
[[plan]]
name = "LTE 7GB+"
group = "알뜰폰"
monthly_fee = 9900
mine = true
[plan.voice]
included_minutes = 100
price_per_second = 1.98
[plan.data]
included_gb = 7
after_quota = "slow"
slow_kbps = 1000
[[plan.discount]]
name = "선택약정"
percent = 25
optional = true
[[plan.discount]]
name = "결합"
amount = 5500
[[plan]]
name = "무제한"
monthly_fee = 0
voice = { unlimited = true }
data = { included_packets = 10, price_per_mb = 20.48, charge_cap = 19800 }
)");
  EXPECT_EQ(file.title, "예시");
  EXPECT_EQ(file.asOf, (engine::Date{2026, 12, 1}));
  EXPECT_EQ(file.source, "통신사 누리집");
  // A fatal check, because the lines below index both plans and would read past the end of a
  // shorter list.
  ASSERT_EQ(file.plans.size(), 2u);
  const engine::Plan& first = file.plans[0];
  EXPECT_EQ(first.name, "LTE 7GB+");
  EXPECT_EQ(first.group, "알뜰폰");
  EXPECT_EQ(first.listText, "[알뜰폰] LTE 7GB+");
  EXPECT_FALSE(first.IsBuiltIn());
  EXPECT_TRUE(first.mine);
  EXPECT_EQ(first.terms.monthlyFee, 9900);
  EXPECT_EQ(first.terms.voice->includedMinutes, 100);
  EXPECT_EQ(first.terms.voice->pricePerSecond, 1.98);
  // The quota is given in gigabytes and asked for in packets: 7 × 1,024 × 2,048 = 14,680,064.
  EXPECT_EQ(first.terms.data->IncludedPackets(), 7.0 * 1024 * 2048);
  EXPECT_EQ(first.terms.data->afterQuota, engine::AfterQuota::Slow);
  EXPECT_EQ(first.terms.data->slowKbps, 1000);
  // Both discounts must be present before they are indexed; they also stay in the order of the
  // file.
  ASSERT_EQ(first.terms.discounts.size(), 2u);
  EXPECT_TRUE(first.terms.discounts[0].percent);
  EXPECT_TRUE(first.terms.discounts[0].optional);
  EXPECT_EQ(first.terms.discounts[1].name, "결합");
  EXPECT_FALSE(first.terms.discounts[1].percent);
  EXPECT_EQ(first.terms.discounts[1].value, 5500);
  const engine::Plan& second = file.plans[1];
  // Without a group the list text is the bare name, with no empty brackets before it.
  EXPECT_EQ(second.listText, "무제한");
  // The second plan has no mine key, which has to mean false.
  EXPECT_FALSE(second.mine);
  EXPECT_TRUE(second.terms.voice->unlimited);
  EXPECT_EQ(second.terms.data->IncludedPackets(), 10);
  // 20.48 a megabyte over 2,048 packets is 0.01 a packet, so both ways to state a price end in one
  // figure.
  EXPECT_EQ(second.terms.data->PricePerPacket(), 0.01);
  EXPECT_EQ(second.terms.data->cap, 19800);
}

// Tables under headers and inline tables are two notations for the same data, and the reader must
// not tell them apart.
TEST(PlanFileReaderTest, ReadsBothSpellingsOfATableTheSame) {
  const PlanFile headers = Taken(kHead + R"([[plan]]
name = "가"
monthly_fee = 1000
[plan.voice]
included_minutes = 10
price_per_second = 2
[plan.data]
included_mb = 300
price_per_packet = 0.5
[[plan.discount]]
name = "할인"
amount = 100
)");
  // An inline table takes one line.
  const PlanFile inline_ = Taken(kHead + R"(plan = [
  { name = "가", monthly_fee = 1000, voice = { included_minutes = 10, price_per_second = 2 }, data = { included_mb = 300, price_per_packet = 0.5 }, discount = [{ name = "할인", amount = 100 }] },
]
)");
  ASSERT_EQ(headers.plans.size(), 1u);
  ASSERT_EQ(inline_.plans.size(), 1u);
  // The minutes lie on both sides of the 10 included and the amounts on both sides of the 300 MB,
  // so the charged branches are compared too: 20 minutes cost 600 × 2 = 1,200원.
  for (double minutes : {5.0, 20.0}) {
    for (double amount : {100.0, 400.0}) {
      const engine::Usage usage{0, minutes, 0, amount, engine::DataUnit::Megabytes};
      const engine::Fee a = engine::PlanFee(headers.plans[0], usage);
      const engine::Fee b = engine::PlanFee(inline_.plans[0], usage);
      // The inputs are the same numbers, so the fees must be equal to the last bit and no
      // tolerance is needed.
      EXPECT_EQ(a.basic, b.basic);
      EXPECT_EQ(a.voice, b.voice);
      EXPECT_EQ(a.data, b.data);
      EXPECT_EQ(a.total, b.total);
    }
  }
  // The fees would not reveal a lost name, so it is compared separately.
  EXPECT_EQ(headers.plans[0].terms.discounts[0].name, inline_.plans[0].terms.discounts[0].name);
}

TEST(PlanFileReaderTest, ReadsTheExampleFile) {
  const std::string text = sample::ExampleFileText();
  // Stops here on an empty text, which would otherwise show up as a less helpful refusal by the
  // reader.
  ASSERT_FALSE(text.empty());
  const PlanFile file = Taken(text);
  ASSERT_EQ(file.plans.size(), 4u);
  EXPECT_NE(file.title.find("예시"), std::string::npos);
  // Each flag is collected over all plans, so the four features may be spread over the file or
  // meet in one plan.
  bool slowed = false, unlimitedTalk = false, capped = false, selective = false;
  for (const engine::Plan& plan : file.plans) {
    EXPECT_NE(plan.name.find("예시"), std::string::npos) << plan.name;
    const auto& data = plan.terms.data;
    slowed |= data && data->afterQuota == engine::AfterQuota::Slow;
    unlimitedTalk |= plan.terms.voice && plan.terms.voice->unlimited;
    // A cap counts here when the data price is per packet; a capped plan priced per megabyte does
    // not set the flag.
    capped |= data && !data->pricePerMegabyte && data->cap.has_value();
    for (const engine::Discount& discount : plan.terms.discounts) {
      // The name is matched by its beginning, so it may go on with further words, but the discount
      // must be a percentage.
      selective |= discount.name.starts_with("선택약정") && discount.percent;
    }
  }
  EXPECT_TRUE(slowed && unlimitedTalk && capped && selective);
}

// A text that must be refused and the first problem to be reported. Lines and columns count from
// 1.
struct Refusal {
  const char* what;
  std::string text;
  int line, column;
  std::string reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

class PlanFileRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(PlanFileRefusalTest, NamesTheFirstProblemsLineAndColumn) {
  const Refusal& refusal = GetParam();
  const engine::PlanFileReading reading = ReadPlanFile(refusal.text);
  // Must come before std::get, which throws when the text was accepted.
  ASSERT_TRUE(std::holds_alternative<PlanFileProblem>(reading)) << "taken";
  EXPECT_EQ(std::get<PlanFileProblem>(reading),
            (PlanFileProblem{refusal.line, refusal.column, refusal.reason}));
}

// Lets the cases pass a braced list of values. The call has to be qualified, since the plain name
// would find this function again and recurse without end.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return engine::Filled(pattern, values);
}

const std::string kPlan = "[[plan]]\nname = \"가\"\nmonthly_fee = 1000\n";  // lines 4-6

std::string ManyPlans(int count) {
  std::string text = kHead;
  for (int i = 0; i < count; ++i) {
    text += "[[plan]]\nname = \"" + std::to_string(i) + "\"\nmonthly_fee = 1\n";
  }
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PlanFileRefusalTest,
    ::testing::Values(
        Refusal{"not TOML", kHead + "title2 = \n", 4, 10,
                Filled(engine::kPlanFileNotToml, {"Error while parsing key-value pair: expected "
                                                  "value, saw '\\n'"})},
        Refusal{"not UTF-8", kHead + "source = \"\xff\"\n", 4, 10,
                std::string(engine::kPlanFileNotUtf8)},
        Refusal{"a key not of the format", kHead + kPlan + "price = 3\n", 7, 1,
                Filled(engine::kPlanFileUnknownKey, {"plan.price"})},
        Refusal{"a key not of the format in an inline table",
                kHead + kPlan + "voice = { unlimited = true, free = 1 }\n", 7, 29,
                Filled(engine::kPlanFileUnknownKey, {"plan.voice.free"})},
        Refusal{"no format", "title = \"예시\"\nas_of = 2026-12-01\n", 1, 1,
                Filled(engine::kPlanFileMissingKey, {"format"})},
        Refusal{"a plan without its fee", kHead + "[[plan]]\nname = \"가\"\n", 4, 1,
                Filled(engine::kPlanFileMissingKey, {"plan.monthly_fee"})},
        Refusal{"a newer format", "format = 2\n", 1, 10,
                Filled(engine::kPlanFileNewerFormat, {"2"})},
        Refusal{"as_of a date and time",
                "format = 1\ntitle = \"예시\"\nas_of = 2026-12-01T10:00:00\n", 3, 9,
                Filled(engine::kPlanFileWrongType, {"as_of", engine::kDateType})},
        Refusal{"a fee in words", kHead + "[[plan]]\nname = \"가\"\nmonthly_fee = \"9900\"\n", 6,
                15, Filled(engine::kPlanFileWrongType, {"plan.monthly_fee", engine::kNumberType})},
        Refusal{"an infinite price", kHead + kPlan + "voice = { price_per_second = inf }\n", 7, 30,
                Filled(engine::kPlanFileWrongType,
                       {"plan.voice.price_per_second", engine::kNumberType})},
        Refusal{"a negative fee", kHead + "[[plan]]\nname = \"가\"\nmonthly_fee = -1\n", 6, 15,
                Filled(engine::kPlanFileNegative, {"plan.monthly_fee"})},
        Refusal{
            "a quota in two units",
            kHead + kPlan +
                "[plan.data]\nincluded_gb = 7\nincluded_mb = 10\nprice_per_packet = 1\n",
            9, 1,
            Filled(engine::kPlanFileTwoKeys, {"plan.data.included_gb", "plan.data.included_mb"})},
        Refusal{"unlimited talk with a price",
                kHead + kPlan + "voice = { unlimited = true, price_per_second = 2 }\n", 7, 29,
                Filled(engine::kPlanFileTwoKeys,
                       {"plan.voice.unlimited", "plan.voice.price_per_second"})},
        Refusal{
            "a slowed plan with a price",
            kHead + kPlan +
                "[plan.data]\nafter_quota = \"slow\"\nslow_kbps = 400\nprice_per_mb = 1\n",
            10, 1,
            Filled(engine::kPlanFileTwoKeys, {"plan.data.after_quota", "plan.data.price_per_mb"})},
        Refusal{"a slowed plan without its speed",
                kHead + kPlan + "[plan.data]\nincluded_gb = 1\nafter_quota = \"slow\"\n", 7, 1,
                Filled(engine::kPlanFileMissingKey, {"plan.data.slow_kbps"})},
        Refusal{"a charged plan without its price",
                kHead + kPlan + "[plan.data]\nincluded_gb = 1\n", 7, 1,
                Filled(engine::kPlanFileMissingKey,
                       {"plan.data.price_per_packet 또는 plan.data.price_per_mb"})},
        Refusal{"an unknown way after the quota",
                kHead + kPlan + "data = { after_quota = \"stop\", price_per_packet = 1 }\n", 7, 24,
                std::string(engine::kPlanFileAfterQuota)},
        Refusal{
            "a discount both percent and amount",
            kHead + kPlan + "[[plan.discount]]\nname = \"할인\"\npercent = 10\namount = 100\n", 10,
            1, Filled(engine::kPlanFileTwoKeys, {"plan.discount.percent", "plan.discount.amount"})},
        Refusal{"a discount as one table",
                kHead + kPlan + "[plan.discount]\nname = \"할인\"\namount = 1\n", 7, 1,
                Filled(engine::kPlanFileWrongType, {"plan.discount", engine::kTableArrayType})},
        Refusal{"a name too long",
                kHead + "[[plan]]\nname = \"" + std::string(41, 'x') + "\"\nmonthly_fee = 1\n", 5,
                8, std::string(engine::kPlanFileNameLength)},
        Refusal{"two plans of one name", kHead + kPlan + kPlan, 8, 8,
                Filled(engine::kPlanFileNameTwice, {"가"})},
        Refusal{"two mine",
                kHead + "[[plan]]\nname = \"가\"\nmonthly_fee = 1\nmine = true\n[[plan]]\nname = "
                        "\"나\"\nmonthly_fee = 1\nmine = true\n",
                11, 1, std::string(engine::kPlanFileMineTwice)},
        Refusal{"more than 200 plans", ManyPlans(201), 4 + 200 * 3, 1,
                std::string(engine::kPlanFileTooManyPlans)},
        Refusal{"the first of two problems", kHead + kPlan + "b = 1\n[[plan]]\nmonthly_fee = -3\n",
                7, 1, Filled(engine::kPlanFileUnknownKey, {"plan.b"})}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// These are the largest values still accepted; the refusals above use 201 plans and 41 characters.
TEST(PlanFileReaderTest, TakesTwoHundredPlansAndNamesOfFortyCharacters) {
  EXPECT_EQ(Taken(ManyPlans(200)).plans.size(), 200u);
  std::string forty;
  // This syllable takes three bytes in UTF-8, so the name has 120 bytes and passes because the
  // limit counts characters.
  for (int i = 0; i < 40; ++i) forty += "가";
  EXPECT_EQ(Taken(kHead + "[[plan]]\nname = \"" + forty + "\"\nmonthly_fee = 1\n").plans[0].name,
            forty);
}

TEST(PlanFileReaderTest, RefusesATextPastOneMegabyteWhereItPassesTheBound) {
  std::string text = kHead + "# ";
  text += std::string(engine::kPlanFileMaxBytes - text.size(), 'x');
  // A text of exactly the bound is still accepted, so the limit is inclusive.
  EXPECT_TRUE(std::holds_alternative<PlanFile>(ReadPlanFile(text)));
  text += "x";
  const int column = static_cast<int>(engine::kPlanFileMaxBytes - kHead.size()) + 1;
  // If the text were accepted, std::get would throw and the test would still fail.
  EXPECT_EQ(std::get<PlanFileProblem>(ReadPlanFile(text)),
            (PlanFileProblem{4, column, std::string(engine::kPlanFileTooLarge)}));
}

// Row and column come before the reason, which is passed on unchanged.
TEST(PlanFileReaderTest, SaysWhereAndWhy) {
  EXPECT_EQ(engine::PlanFileProblemText({3, 5, "알 수 없는 키입니다: plan.price"}),
            "3행 5열: 알 수 없는 키입니다: plan.price");
}

}  // namespace
