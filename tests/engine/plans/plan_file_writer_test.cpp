// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_file_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "engine/plans/plan_file_reader.h"
#include "sample_plans.h"

namespace {

using engine::Plan;
using engine::PlanFile;

// Builds plans in memory, writes them as plan file text, reads that text back and compares both
// sides as strings. ReadBack makes the trip, and the two Described functions render plans and
// files with doubles at 17 significant digits, enough to tell any two doubles apart. A
// parameterized suite sends one small plan per case through it. A round trip can't notice keys
// written in another order, so a separate test pins the exact text, and the last test sends the
// example file through the same trip.
std::string Number(double value) {
  // The longest "%.17g" text has 24 characters, as in -1.7976931348623157e+308, so 40 leaves room
  // for the terminator.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Every field a plan holds, so that two plans compare field by field and a
// difference shows where it is.
std::string Described(const Plan& plan) {
  std::ostringstream out;
  out << "name=" << plan.name << " group=" << plan.group << " list=" << plan.listText
      << " row=" << plan.listRow << " mine=" << plan.mine
      << " fee=" << Number(plan.terms.monthlyFee);
  // Absent terms print nothing, while present terms that hold zeros still print, so a dropped
  // block shows as a difference.
  if (const auto& voice = plan.terms.voice) {
    out << " voice(unlimited=" << voice->unlimited << " minutes=" << Number(voice->includedMinutes)
        << " perSecond=" << Number(voice->pricePerSecond) << ")";
  }
  // The cap prints as "none" or as a number, which keeps a cap of 0, as in perMegabyteCapped,
  // apart from no cap.
  if (const auto& data = plan.terms.data) {
    out << " data(unlimited=" << data->unlimited << " included=" << Number(data->included)
        << " unit=" << static_cast<int>(data->quotaUnit)
        << " after=" << static_cast<int>(data->afterQuota) << " kbps=" << Number(data->slowKbps)
        << " price=" << Number(data->price) << " perMB=" << data->pricePerMegabyte
        << " cap=" << (data->cap ? Number(*data->cap) : "none") << ")";
  }
  // Printed in stored order, so two swapped discounts count as a difference.
  for (const engine::Discount& discount : plan.terms.discounts) {
    out << " discount(" << discount.name << " percent=" << discount.percent
        << " value=" << Number(discount.value) << " optional=" << discount.optional
        << " on=" << discount.on << ")";
  }
  return out.str();
}

std::string Described(const PlanFile& file) {
  std::string text = "format=" + std::to_string(file.format) + " title=" + file.title +
                     " as_of=" + std::to_string(file.asOf.year) + "-" +
                     std::to_string(file.asOf.month) + "-" + std::to_string(file.asOf.day) +
                     " source=" + file.source;
  for (const Plan& plan : file.plans) text += "\n" + Described(plan);
  return text;
}

// When the text does not read, this records a failure along with the text and returns a default
// file, so the caller still goes on to its comparison. ADD_FAILURE fits here because gtest's fatal
// macros need a function that returns void.
PlanFile ReadBack(const PlanFile& file) {
  const std::string text = engine::PlanFileText(file);
  const engine::PlanFileReading reading = engine::ReadPlanFile(text);
  if (const auto* problem = std::get_if<engine::PlanFileProblem>(&reading)) {
    ADD_FAILURE() << engine::PlanFileProblemText(*problem) << "\n" << text;
    return {};
  }
  return std::get<PlanFile>(reading);
}

Plan Named(std::string name, double fee) {
  Plan plan;
  // Assignment runs right to left: listText takes the moved string and name copies listText, not
  // the moved-from parameter. The two are equal for a plan without a group; a case that sets group
  // has to rebuild listText.
  plan.name = plan.listText = std::move(name);
  plan.terms.monthlyFee = fee;
  return plan;
}

Plan WithVoice(Plan plan, engine::VoiceTerms voice) {
  plan.terms.voice = voice;
  return plan;
}

Plan WithData(Plan plan, engine::DataTerms data) {
  plan.terms.data = data;
  return plan;
}

// The text in what becomes the end of the test's name, so it has to be unique in the suite and
// valid as part of a gtest name.
struct RoundTrip {
  const char* what;
  Plan plan;
};

// gtest finds this by argument-dependent lookup; without it a failing case would show its
// parameter as raw bytes.
void PrintTo(const RoundTrip& roundTrip, std::ostream* out) { *out << roundTrip.what; }

class PlanFileRoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(PlanFileRoundTripTest, ReadsBackTheSamePlan) {
  // Takes a copy, since the shared pointer that FileOf returns is gone after this statement.
  PlanFile file = *sample::FileOf({GetParam().plan});
  const PlanFile back = ReadBack(file);
  EXPECT_EQ(Described(back), Described(file)) << engine::PlanFileText(file);
}

using engine::AfterQuota;
using engine::DataTerms;
using engine::QuotaUnit;
using engine::VoiceTerms;

INSTANTIATE_TEST_SUITE_P(
    EveryKey, PlanFileRoundTripTest,
    testing::Values(
        RoundTrip{"slowed", sample::Slowed()}, RoundTrip{"capped", sample::Capped()},
        RoundTrip{"perMegabyte", sample::PerMegabyte()},
        RoundTrip{"bare", Named("요금 0원", 0)},
        RoundTrip{"mine", [] {
                    Plan plan = Named("내 것", 15000);
                    plan.mine = true;
                    return plan;
                  }()},
        RoundTrip{"talkPricedOnly", WithVoice(Named("초당", 1), VoiceTerms{.pricePerSecond = 1.8})},
        RoundTrip{"talkUnlimited", WithVoice(Named("통화 무제한", 1), VoiceTerms{.unlimited = true})},
        RoundTrip{"dataUnlimited", WithData(Named("데이터 무제한", 1), DataTerms{.unlimited = true})},
        RoundTrip{"packets", WithData(Named("패킷", 1), DataTerms{.included = 2048, .price = 0.5})},
        RoundTrip{"noQuota", WithData(Named("쿼터 없음", 1), DataTerms{.price = 0.011})},
        RoundTrip{"zeroGigabytes",
                  WithData(Named("0GB", 1), DataTerms{.quotaUnit = QuotaUnit::Gigabytes, .price = 1})},
        RoundTrip{"slowedMegabytes",
                  WithData(Named("MB 뒤 느리게", 1),
                           DataTerms{.included = 1.5,
                                     .quotaUnit = QuotaUnit::Megabytes,
                                     .afterQuota = AfterQuota::Slow,
                                     .slowKbps = 400})},
        RoundTrip{"perMegabyteCapped",
                  WithData(Named("MB 상한", 1),
                           DataTerms{.price = 20.48, .pricePerMegabyte = true, .cap = 0})},
        RoundTrip{"amountDiscount", [] {
                    Plan plan = Named("결합", 30000);
                    plan.terms.discounts = {{.name = "가족 결합", .value = 5500},
                                            {.name = "약정", .percent = true, .value = 12.5,
                                             .optional = true}};
                    return plan;
                  }()},
        RoundTrip{"escapedTexts", [] {
                    // The quote, backslash, tab, newline and the bytes 0x01 and 0x7f are spread
                    // over name, group and a discount's name, and must come back byte for byte.
                    Plan plan = Named("따옴표 \" 와 \\ 와\t탭", 1);
                    plan.group = "줄\n바꿈";
                    plan.listText = engine::ListText(plan.group, plan.name);
                    plan.terms.discounts = {{.name = "\x01\x7f", .value = 1}};
                    return plan;
                  }()},
        RoundTrip{"groupWithBrackets", [] {
                    Plan plan = Named("이름", 1);
                    // The group holds a closing bracket of its own, so cutting the group out of
                    // the list text at the first "]" would give the wrong group.
                    plan.group = "[묶음] 안";
                    plan.listText = engine::ListText(plan.group, plan.name);
                    return plan;
                  }()},
        RoundTrip{"fineAndLargeNumbers",
                  WithVoice(Named("자릿수", 1e20),
                            VoiceTerms{.includedMinutes = 0.1, .pricePerSecond = 5e-7})},
        RoundTrip{"largestExactInteger", Named("2^53", 9007199254740992.0)}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.what); });

TEST(PlanFileWriterTest, WritesTheKeysThatHaveValuesInTheFormatsOrder) {
  PlanFile file = *sample::FileOf({sample::Capped(), sample::Slowed()});
  file.source = "통신사 누리집";
  file.plans[0].mine = true;
  // The comparison is exact, down to blank lines and the final newline. Values left at their
  // defaults have no key: the second plan has no group or mine line. The list text is not written
  // either, yet Described compares it, so the reader has to rebuild it from group and name.
  EXPECT_EQ(engine::PlanFileText(file), R"(format = 1
title = "시험용 요금제"
as_of = 2026-12-01
source = "통신사 누리집"

[[plan]]
name = "알뜰 1GB"
group = "알뜰폰"
monthly_fee = 9900
mine = true

[plan.voice]
included_minutes = 100
price_per_second = 1.98

[plan.data]
included_gb = 1
price_per_packet = 0.011
charge_cap = 19800

[[plan.discount]]
name = "선택약정"
percent = 25

[[plan.discount]]
name = "결합"
amount = 1000
optional = true

[[plan]]
name = "LTE 7GB+"
monthly_fee = 33000

[plan.voice]
unlimited = true

[plan.data]
included_gb = 7
after_quota = "slow"
slow_kbps = 1000

[[plan.discount]]
name = "선택약정"
percent = 25
optional = true
)");
}

TEST(PlanFileWriterTest, TheExampleFileReadsBackTheSameOnceWritten) {
  const engine::PlanFileReading example = engine::ReadPlanFile(sample::ExampleFileText());
  // Stops the test here on a problem, because std::get below would throw.
  ASSERT_TRUE(std::holds_alternative<PlanFile>(example));
  const PlanFile& file = std::get<PlanFile>(example);
  // Compares two readings and not two texts, so the layout of the example file need not survive.
  EXPECT_EQ(Described(ReadBack(file)), Described(file));
}

}  // namespace
