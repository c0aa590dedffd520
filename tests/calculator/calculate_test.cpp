// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/calculate.h"

#include <gtest/gtest.h>

#include "calculator/select_plan.h"
#include "engine/fee/fee_detail.h"
#include "recording_window.h"

namespace {

using calculator::Calculate;
using calculator::CurrentPlan;
using engine::DataUnit;

// Checks Calculate through a recording window that logs each label written and each warning as a
// line of text. A test sets the global CurrentPlan, enters the talk time and data amount, runs the
// calculation and compares the whole log, so the order of writing is tested along with the
// figures. The cases cover full results, the point where bad input or an overflow stops the
// writing, the returned outcome and a locale with a decimal comma.
const std::string kNoPlan = LoggedWarning(expected::kNoPlan);
const std::string kBadTalkTime = LoggedWarning(expected::kBadTalkTime);
const std::string kBadDataAmount = LoggedWarning(expected::kBadDataAmount);

class CalculateTest : public ::testing::Test {
 protected:
  // CurrentPlan is a global that outlives each test; resetting it keeps one test's plan out of the
  // next.
  void SetUp() override { CurrentPlan = {}; }

  void Choose(int row) { CurrentPlan = engine::PlanTable[row].rates; }
  std::vector<std::string> Run() {
    // Drops earlier lines so that the result holds one calculation only, which lets a test call
    // Run in a loop.
    window.log.clear();
    Calculate(window.Seams());
    return window.log;
  }

  RecordingWindow window;
};

using Log = std::vector<std::string>;

// The seven lines of a completed calculation in the order they are written; the total goes to two
// labels, Label12 first.
Log Detail(std::string basic, std::string dosu, std::string voice, std::string packets,
           std::string data, std::string total) {
  return {"dbasiclabel=" + basic,    "ddosulabel=" + dosu, "dvoicelabel=" + voice,
          "dpacketlabel=" + packets, "ddatalabel=" + data, "Label12=" + total,
          "dtotallabel=" + total};
}

struct FeeCase {
  const char* name;
  int row;
  const char *hours, *minutes, *seconds, *amount;
  DataUnit unit;
  Log expected;
};

TEST_F(CalculateTest, WritesTheFeeDetailInOrder) {
  // In the first case 30 minutes are 1,800 seconds at 65 won per ten, 11,700 won; 20,000 packets
  // less 15,000 free leave 5,000 at 1.2 won, 6,000 won; with the basic 15,000 that makes 32,700.
  // One kilobyte counts as 2 packets and one megabyte as 2,048, so 0.3 MB is 614.4 packets: shown
  // as 614, but charged at 1.5 won as 921.60. Within the free packets the data charge reads "0원",
  // without decimals.
  const FeeCase cases[] = {
      {"half an hour, 5,000 packets over", 1, "0", "30", "0", "20000", DataUnit::Packets,
       Detail("15,000.00원", "1,800 도수", "11,700.00원", "20,000 패킷", "6,000.00원",
              "32,700.00원")},
      {"no free packets, 1 KB", 0, "0", "0", "5", "1", DataUnit::Kilobytes,
       Detail("7,500.00원", "5 도수", "32.50원", "2 패킷", "3.00원", "7,535.50원")},
      {"2 MB under the allowance", 6, "0", "1", "0", "2", DataUnit::Megabytes,
       Detail("42,000.00원", "60 도수", "108.00원", "4,096 패킷", "0원", "42,108.00원")},
      {"exactly the free packets", 1, "0", "0", "0", "15000", DataUnit::Packets,
       Detail("15,000.00원", "0 도수", "0.00원", "15,000 패킷", "0원", "15,000.00원")},
      {"fractional packets are charged as they are", 0, "0", "0", "0", "0.3", DataUnit::Megabytes,
       Detail("7,500.00원", "0 도수", "0.00원", "614 패킷", "921.60원", "8,421.60원")},
      {"partial call units are not rounded up", 0, "0", "0", "25", "0", DataUnit::Packets,
       Detail("7,500.00원", "25 도수", "162.50원", "0 패킷", "0원", "7,662.50원")},
      {"hours typed with an exponent", 4, "1e2", "0", "0", "0", DataUnit::Packets,
       Detail("15,000.00원", "360,000 도수", "720,000.00원", "0 패킷", "0원", "735,000.00원")},
      {"negative entries flow through", 1, "-1", "0", "0", "-5", DataUnit::Packets,
       Detail("15,000.00원", "-3,600 도수", "-23,400.00원", "-5 패킷", "0원", "-8,400.00원")},
      {"spaces around numbers", 5, " 1 ", "00", "00", " 16000 ", DataUnit::Packets,
       Detail("22,000.00원", "3,600 도수", "6,840.00원", "16,000 패킷", "750.00원", "29,590.00원")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(c.row);
    window.Enter(c.hours, c.minutes, c.seconds, c.amount, c.unit);
    EXPECT_EQ(Run(), c.expected);
  }
}

TEST_F(CalculateTest, NoPlanWarnsAndWritesNothing) {
  // The entries are all valid, so only the plan can cause the warning. The first run relies on the
  // empty plan from SetUp.
  window.Enter("1", "0", "0", "100");
  EXPECT_EQ(Run(), Log{kNoPlan});
  CurrentPlan = {-1, 1, 1, 0};  // not above zero counts as no plan
  EXPECT_EQ(Run(), Log{kNoPlan});
}

TEST_F(CalculateTest, BadTalkTimeWarnsAfterTheBasicCharge) {
  Choose(1);
  // The amount stays valid, so each warning comes from one talk time field. A thousands separator
  // is refused on input, and so is a lone space, though spaces around a number are accepted.
  for (auto [h, m, s] : {std::tuple{"", "0", "0"},
                         {"0", "", "0"},
                         {"0", "0", ""},
                         {"1,000", "0", "0"},
                         {"0", "abc", "0"},
                         {"0", "0", " "}}) {
    SCOPED_TRACE(std::string(h) + "|" + m + "|" + s);
    window.Enter(h, m, s, "0");
    EXPECT_EQ(Run(), (Log{"dbasiclabel=15,000.00원", kBadTalkTime}));
  }
}

TEST_F(CalculateTest, BadDataAmountWarnsAfterTheVoiceCharge) {
  Choose(1);
  // One minute is 60 seconds at 6.5 won, so 390.00 is written before the amount is read. "1e400"
  // is beyond a double's range and counts as a bad entry, not as an overflow.
  for (const char* amount : {"", "1 MB", "1e400", "1.5.2"}) {
    SCOPED_TRACE(amount);
    window.Enter("0", "1", "0", amount);
    EXPECT_EQ(Run(), (Log{"dbasiclabel=15,000.00원", "ddosulabel=60 도수", "dvoicelabel=390.00원",
                          kBadDataAmount}));
  }
}

TEST_F(CalculateTest, OverflowEndsAtTheStepThatOverflowed) {
  Choose(1);
  struct OverflowCase {
    const char *hours, *amount;
    DataUnit unit;
    Log written;
  };
  // 1e308 hours overflow when turned into seconds, before any talk time is written. 1e308 MB times
  // 2,048 and 1.7e308 KB times 2 overflow as packets, after the voice charge.
  const OverflowCase cases[] = {
      {"1e308", "0", DataUnit::Packets, {"dbasiclabel=15,000.00원"}},
      {"0",
       "1e308",
       DataUnit::Megabytes,
       {"dbasiclabel=15,000.00원", "ddosulabel=0 도수", "dvoicelabel=0.00원"}},
      {"0",
       "1.7e308",
       DataUnit::Kilobytes,
       {"dbasiclabel=15,000.00원", "ddosulabel=0 도수", "dvoicelabel=0.00원"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    window.Enter(c.hours, "0", "0", c.amount, c.unit);
    // Calls Calculate directly instead of through Run, which would return no log when the overflow
    // is thrown.
    window.log.clear();
    try {
      Calculate(window.Seams());
      ADD_FAILURE() << "no overflow";
    } catch (const calculator::FloatingPointOverflow& overflow) {
      EXPECT_STREQ(overflow.what(), "Floating point overflow");
    }
    EXPECT_EQ(window.log, c.written);
  }
}

TEST_F(CalculateTest, DataChargeOverflowKeepsThePacketCount) {
  // A packet fee of 10 with no free packets: 1e308 packets still fit a double, but their charge of
  // 1e309 does not.
  CurrentPlan = {1, 10, 0, 0};
  window.Enter("0", "0", "0", "1e308");
  window.log.clear();
  EXPECT_THROW(Calculate(window.Seams()), calculator::FloatingPointOverflow);
  ASSERT_EQ(window.log.size(), 4u);
  EXPECT_EQ(window.log[3], "dpacketlabel=1E308");  // scientific form has no unit word
}

// What it returns, or its overflow carries, is what it wrote, label by label:
// the window's explanations take it as the figures shown.
TEST_F(CalculateTest, ReturnsWhatItWrote) {
  Choose(1);
  // In turn: a full result, a bad amount, a bad talk time and an overflow. The unit is megabytes,
  // so 1e308 already overflows as a packet count.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "20000"}, {"0", "x"}, {"x", "0"}, {"0", "1e308"}};
  for (const auto& [hours, amount] : cases) {
    SCOPED_TRACE(amount);
    window.Enter(hours, "30", "0", amount, DataUnit::Megabytes);
    window.log.clear();
    engine::CalculationOutcome outcome;
    try {
      outcome = Calculate(window.Seams());
    } catch (const calculator::FloatingPointOverflow& overflow) {
      outcome = overflow.Outcome();
    }
    Log written;
    // The texts are filled from the front, so the first empty one marks where the calculation
    // stopped.
    for (std::size_t i = 0; i < outcome.texts.size() && outcome.texts[i]; ++i) {
      written.push_back(std::string(engine::ControlName(engine::kFeeDetailLabels[i])) + "=" +
                        *outcome.texts[i]);
    }
    // The warning's text is taken from the log itself, so this checks that it was logged last,
    // after the labels.
    if (outcome.warning) written.push_back(window.log.back());
    EXPECT_EQ(window.log, written);
    EXPECT_EQ(outcome.plan, CurrentPlan);
  }
}

TEST_F(CalculateTest, CommaDecimalLocaleReadsAndWritesWithComma) {
  window.separators = {".", ","};
  Choose(0);
  window.Enter("0", "0", "2,5", "1,5");
  // 2.5 seconds at 6.5 won are 16.25, and 1.5 packets at 1.5 won are 2.25. The counts are shown
  // rounded, as 3 and 2, while the charges use the fractions.
  EXPECT_EQ(Run(), Detail("7.500,00원", "3 도수", "16,25원", "2 패킷", "2,25원", "7.518,50원"));
}

}  // namespace
