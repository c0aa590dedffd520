// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/calculation_outcome.h"

#include <gtest/gtest.h>

#include "engine/fee/fee_detail.h"
#include "recording_window.h"

namespace {

using engine::CalculationOutcome;
using engine::Entry;
using engine::OutcomeOfCalculate;
using engine::PlanTable;
using engine::TRatePlan;

using Texts = std::array<std::optional<std::string>, 7>;

// A test sets the entries with Enter, and the unit through the window's flags if it needs another
// one, then calls Outcome. Both stay in the window until changed, so a later Outcome in the same
// test sees them.
class CalculationOutcomeTest : public ::testing::Test {
 protected:
  // Replaces all four entries at once and leaves the checked unit alone.
  void Enter(std::string hours, std::string minutes, std::string seconds, std::string amount) {
    window.entries = {{Entry::Edit1, hours},
                      {Entry::Edit2, minutes},
                      {Entry::Edit3, seconds},
                      {Entry::Edit4, amount}};
  }
  CalculationOutcome Outcome(const TRatePlan& plan) {
    // The check on the log runs at every use: a calculation that wrote a label or showed a warning
    // through the window would fail here.
    CalculationOutcome outcome = OutcomeOfCalculate(plan, window, window.separators);
    EXPECT_TRUE(window.log.empty()) << "working out the outcome writes nothing";
    return outcome;
  }

  RecordingWindow window;
};

// 15,000 a month, 65 a call unit, 15,000 free packets, then 1.2 a packet.
const TRatePlan kLite = PlanTable[1].rates;

TEST_F(CalculationOutcomeTest, GivesWhatCalculateWrites) {
  Enter("0", "30", "0", "20000");
  const CalculationOutcome outcome = Outcome(kLite);
  // The last two texts are the same total: 15,000 + 11,700 + 6,000 = 32,700.
  EXPECT_EQ(outcome.texts, (Texts{"15,000.00원", "1,800 도수", "11,700.00원", "20,000 패킷",
                                  "6,000.00원", "32,700.00원", "32,700.00원"}));
  EXPECT_FALSE(outcome.warning);
  EXPECT_FALSE(outcome.overflowed);
  EXPECT_EQ(outcome.TextOf(engine::ValueLabel::ddatalabel), "6,000.00원");
  EXPECT_EQ(outcome.usage.minutes, 30);
  EXPECT_EQ(outcome.plan, kLite);
}

// A figure is out of date when 계산 now would not write the same text into
// it: the same plan and entries give the same texts, and a change of unit
// leaves the talk time's figures as they are.
TEST_F(CalculationOutcomeTest, SameStateSameTextsAndOnlyAffectedFiguresChange) {
  Enter("0", "30", "0", "20000");
  const Texts packets = Outcome(kLite).texts;
  // A copy of the plan shows that its values count, not which object holds them.
  EXPECT_EQ(Outcome(TRatePlan(kLite)).texts, packets);

  // The two flags are switched together so that one unit is checked. 20,000 KB are 40,000 packets,
  // 25,000 over the allowance: 25,000 × 1.2 = 30,000.
  window.packetsChecked = false;
  window.kilobytesChecked = true;
  const Texts kilobytes = Outcome(kLite).texts;
  EXPECT_EQ(kilobytes, (Texts{"15,000.00원", "1,800 도수", "11,700.00원", "40,000 패킷",
                              "30,000.00원", "56,700.00원", "56,700.00원"}));
  // The first three texts are the basic fee, the talk time and its charge, which don't depend on
  // the data unit.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(kilobytes[i], packets[i]);

  Enter("0", "30", "0", "20000.0");  // another text for the same value
  window.packetsChecked = true;
  window.kilobytesChecked = false;
  EXPECT_EQ(Outcome(kLite).texts, packets);
}

TEST_F(CalculationOutcomeTest, StopsWhereCalculateStops) {
  struct StopCase {
    const char* name;
    TRatePlan plan;
    const char *hours, *amount;
    // How many of the seven texts are filled before the stop: 1 leaves just the basic fee, 3 also
    // the two talk time texts.
    std::size_t reached;
    std::optional<expected::Warning> warning;
    bool overflowed;
  };
  // Bad input gives a warning, whereas an overflow sets the flag and gives none. With both entries
  // bad, the talk time is reported.
  const StopCase cases[] = {
      {"no plan", {}, "0", "0", 0, expected::kNoPlan, false},
      {"talk time", kLite, "x", "0", 1, expected::kBadTalkTime, false},
      {"data amount", kLite, "0", "x", 3, expected::kBadDataAmount, false},
      {"talk time before data amount", kLite, "x", "x", 1, expected::kBadTalkTime, false},
      {"call units overflow", kLite, "1e308", "0", 1, std::nullopt, true},
      {"packets overflow", kLite, "0", "1.7e308", 3, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.hours, "0", "0", c.amount);
    // Kilobytes make 1.7e308 overflow in the conversion, as it doubles to 3.4e308 packets; counted
    // in packets the amount itself would still fit.
    window.kilobytesChecked = true;
    window.packetsChecked = false;
    const CalculationOutcome outcome = Outcome(c.plan);
    for (std::size_t i = 0; i < outcome.texts.size(); ++i) {
      EXPECT_EQ(outcome.texts[i].has_value(), i < c.reached)
          << engine::ControlName(engine::kFeeDetailLabels[i]);
    }
    // An assertion rather than an expectation, because the lines below read through
    // outcome.warning whenever the case expects one.
    ASSERT_EQ(outcome.warning.has_value(), c.warning.has_value());
    if (c.warning) {
      EXPECT_EQ(outcome.warning->text, c.warning->text);
      EXPECT_EQ(outcome.warning->title, c.warning->title);
    }
    EXPECT_EQ(outcome.overflowed, c.overflowed);
  }
}

TEST(OutOfDateDescriptionTest, SaysTheFigureIsFromTheLastCalculation) {
  EXPECT_EQ(engine::OutOfDateDescription("180 도수 × 65원 = 11,700.00원"),
            "이전 계산 결과: 계산한 뒤에 요금제나 입력값이 바뀌었습니다.\n"
            "180 도수 × 65원 = 11,700.00원");
  // With no description the notice stands alone, without a line break at its end.
  EXPECT_EQ(engine::OutOfDateDescription(""),
            "이전 계산 결과: 계산한 뒤에 요금제나 입력값이 바뀌었습니다.");
}

}  // namespace
