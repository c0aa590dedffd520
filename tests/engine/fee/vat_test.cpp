// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/vat.h"

#include <gtest/gtest.h>

#include "engine/fee/fee_detail.h"

namespace {

using engine::DataUnit;
using engine::FeeDetailText;
using engine::FeeFor;
using engine::PlanTable;
using engine::ValueLabel;
using engine::WithVat;

// Checks that WithVat adds a tenth to the money figures of a finished fee, leaves call units and
// packets alone, and records an overflow that the tax itself causes. Fees come from FeeFor, pass
// through WithVat and are compared as the text FeeDetailText renders. A figure without a text
// becomes the word unset here, so an overflowed fee can be compared like the others.
std::string Shown(ValueLabel label, const engine::Fee& fee) {
  return FeeDetailText(label, fee, {}).value_or("unset");
}

TEST(VatTest, EveryMoneyFigureIncludesTheTax) {
  const engine::Fee taxed = WithVat(FeeFor(PlanTable[1].rates, {0, 30, 0, 20000}));
  EXPECT_EQ(Shown(ValueLabel::dbasiclabel, taxed), "16,500.00원");
  EXPECT_EQ(Shown(ValueLabel::ddosulabel, taxed), "1,800 도수");
  EXPECT_EQ(Shown(ValueLabel::dvoicelabel, taxed), "12,870.00원");
  EXPECT_EQ(Shown(ValueLabel::dpacketlabel, taxed), "20,000 패킷");
  EXPECT_EQ(Shown(ValueLabel::ddatalabel, taxed), "6,600.00원");
  EXPECT_EQ(Shown(ValueLabel::dtotallabel, taxed), "35,970.00원");

  // 2 MB are 4,096 packets, within the plan's free 80,000, so the data charge stays a bare 0원
  // after tax. The total is 42,108.00원 × 1.1.
  const engine::Fee uncharged =
      WithVat(FeeFor(PlanTable[6].rates, {0, 1, 0, 2, DataUnit::Megabytes}));
  EXPECT_EQ(Shown(ValueLabel::ddatalabel, uncharged), "0원");
  EXPECT_EQ(Shown(ValueLabel::dtotallabel, uncharged), "46,318.80원");
}

// 0.001 s and 0.004 packets on Data 슬림형: each small charge shows 0.01원
// with VAT, but the total is the taxed total, 8,250.01원, not their sum.
TEST(VatTest, TheTotalIsTheTaxedTotalNotASumOfTaxedParts) {
  const engine::Fee taxed = WithVat(FeeFor(PlanTable[0].rates, {0, 0, 0.001, 0.004}));
  EXPECT_EQ(Shown(ValueLabel::dbasiclabel, taxed), "8,250.00원");
  EXPECT_EQ(Shown(ValueLabel::dvoicelabel, taxed), "0.01원");
  EXPECT_EQ(Shown(ValueLabel::ddatalabel, taxed), "0.01원");
  EXPECT_EQ(Shown(ValueLabel::dtotallabel, taxed), "8,250.01원");
}

// The largest double is about 1.797e308. With tax 1.7e308 becomes 1.87e308 and overflows, while
// 1.6e308 becomes 1.76e308 and still fits. A fee that overflowed before the tax keeps its earlier
// step.
TEST(VatTest, ATaxedFigureBeyondTheDoubleRangeOverflowsItsStep) {
  struct OverflowCase {
    const char* name;
    engine::TRatePlan plan;
    engine::Usage usage;
    std::optional<engine::FeeStep> step;
  };
  const OverflowCase cases[] = {
      {"voice", {1, 1, 1.7e308, 0}, {0, 0, 10, 0}, engine::FeeStep::VoiceCharge},
      {"data", {1, 1.7e308, 0, 0}, {0, 0, 0, 1}, engine::FeeStep::DataCharge},
      {"just inside", {1, 1.6e308, 0, 0}, {0, 0, 0, 1}, std::nullopt},
      {"already overflowed", {1, 1, 1, 0}, {1e308, 0, 0, 0}, engine::FeeStep::CallUnits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Fee taxed = WithVat(FeeFor(c.plan, c.usage));
    EXPECT_EQ(taxed.overflow, c.step);
    // An overflow at any of these steps must also leave the total without a text, since it depends
    // on them.
    if (c.step) {
      EXPECT_EQ(Shown(ValueLabel::dtotallabel, taxed), "unset");
    }
  }
}

}  // namespace
