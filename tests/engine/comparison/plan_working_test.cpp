// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_working.h"

#include <gtest/gtest.h>

namespace {

using engine::DataUnit;
using engine::PlanTable;
using engine::PlanWorking;
using engine::Usage;
using engine::Vat;

// The worked example's six figures, each under its name and its figure as
// shown, in the order 계산 writes them; with VAT the headings carry the
// taxed figures and the rates stay without it.
TEST(PlanWorkingTest, EveryFigureOfTheWorkedExampleUnderItsHeading) {
  const Usage workedExample{0, 30, 0, 20000, DataUnit::Packets};
  EXPECT_EQ(PlanWorking(PlanTable[1].rates, workedExample, {}, Vat::Included),
            "기본료: 16,500.00원\n"
            "요금제의 한 달 기본요금 15,000.00원\n"
            "15,000.00원 + 부가세 1,500.00원 = 16,500.00원\n"
            "\n"
            "도수 사용: 1,800 도수\n"
            "30분 = 1,800초 = 180 도수 (1 도수 = 10초)\n"
            "표시된 1,800 도수는 통화 시간을 초로 나타낸 값으로, 도수의 10배입니다.\n"
            "\n"
            "음성 통화료: 12,870.00원\n"
            "180 도수 × 65원 = 11,700.00원\n"
            "11,700.00원 + 부가세 1,170.00원 = 12,870.00원\n"
            "\n"
            "패킷 사용: 20,000 패킷\n"
            "20,000 패킷 (1 패킷 = 512 Byte)\n"
            "\n"
            "데이터 사용: 6,600.00원\n"
            "(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원\n"
            "6,000.00원 + 부가세 600.00원 = 6,600.00원\n"
            "\n"
            "총 사용료: 35,970.00원\n"
            "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원\n"
            "32,700.00원 + 부가세 3,270.00원 = 35,970.00원");
}

// 1.5e308 packets overflow at 1.5원 a packet, in the step that makes the data
// charge and the total: neither has a figure, and each says why.
TEST(PlanWorkingTest, FiguresThatOverflowShowADash) {
  const std::string overflowed =
      "값이 너무 커서 이 금액을 계산할 수 없습니다 (Floating point overflow).";
  const std::string working =
      PlanWorking(PlanTable[0].rates, {0, 0, 0, 1.5e308, DataUnit::Packets}, {}, Vat::Excluded);
  EXPECT_TRUE(
      working.ends_with("\n\n데이터 사용: —\n" + overflowed + "\n\n총 사용료: —\n" + overflowed))
      << working;
}

}  // namespace
