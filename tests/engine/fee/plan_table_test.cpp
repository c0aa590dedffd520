// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/fee/rate_plan.h"

namespace {

// Fixes the order and wording of the plan list: a plan's name is its row text without the
// bracketed group caption, and row 3 is a divider, not a plan.
TEST(PlanTableTest, ListTextsAreTheRowsInOrder) {
  EXPECT_EQ(engine::PlanTable[0].text, "[데이터 중심] Data 슬림형");
  EXPECT_EQ(engine::PlanTable[3].text, std::string(35, '='));
  EXPECT_EQ(engine::PlanTable[6].text, "[데이터 음성 혼합형] Data 프리미엄");
}

TEST(PlanTableTest, NamesFollowTheGroupCaption) {
  EXPECT_EQ(engine::PlanTable[0].Name(), "Data 슬림형");
  EXPECT_EQ(engine::PlanTable[4].Name(), "Data 라이트 플러스");
  EXPECT_FALSE(engine::PlanTable[3].IsPlan());
}

}  // namespace
