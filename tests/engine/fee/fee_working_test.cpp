// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/fee_working.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/fee/fee_detail.h"

namespace {

using engine::DataUnit;
using engine::FeeWorking;
using engine::PlanTable;
using engine::TRatePlan;
using engine::Usage;
using engine::ValueLabel;
using engine::Vat;

// Pins the exact Korean text that FeeWorking gives to explain how a displayed fee figure came
// about, and the sentences RateMeaning gives for a plan's rates. Tables of label, plan and usage
// with the full expected string go through ExpectWorkings, so even a changed space or sign fails.
// One test goes another way: it computes the fee with FeeFor and Taxed, renders it with
// FeeDetailText and requires a line of the working to end on that same text. The plans are picked
// from PlanTable by position, so moving a row changes the rates these expectations rest on.
const TRatePlan kSlim = PlanTable[0].rates;
const TRatePlan kLite = PlanTable[1].rates;
const TRatePlan kRegularPlus = PlanTable[5].rates;
const TRatePlan kPremium = PlanTable[6].rates;
// 30 minutes are 1,800 seconds or 180 units, and 20,000 packets exceed the 15,000 free ones of
// kLite by 5,000, so voice and data both cost something under that plan.
const Usage kWorkedExample{0, 30, 0, 20000, DataUnit::Packets};

// Begins with a particle that attaches to the noun before it, so it must follow a figure ending in
// 도수 with no space between. It tells why the label shows ten times the units charged: 180 units
// appear there as 1,800.
constexpr const char* kDosuNote = "는 통화 시간을 초로 나타낸 값으로, 도수의 10배입니다.";
// The leading newline puts the note on its own line under the sum it explains, so it is appended
// straight to that sum.
constexpr const char* kRoundedSum =
    "\n각 금액을 0.01원 단위로 반올림해 보여 주므로 합이 맞지 않습니다. "
    "합계는 반올림하기 전의 금액으로 구합니다.";
// Expected for a figure whose own step left the double range; kNotReached is for the figures of
// later steps.
constexpr const char* kOverflowed =
    "값이 너무 커서 이 금액을 계산할 수 없습니다 (Floating point overflow).";
constexpr const char* kNotReached = "앞 단계의 값이 너무 커서 여기까지 계산하지 못했습니다.";

// Builds the expected call-units text from the parts that vary: the conversion chain, the units
// charged and the figure on the label. The partial flag is not worked out from the units, so a
// caller must set it when they have a fraction, as with 5 seconds, which are 0.5 units.
std::string DosuWorking(std::string chain, std::string units, std::string figure,
                        bool partial = false) {
  return chain + " = " + units + " (1 도수 = 10초)\n" +
         (partial ? "부분 도수는 올림하지 않습니다.\n" : "") + "표시된 " + figure + kDosuNote;
}

struct WorkingCase {
  const char* name;
  ValueLabel label;
  TRatePlan plan;
  Usage usage;
  std::string expected;
};

// The VAT setting has no default, so a caller has to say whether tax lines are expected. The
// separators fall back to default-constructed ones, which the expected texts write as a comma and
// a point.
void ExpectWorkings(const std::vector<WorkingCase>& cases, Vat vat,
                    const engine::Separators& separators = {}) {
  for (const auto& c : cases) {
    // Without the trace a failure would point at the shared comparison below and not tell which
    // row it came from.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FeeWorking(c.label, c.plan, c.usage, separators, vat), c.expected);
  }
}

TEST(FeeWorkingTest, WorkedExampleExplainsEveryFigure) {
  // Shared by two rows, because both total labels must give the same working.
  const std::string sum = "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원";
  ExpectWorkings(
      {
          {"basic", ValueLabel::dbasiclabel, kLite, kWorkedExample,
           "요금제의 한 달 기본요금 15,000.00원"},
          {"call units", ValueLabel::ddosulabel, kLite, kWorkedExample,
           DosuWorking("30분 = 1,800초", "180 도수", "1,800 도수")},
          {"voice", ValueLabel::dvoicelabel, kLite, kWorkedExample,
           "180 도수 × 65원 = 11,700.00원"},
          {"packets", ValueLabel::dpacketlabel, kLite, kWorkedExample,
           "20,000 패킷 (1 패킷 = 512 Byte)"},
          {"data", ValueLabel::ddatalabel, kLite, kWorkedExample,
           "(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원"},
          {"large total", ValueLabel::Label12, kLite, kWorkedExample, sum},
          {"detail total", ValueLabel::dtotallabel, kLite, kWorkedExample, sum},
      },
      Vat::Excluded);
}

// Rows with the same usage follow one entry through several steps: 5 seconds are 0.5 units, and
// 0.5 × 65원 is 32.50원. The 0.3 MB rows show that 614.4 packets are charged, not the 614 on the
// label: 614.4 × 1.50원 is 921.60원, whereas 614 would give 921.00원. Exactly 15,000 packets still
// cost nothing under kLite, so the allowance includes its own limit.
TEST(FeeWorkingTest, EachPlanKindUnitAndAllowance) {
  ExpectWorkings(
      {
          {"no free packets, 1 KB: conversion",
           ValueLabel::dpacketlabel,
           kSlim,
           {0, 0, 5, 1, DataUnit::Kilobytes},
           "1 KB × 2 = 2 패킷 (1 KB = 2 패킷, 1 패킷 = 512 Byte)"},
          {"no free packets, 1 KB: data",
           ValueLabel::ddatalabel,
           kSlim,
           {0, 0, 5, 1, DataUnit::Kilobytes},
           "(2 − 무료 0) 패킷 × 1.50원 = 3.00원"},
          {"seconds alone, half a unit",
           ValueLabel::ddosulabel,
           kSlim,
           {0, 0, 5, 1, DataUnit::Kilobytes},
           DosuWorking("5초", "0.5 도수", "5 도수", true)},
          {"half a unit priced",
           ValueLabel::dvoicelabel,
           kSlim,
           {0, 0, 5, 1, DataUnit::Kilobytes},
           "0.5 도수 × 65원 = 32.50원"},
          {"25 seconds are 2.5 units",
           ValueLabel::ddosulabel,
           kSlim,
           {0, 0, 25, 0},
           DosuWorking("25초", "2.5 도수", "25 도수", true)},
          {"three MB",
           ValueLabel::dpacketlabel,
           kLite,
           {0, 0, 0, 3, DataUnit::Megabytes},
           "3 MB × 2,048 = 6,144 패킷 (1 MB = 2,048 패킷, 1 패킷 = 512 Byte)"},
          {"fraction of a packet shown rounded",
           ValueLabel::dpacketlabel,
           kSlim,
           {0, 0, 0, 0.3, DataUnit::Megabytes},
           "0.3 MB × 2,048 = 614.4 패킷 (1 MB = 2,048 패킷, 1 패킷 = 512 Byte)\n"
           "표시된 614 패킷은 소수점 아래를 반올림한 값이며, 요금은 614.4 패킷으로 계산합니다."},
          {"fraction of a packet charged",
           ValueLabel::ddatalabel,
           kSlim,
           {0, 0, 0, 0.3, DataUnit::Megabytes},
           "(614.4 − 무료 0) 패킷 × 1.50원 = 921.60원"},
          {"under the allowance",
           ValueLabel::ddatalabel,
           kPremium,
           {0, 1, 0, 2, DataUnit::Megabytes},
           "4,096 패킷 ≤ 무료 80,000 패킷 → 0원"},
          {"no data charge in the sum",
           ValueLabel::dtotallabel,
           kPremium,
           {0, 1, 0, 2, DataUnit::Megabytes},
           "42,000.00원 + 108.00원 + 0원 = 42,108.00원"},
          {"exactly the free packets",
           ValueLabel::ddatalabel,
           kLite,
           {0, 0, 0, 15000},
           "15,000 패킷 ≤ 무료 15,000 패킷 → 0원"},
          {"all three time fields",
           ValueLabel::ddosulabel,
           kRegularPlus,
           {1, 2, 3, 16000},
           DosuWorking("1시간 2분 3초 = 3,723초", "372.3 도수", "3,723 도수", true)},
          {"mixed plan's unit price",
           ValueLabel::dvoicelabel,
           kRegularPlus,
           {1, 2, 3, 16000},
           "372.3 도수 × 19원 = 7,073.70원"},
          {"mixed plan's packet price",
           ValueLabel::ddatalabel,
           kRegularPlus,
           {1, 2, 3, 16000},
           "(16,000 − 무료 15,000) 패킷 × 0.75원 = 750.00원"},
          {"no talk",
           ValueLabel::ddosulabel,
           kLite,
           {0, 0, 0, 0},
           DosuWorking("0초", "0 도수", "0 도수")},
      },
      Vat::Excluded);
}

// A negative entry is neither refused nor raised to zero: -1 hour gives -360 units and a charge of
// -23,400원, which pulls the total down to -8,400원. Brackets appear where the negative amount is a
// term of the sum, not in the voice product. Negative packets lie under the allowance, so they
// cost 0원 and earn no credit.
TEST(FeeWorkingTest, NegativeEntriesFlowThroughInBrackets) {
  const Usage negative{-1, 0, 0, -5};
  ExpectWorkings(
      {
          {"call units", ValueLabel::ddosulabel, kLite, negative,
           DosuWorking("-1시간 = -3,600초", "-360 도수", "-3,600 도수")},
          {"voice", ValueLabel::dvoicelabel, kLite, negative, "-360 도수 × 65원 = -23,400.00원"},
          {"data", ValueLabel::ddatalabel, kLite, negative, "-5 패킷 ≤ 무료 15,000 패킷 → 0원"},
          {"total", ValueLabel::dtotallabel, kLite, negative,
           "15,000.00원 + (-23,400.00원) + 0원 = -8,400.00원"},
      },
      Vat::Excluded);
}

// 0.001 s cost 0.0065원 and 0.004 packets 0.006원: each shows 0.01원, their
// sum with the basic charge 7,500.01원.
TEST(FeeWorkingTest, PartsThatDoNotAddUpAsShownAreNotGivenAnEqualsSign) {
  const Usage tiny{0, 0, 0.001, 0.004};
  // Adding the parts as shown would give 7,500.02원, 0.01원 more than the total shown, hence the ≠
  // and the note.
  ExpectWorkings({{"total", ValueLabel::dtotallabel, kSlim, tiny,
                   std::string("7,500.00원 + 0.01원 + 0.01원 ≠ 7,500.01원") + kRoundedSum}},
                 Vat::Excluded);
}

// The added line repeats the untaxed amount, adds a tenth of it as tax and ends on the taxed
// figure. It is absent under call units, which are not money, and under a data charge of 0원, where
// there is nothing to tax.
TEST(FeeWorkingTest, VatLineUnderEachChargedMoneyFigure) {
  ExpectWorkings(
      {
          {"basic", ValueLabel::dbasiclabel, kLite, kWorkedExample,
           "요금제의 한 달 기본요금 15,000.00원\n15,000.00원 + 부가세 1,500.00원 = 16,500.00원"},
          {"voice", ValueLabel::dvoicelabel, kLite, kWorkedExample,
           "180 도수 × 65원 = 11,700.00원\n11,700.00원 + 부가세 1,170.00원 = 12,870.00원"},
          {"data", ValueLabel::ddatalabel, kLite, kWorkedExample,
           "(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원\n"
           "6,000.00원 + 부가세 600.00원 = 6,600.00원"},
          {"total", ValueLabel::dtotallabel, kLite, kWorkedExample,
           "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원\n"
           "32,700.00원 + 부가세 3,270.00원 = 35,970.00원"},
          {"call units carry no VAT", ValueLabel::ddosulabel, kLite, kWorkedExample,
           DosuWorking("30분 = 1,800초", "180 도수", "1,800 도수")},
          {"no data charge, no VAT line",
           ValueLabel::ddatalabel,
           kLite,
           {0, 0, 0, 15000},
           "15,000 패킷 ≤ 무료 15,000 패킷 → 0원"},
          // 1.45 × 1.1 falls just below 1.595 and shows 1.59원; its VAT, just
          // above 0.145, shows 0.15원.
          {"VAT that does not add up as shown",
           ValueLabel::dbasiclabel,
           {1.45, 0, 0, 0},
           {0, 0, 0, 0},
           std::string("요금제의 한 달 기본요금 1.45원\n1.45원 + 부가세 0.15원 ≠ 1.59원") +
               kRoundedSum},
      },
      Vat::Included);
}

TEST(FeeWorkingTest, UsesTheUsersSeparators) {
  const engine::Separators madeUp{"˙", "·"};  // two-byte marks no locale uses for these
  // 921.60원 with a tenth added is 1,013.76원, so the first row needs the decimal mark in a packet
  // count and in money, and the grouping mark in the taxed result.
  ExpectWorkings(
      {
          {"data",
           ValueLabel::ddatalabel,
           kSlim,
           {0, 0, 0, 0.3, DataUnit::Megabytes},
           "(614·4 − 무료 0) 패킷 × 1·50원 = 921·60원\n921·60원 + 부가세 92·16원 = 1˙013·76원"},
          {"total", ValueLabel::dtotallabel, kLite, kWorkedExample,
           "15˙000·00원 + 11˙700·00원 + 6˙000·00원 = 32˙700·00원\n"
           "32˙700·00원 + 부가세 3˙270·00원 = 35˙970·00원"},
      },
      Vat::Included, madeUp);
}

// The first step past the double range decides the message: its own figure reports the overflow,
// and figures of later steps report that they were not reached. The total counts as part of the
// data charge's step, so it reports the overflow too. Tax can be what overflows a step that was
// finite before it.
TEST(FeeWorkingTest, OverflowedFiguresSaySo) {
  // 1e308 packets are still finite, but 1e308 × 10 is not, so the data charge is the step that
  // overflows.
  const TRatePlan dearPackets{1, 10, 0, 0};
  const TRatePlan dearCalls{1, 1, 1.7e308, 0};  // 1.7e308 × 1.1 leaves the double range
  // Holds its own VAT setting, unlike WorkingCase, because the same plan and usage are tried here
  // with and without tax.
  struct OverflowCase {
    const char* name;
    ValueLabel label;
    TRatePlan plan;
    Usage usage;
    Vat vat;
    std::string expected;
  };
  // 1e308 hours already overflow when turned into seconds, before a price is applied. The last row
  // is the counterpart of the taxed voice row: untaxed, 1 unit stays finite and shows in
  // scientific form without 원.
  const OverflowCase cases[] = {
      {"call units", ValueLabel::ddosulabel, kLite, {1e308, 0, 0, 0}, Vat::Excluded, kOverflowed},
      {"after the call units",
       ValueLabel::dvoicelabel,
       kLite,
       {1e308, 0, 0, 0},
       Vat::Excluded,
       kNotReached},
      {"data charge",
       ValueLabel::ddatalabel,
       dearPackets,
       {0, 0, 0, 1e308},
       Vat::Excluded,
       kOverflowed},
      {"total of the same step",
       ValueLabel::Label12,
       dearPackets,
       {0, 0, 0, 1e308},
       Vat::Excluded,
       kOverflowed},
      {"voice with VAT",
       ValueLabel::dvoicelabel,
       dearCalls,
       {0, 0, 10, 0},
       Vat::Included,
       kOverflowed},
      {"packets after the VAT overflow",
       ValueLabel::dpacketlabel,
       dearCalls,
       {0, 0, 10, 0},
       Vat::Included,
       kNotReached},
      {"voice without VAT",
       ValueLabel::dvoicelabel,
       dearCalls,
       {0, 0, 10, 0},
       Vat::Excluded,
       "1 도수 × 1.7E308 = 1.7E308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FeeWorking(c.label, c.plan, c.usage, {}, c.vat), c.expected);
  }
}

// One line of the working ends on the very text the label shows: a working
// made from other numbers than its figure's would show another result where
// the rounding is close.
bool SomeLineEndsWith(const std::string& working, const std::string& figure) {
  std::size_t start = 0;
  // Covers the lines that end in a newline. The start moves past each newline, so the text after
  // the last one is left for the final return.
  for (std::size_t end; (end = working.find('\n', start)) != std::string::npos; start = end + 1) {
    // The newline is cut off before comparing. Testing the whole text instead would fail where a
    // rounding note follows the sum, as it does after ≠ 7,500.01원.
    if (std::string_view(working).substr(start, end - start).ends_with(figure)) return true;
  }
  // A working of one line never enters the loop body and is judged here.
  return std::string_view(working).substr(start).ends_with(figure);
}

TEST(FeeWorkingTest, ALineEndsOnTheFiguresOwnText) {
  const engine::Separators separators;
  // Picked where rounding or notation is delicate: charges below 0.01원, long fractions (7.77 KB
  // are 15.54 packets), a negative minute field inside a positive time, and a packet count large
  // enough for scientific form.
  const Usage usages[] = {{0, 0, 0.001, 0.004},
                          {0, 0, 1.23456, 7.77, DataUnit::Kilobytes},
                          {2.5, -7, 3, 1e-3, DataUnit::Megabytes},
                          {0, 0, 0, 1e20}};
  for (const Usage& usage : usages) {
    for (const auto& row : PlanTable) {
      // PlanTable also holds divider rows, which are not plans and so have no fee to explain.
      if (!row.IsPlan()) continue;
      for (Vat vat : {Vat::Excluded, Vat::Included}) {
        // The tax goes onto the finished fee, so under Vat::Included the figure taken below is the
        // taxed one and must match the end of the VAT line.
        const engine::Fee fee = engine::Taxed(engine::FeeFor(row.rates, usage), vat);
        // Call units and packets are left out, since their workings can end in an explanatory
        // sentence or a closing bracket instead of the figure.
        for (ValueLabel label : {ValueLabel::dbasiclabel, ValueLabel::dvoicelabel,
                                 ValueLabel::ddatalabel, ValueLabel::dtotallabel}) {
          SCOPED_TRACE(std::string(row.text) + " " + std::string(engine::ControlName(label)));
          // The dereference needs a figure to be present, so a usage added to this list must not
          // overflow under the plans tried, with or without tax.
          const std::string figure = *engine::FeeDetailText(label, fee, separators);
          const std::string working = FeeWorking(label, row.rates, usage, separators, vat);
          EXPECT_TRUE(SomeLineEndsWith(working, figure)) << figure << " in " << working;
        }
      }
    }
  }
}

// The detail labels belong to FeeWorking and the summary rates to RateMeaning. The two names tried
// differ by one letter, and mixing them up must throw, not return a plausible text.
TEST(FeeWorkingTest, RejectsLabelsOutsideItsPart) {
  EXPECT_THROW(FeeWorking(ValueLabel::basiclabel, kLite, kWorkedExample, {}),
               std::invalid_argument);
  EXPECT_THROW(engine::RateMeaning(ValueLabel::dbasiclabel), std::invalid_argument);
}

// RateMeaning gets the label alone, so these sentences cannot depend on the plan chosen or on its
// prices.
TEST(RateMeaningTest, SaysWhatEachSummaryRateIs) {
  EXPECT_EQ(engine::RateMeaning(ValueLabel::basiclabel), "한 달 기본요금입니다.");
  EXPECT_EQ(engine::RateMeaning(ValueLabel::packetlabel),
            "무료 패킷을 넘게 쓴 데이터 1 패킷(512 Byte)의 요금입니다.");
  EXPECT_EQ(engine::RateMeaning(ValueLabel::voicelabel), "음성 통화 1 도수(10초)의 요금입니다.");
  EXPECT_EQ(engine::RateMeaning(ValueLabel::freelabel), "매달 요금 없이 쓸 수 있는 패킷 수입니다.");
}

}  // namespace
