// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/select_plan.h"

#include <gtest/gtest.h>

#include "recording_window.h"

namespace {

using calculator::CurrentPlan;
using calculator::SelectPlan;
using engine::TRatePlan;

// Checks that SelectPlan sets the global CurrentPlan from a row of the plan list and writes four
// summary labels to the recording window. Valid rows, the separator row, indexes outside the list
// and a repeated choice are each run, then compared with the plan held and the lines logged. SetUp
// empties the plan, since it would otherwise carry over between tests.
class SelectPlanTest : public ::testing::Test {
 protected:
  void SetUp() override { CurrentPlan = {}; }
  RecordingWindow window;
};

// The lines are in writing order, with the packet fee before the voice fee.
std::vector<std::string> Summary(std::string basic, std::string packet, std::string voice,
                                 std::string free) {
  return {"basiclabel=" + basic, "packetlabel=" + packet, "voicelabel=" + voice,
          "freelabel=" + free};
}

struct PlanCase {
  int row;
  TRatePlan rates;
  std::vector<std::string> summary;
};

TEST_F(SelectPlanTest, EachPlanRowBecomesCurrentAndFillsTheSummary) {
  // Row 3 is left out because it is the separator, which has its own test below.
  const PlanCase cases[] = {
      {0, {7500, 1.5, 65, 0}, Summary("7,500원", "1.50원", "65원", "0 패킷")},
      {1, {15000, 1.2, 65, 15000}, Summary("15,000원", "1.20원", "65원", "15,000 패킷")},
      {2, {22000, 0.75, 65, 30000}, Summary("22,000원", "0.75원", "65원", "30,000 패킷")},
      {4, {15000, 1.2, 20, 2000}, Summary("15,000원", "1.20원", "20원", "2,000 패킷")},
      {5, {22000, 0.75, 19, 15000}, Summary("22,000원", "0.75원", "19원", "15,000 패킷")},
      {6, {42000, 0.45, 18, 80000}, Summary("42,000원", "0.45원", "18원", "80,000 패킷")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The window is shared by all the cases, so the previous summary must go first.
    window.log.clear();
    SelectPlan(c.row, window.Seams());
    EXPECT_EQ(CurrentPlan.basicfee, c.rates.basicfee);
    EXPECT_EQ(CurrentPlan.packetfee, c.rates.packetfee);
    EXPECT_EQ(CurrentPlan.voicefee, c.rates.voicefee);
    EXPECT_EQ(CurrentPlan.freepacket, c.rates.freepacket);
    EXPECT_EQ(window.log, c.summary);
  }
}

TEST_F(SelectPlanTest, SeparatorWarnsFirstThenClearsThePlan) {
  // Starts from a real plan, so that the zeros checked below show it was cleared.
  SelectPlan(6, window.Seams());
  window.log.clear();
  SelectPlan(3, window.Seams());
  std::vector<std::string> log{LoggedWarning(expected::kWrongPlan)};
  for (auto& line : Summary("0원", "0.00원", "0원", "0 패킷")) log.push_back(line);
  EXPECT_EQ(window.log, log);
  EXPECT_EQ(CurrentPlan.basicfee, 0);
  EXPECT_EQ(CurrentPlan.freepacket, 0);
}

TEST_F(SelectPlanTest, OutOfRangeIndexKeepsThePlanButRewritesTheSummary) {
  SelectPlan(1, window.Seams());
  // One below the first row, one past the last row, 6, and one far outside. The summary is written
  // again from the plan of row 1.
  for (int index : {-1, 7, 100}) {
    window.log.clear();
    SelectPlan(index, window.Seams());
    EXPECT_EQ(CurrentPlan.basicfee, 15000);
    EXPECT_EQ(window.log, Summary("15,000원", "1.20원", "65원", "15,000 패킷"));
  }
}

TEST_F(SelectPlanTest, ChoosingTheSameRowTwiceGivesTheSameSummary) {
  SelectPlan(2, window.Seams());
  const auto first = window.log;
  // Without this the second log would hold both summaries, eight lines against four.
  window.log.clear();
  SelectPlan(2, window.Seams());
  EXPECT_EQ(window.log, first);
  EXPECT_EQ(CurrentPlan.basicfee, 22000);
}

}  // namespace
