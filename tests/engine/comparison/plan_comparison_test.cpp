// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_comparison.h"

#include <gtest/gtest.h>

#include "engine/words/texts.h"
#include "recording_window.h"

namespace {

using engine::PlanComparison;
using engine::PlanTable;
using engine::TRatePlan;

using engine::DataUnit;

using Cells = std::array<std::string, 6>;

// The tests type a usage through Compare and read the finished comparison: its cells, sentences,
// lines and axes. Expected figures are worked out by hand from the plan table.
class PlanComparisonTest : public ::testing::Test {
 protected:
  // No VAT is asked for, so the figures are those without it. The empty rates as default mean no
  // plan is chosen. The entries stay in the window afterwards, so a test can read the same usage
  // again.
  PlanComparison Compare(std::string hours, std::string minutes, std::string seconds,
                         std::string amount, DataUnit unit = DataUnit::Packets,
                         TRatePlan chosen = {}) {
    window.Enter(hours, minutes, seconds, amount, unit);
    return engine::ComparePlans(
        engine::ReadEntries(engine::Typed(window), chosen, window.separators));
  }
  // Gathers the rows so that one check covers the whole table and a failure prints all of it. The
  // columns are name, basic charge, talk, data, total and note.
  static std::vector<Cells> CellsOf(const PlanComparison& comparison) {
    std::vector<Cells> cells;
    for (const auto& plan : comparison.plans) cells.push_back(plan.cells);
    return cells;
  }

  // Separators have to be set here before Compare is called, since it reads the entries by them.
  RecordingWindow window;
};

TEST_F(PlanComparisonTest, ListsTheSixPlansAsTheFeeDetailShowsThem) {
  // 180 call units and 20,000 packets; Data 슬림형 chosen.
  const PlanComparison comparison =
      Compare("0", "30", "0", "20000", DataUnit::Packets, PlanTable[0].rates);
  ASSERT_EQ(comparison.plans.size(), 6u);
  // Row 3 of the table is the separator between the groups and is skipped.
  const int rows[] = {0, 1, 2, 4, 5, 6};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(comparison.plans[i].listRow, rows[i]);
  }
  // Data 슬림형 is 7,500 + 180 × 65 + 20,000 × 1.5 = 49,200. Data 레귤러 플러스 is 22,000 + 180 × 19 +
  // 5,000 × 0.75 = 29,170, the lowest. A data charge within the free packets reads 0원, without
  // decimals.
  const std::vector<Cells> expected = {
      {"[데이터 중심] Data 슬림형", "7,500.00원", "11,700.00원", "30,000.00원", "49,200.00원",
       "선택"},
      {"[데이터 중심] Data 라이트", "15,000.00원", "11,700.00원", "6,000.00원", "32,700.00원", ""},
      {"[데이터 중심] Data 레귤러", "22,000.00원", "11,700.00원", "0원", "33,700.00원", ""},
      {"[데이터 음성 혼합형] Data 라이트 플러스", "15,000.00원", "3,600.00원", "21,600.00원",
       "40,200.00원", ""},
      {"[데이터 음성 혼합형] Data 레귤러 플러스", "22,000.00원", "3,420.00원", "3,750.00원",
       "29,170.00원", "최저"},
      {"[데이터 음성 혼합형] Data 프리미엄", "42,000.00원", "3,240.00원", "0원", "45,240.00원", ""},
  };
  EXPECT_EQ(CellsOf(comparison), expected);
  EXPECT_TRUE(comparison.plans[4].cheapest);
  // The fee is also kept as a number beside its formatted cell.
  EXPECT_EQ(comparison.plans[1].fee.total, 32700);
  // The saving is the chosen plan's total less the cheapest, 49,200 − 29,170 = 20,030.
  EXPECT_EQ(comparison.summary,
            "가장 싼 요금제는 Data 레귤러 플러스 (29,170.00원)입니다. "
            "지금 고른 Data 슬림형보다 한 달에 20,030.00원 아낍니다.");
  EXPECT_TRUE(comparison.problem.empty());
  // Twice 20,000 packets is past 1.25 × 26,040, where 레귤러 takes over.
  EXPECT_EQ(comparison.amountAxis.end, 50000);
  // The six lines come from TotalLineCorners over the axis: Data 라이트 is
  // 26,700 to its 15,000 free packets, then 1.2 a packet to 68,700.
  ASSERT_EQ(comparison.plans[1].line.size(), 3u);
  EXPECT_EQ(comparison.plans[1].line[2].amount, 50000);
  EXPECT_EQ(comparison.plans[1].line[2].total, 68700);
  // The highest total, Data 슬림형's 19,200 + 75,000 at 50,000 packets.
  EXPECT_EQ(comparison.totalAxis.end, 100000);
}

// What a screen reader says of the chart: the cheapest at the typed amount,
// then the cheapest along the amount axis from zero.
TEST_F(PlanComparisonTest, TheChartIsDescribedInWords) {
  struct DescriptionCase {
    const char* name;
    const char *hours, *amount;
    DataUnit unit;
    std::string description;
  };
  // In the second case 100 hours are 36,000 call units. Data 프리미엄's 18원 a unit then saves 36,000원
  // over 레귤러 플러스, more than the 20,000원 its basic charge is higher, so it is cheapest from the
  // first packet. In the third case two packets make one KB, so the change at 5,000 packets reads
  // as 2,500 KB.
  const DescriptionCase cases[] = {
      // 180 call units: 라이트 플러스 at 18,600 to 2,000 packets, then 1.2 a
      // packet, meets 레귤러 플러스's 25,420 at 2,000 + 6,820 / 1.2; that, from
      // 15,000 packets at 0.75, meets 레귤러's 33,700 at 15,000 + 8,280 / 0.75;
      // 레귤러, from 30,000, meets 프리미엄's 45,240 at 30,000 + 11,540 / 0.75.
      {"half an hour", "0.5", "20000", DataUnit::Packets,
       "20,000 패킷에서 가장 싼 요금제는 Data 레귤러 플러스입니다. 가장 싼 요금제는 "
       "0 패킷부터 Data 라이트 플러스, 7,683.33 패킷부터 Data 레귤러 플러스, "
       "26,040 패킷부터 Data 레귤러, 45,386.67 패킷부터 Data 프리미엄입니다."},
      {"no change", "100", "0", DataUnit::Kilobytes,
       "0 KB에서 가장 싼 요금제는 Data 프리미엄입니다. "
       "데이터 사용량이 늘어도 가장 싼 요금제는 바뀌지 않습니다."},
      {"in KB", "0", "2.5", DataUnit::Kilobytes,
       "2.5 KB에서 가장 싼 요금제는 Data 슬림형입니다. 가장 싼 요금제는 "
       "0 KB부터 Data 슬림형, 2,500 KB부터 Data 라이트, 10,416.67 KB부터 Data 레귤러, "
       "28,333.33 KB부터 Data 프리미엄입니다."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Minutes and seconds are 0, so the talk comes from the hours alone.
    EXPECT_EQ(Compare(c.hours, "0", "0", c.amount, c.unit).chartDescription, c.description);
  }
}

// The ranges of plan_crossings_test, rounded for display: at 40 minutes the
// cheapest changes at 22,900 / 3 packets (7,633.33; 3,816.67 KB; 3.73 MB),
// 29,720 (14,860 KB; 14.51 MB) and 124,880 / 3 (41,626.67; 20,813.33 KB;
// 20.33 MB); with no talk at 5,000, 62,500 / 3 and 170,000 / 3 packets.
TEST_F(PlanComparisonTest, TheCheapestPlanOfEachRangeIsSaidInOneLine) {
  struct RangesCase {
    const char* name;
    const char *hours, *minutes, *amount;
    DataUnit unit;
    std::string line;
  };
  // The first three cases are one usage in three units, so the plans must match and only the
  // numbers change. The last range has no upper end and reads 이상. The mark for the current usage
  // moves with the amount and appears twice on a boundary. In the last case even the cheapest
  // talk, 3.6e307 call units × 18원, is past the double range, so a message replaces the ranges.
  const RangesCase cases[] = {
      {"40 minutes, 3 MB", "0", "40", "3", DataUnit::Megabytes,
       "0 ~ 3.73 MB: Data 라이트 플러스 (지금 사용량) · 3.73 ~ 14.51 MB: Data 레귤러 플러스 · "
       "14.51 ~ 20.33 MB: Data 레귤러 · 20.33 MB 이상: Data 프리미엄"},
      {"the same in KB", "0", "40", "3072", DataUnit::Kilobytes,
       "0 ~ 3,816.67 KB: Data 라이트 플러스 (지금 사용량) · 3,816.67 ~ 14,860 KB: "
       "Data 레귤러 플러스 · 14,860 ~ 20,813.33 KB: Data 레귤러 · 20,813.33 KB 이상: Data "
       "프리미엄"},
      {"the same in packets", "0", "40", "6144", DataUnit::Packets,
       "0 ~ 7,633.33 패킷: Data 라이트 플러스 (지금 사용량) · 7,633.33 ~ 29,720 패킷: "
       "Data 레귤러 플러스 · 29,720 ~ 41,626.67 패킷: Data 레귤러 · 41,626.67 패킷 이상: "
       "Data 프리미엄"},
      {"past the last change", "0", "40", "30", DataUnit::Megabytes,
       "0 ~ 3.73 MB: Data 라이트 플러스 · 3.73 ~ 14.51 MB: Data 레귤러 플러스 · "
       "14.51 ~ 20.33 MB: Data 레귤러 · 20.33 MB 이상: Data 프리미엄 (지금 사용량)"},
      // At 5,000 packets 슬림형 and 라이트 cost the same: both ranges hold it.
      {"no talk, on a boundary", "0", "0", "5000", DataUnit::Packets,
       "0 ~ 5,000 패킷: Data 슬림형 (지금 사용량) · 5,000 ~ 20,833.33 패킷: Data 라이트 "
       "(지금 사용량) · 20,833.33 ~ 56,666.67 패킷: Data 레귤러 · 56,666.67 패킷 이상: "
       "Data 프리미엄"},
      {"one plan throughout", "100", "0", "0", DataUnit::Kilobytes,
       "0 KB 이상: Data 프리미엄 (지금 사용량)"},
      {"every talk charge overflows", "1e305", "0", "0", DataUnit::Packets,
       "총 사용료가 너무 커서 요금제를 비교할 수 없습니다."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The line is compared whole, so the order of the ranges and the place of the current-usage
    // mark are checked too.
    EXPECT_EQ(Compare(c.hours, c.minutes, "0", c.amount, c.unit).cheapestRanges, c.line);
  }
}

// The changes as above: at 40 minutes 3.73, 14.51 and 20.33 MB; with no talk
// 5,000, 20,833.33 and 56,666.67 packets.
TEST_F(PlanComparisonTest, TheHeadroomToTheNextChangeIsSaidEachWay) {
  struct HeadroomCase {
    const char* name;
    const char *minutes, *amount;
    DataUnit unit;
    std::string headroom;
  };
  // Using more is said before using less, and a side without a change is left out: nothing lies
  // below the first range or above the last. Between two changes, 10 MB is 14.51 − 10 = 4.51 MB
  // from one and 10 − 3.73 = 6.27 MB from the other. On a change, that change itself is passed
  // over, as a distance of 0 would say nothing: from 29,720 packets the sentences give 41,626.67 −
  // 29,720 and 29,720 − 7,633.33. With one plan throughout, or no totals to compare, the text is
  // empty.
  const HeadroomCase cases[] = {
      {"below the first change", "40", "3", DataUnit::Megabytes,
       "데이터를 0.73 MB 더 쓰면 Data 레귤러 플러스가 더 쌉니다."},
      {"the same in KB", "40", "3072", DataUnit::Kilobytes,
       "데이터를 744.67 KB 더 쓰면 Data 레귤러 플러스가 더 쌉니다."},
      {"the same in packets", "40", "6144", DataUnit::Packets,
       "데이터를 1,489.33 패킷 더 쓰면 Data 레귤러 플러스가 더 쌉니다."},
      {"between two changes", "40", "10", DataUnit::Megabytes,
       "데이터를 4.51 MB 더 쓰면 Data 레귤러가 더 쌉니다. "
       "6.27 MB 덜 쓰면 Data 라이트 플러스가 더 쌉니다."},
      {"a plan whose name ends in a consonant", "0", "6000", DataUnit::Packets,
       "데이터를 14,833.33 패킷 더 쓰면 Data 레귤러가 더 쌉니다. "
       "1,000 패킷 덜 쓰면 Data 슬림형이 더 쌉니다."},
      // 29,720 packets is where 레귤러 플러스 and 레귤러 meet: the changes either side of it.
      {"on a change", "40", "29720", DataUnit::Packets,
       "데이터를 11,906.67 패킷 더 쓰면 Data 프리미엄이 더 쌉니다. "
       "22,086.67 패킷 덜 쓰면 Data 라이트 플러스가 더 쌉니다."},
      {"on the first change", "0", "5000", DataUnit::Packets,
       "데이터를 15,833.33 패킷 더 쓰면 Data 레귤러가 더 쌉니다."},
      // 0.001 packets from a change reads as on it.
      {"just below a change", "0", "4999.999", DataUnit::Packets,
       "데이터를 15,833.33 패킷 더 쓰면 Data 레귤러가 더 쌉니다."},
      {"just above a change", "40", "29720.001", DataUnit::Packets,
       "데이터를 11,906.67 패킷 더 쓰면 Data 프리미엄이 더 쌉니다. "
       "22,086.67 패킷 덜 쓰면 Data 라이트 플러스가 더 쌉니다."},
      {"in the last open range", "40", "30", DataUnit::Megabytes,
       "데이터를 9.67 MB 덜 쓰면 Data 레귤러가 더 쌉니다."},
      {"one plan throughout", "6000", "0", DataUnit::Kilobytes, ""},
      {"every talk charge overflows", "1e305", "0", DataUnit::Packets, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The talk is typed as minutes here, so 6,000 minutes are the 100 hours of the ranges test.
    EXPECT_EQ(Compare("0", c.minutes, "0", c.amount, c.unit).headroom, c.headroom);
  }
}

// Made-up separators of several bytes, so that no default can pass.
TEST_F(PlanComparisonTest, AmountsAndTotalsUseTheUsersSeparators) {
  // The first separator groups thousands and the second marks the decimals. They are set before
  // Compare because they decide both how 1·5 is read and how the results are written.
  window.separators = {"\u202f", "·"};
  const PlanComparison comparison = Compare("0", "0", "0", "1·5", DataUnit::Megabytes);
  // 1.5 MB is 3,072 packets, so the total is 7,500 + 3,072 × 1.5 = 12,108원, large enough to need
  // the grouping separator.
  EXPECT_EQ(comparison.plans[0].cells[4], "12\u202f108·00원");
  EXPECT_EQ(comparison.summary, "가장 싼 요금제는 Data 슬림형 (12\u202f108·00원)입니다.");
  EXPECT_EQ(comparison.chartDescription,
            "1·5 MB에서 가장 싼 요금제는 Data 슬림형입니다. 가장 싼 요금제는 0 MB부터 Data 슬림형, "
            "2·44 MB부터 Data 라이트, 10·17 MB부터 Data 레귤러, 27·67 MB부터 Data 프리미엄입니다.");
  // This types a new usage into the same window, whose separators stay in force. The amounts in KB
  // reach the thousands, so grouping is seen in the ranges as well.
  EXPECT_EQ(
      Compare("0", "40", "0", "0", DataUnit::Kilobytes).cheapestRanges,
      "0 ~ 3\u202f816·67 KB: Data 라이트 플러스 (지금 사용량) · 3\u202f816·67 ~ 14\u202f860 KB: "
      "Data 레귤러 플러스 · 14\u202f860 ~ 20\u202f813·33 KB: Data 레귤러 · "
      "20\u202f813·33 KB 이상: Data 프리미엄");
  EXPECT_EQ(Compare("0", "40", "0", "0", DataUnit::Kilobytes).headroom,
            "데이터를 3\u202f816·67 KB 더 쓰면 Data 레귤러 플러스가 더 쌉니다.");
}

// At 5,000 packets without talk Data 슬림형 (7,500 + 7,500) and Data 라이트
// (15,000, all free) cost the same.
TEST_F(PlanComparisonTest, EveryPlanTyingForTheLowestTotalIsMarked) {
  const PlanComparison comparison = Compare("0", "0", "0", "5000");
  std::vector<std::string> notes;
  // The sixth cell holds the note.
  for (const auto& plan : comparison.plans) notes.push_back(plan.cells[5]);
  EXPECT_EQ(notes, (std::vector<std::string>{"최저", "최저", "", "", "", ""}));
  // Both names are listed in table order before the one total they share.
  EXPECT_EQ(comparison.summary, "가장 싼 요금제는 Data 슬림형, Data 라이트 (15,000.00원)입니다.");
}

// The plan in force is marked 선택, beside 최저 when it is one of the cheapest.
TEST_F(PlanComparisonTest, TheChosenPlanIsMarked) {
  struct ChosenCase {
    const char* name;
    TRatePlan chosen;
    std::vector<std::string> notes;
  };
  // The usage is the same in each case, so 최저 stays on the first two plans and only 선택 moves. When
  // a plan has both notes, 최저 comes first. The separator row is a row of the table but not a plan,
  // so choosing its rates marks nothing.
  const ChosenCase cases[] = {
      {"no plan chosen", {}, {"최저", "최저", "", "", "", ""}},
      {"one of the cheapest", PlanTable[1].rates, {"최저", "최저, 선택", "", "", "", ""}},
      {"a dearer plan", PlanTable[6].rates, {"최저", "최저", "", "", "", "선택"}},
      {"the separator row", PlanTable[3].rates, {"최저", "최저", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanComparison comparison = Compare("0", "0", "0", "5000", DataUnit::Packets, c.chosen);
    std::vector<std::string> notes;
    for (const auto& plan : comparison.plans) notes.push_back(plan.cells[5]);
    EXPECT_EQ(notes, c.notes);
  }
}

// With VAT each money figure is its own amount × 1.1: the cells, the cheapest
// and the sentence, and the chart's totals; the crossings stay where they are.
TEST_F(PlanComparisonTest, WithVatEveryMoneyFigureIncludesIt) {
  // This call also fills the window, which the taxed comparison below reads again. It must come
  // first, or the two would not be about the same usage.
  const PlanComparison without =
      Compare("0", "30", "0", "20000", DataUnit::Packets, PlanTable[1].rates);
  // Calls ComparePlans directly, because the fixture's Compare has no argument for VAT.
  const PlanComparison with = engine::ComparePlans(
      engine::ReadEntries(engine::Typed(window), PlanTable[1].rates, window.separators),
      engine::Vat::Included);
  EXPECT_EQ(with.vat, engine::Vat::Included);
  EXPECT_EQ(with.plans[1].cells, (Cells{"[데이터 중심] Data 라이트", "16,500.00원", "12,870.00원",
                                        "6,600.00원", "35,970.00원", "선택"}));
  EXPECT_EQ(with.plans[2].cells[3], "0원");  // nothing charged stays as the fee detail shows it
  EXPECT_EQ(with.plans[4].cells[5], "최저");
  // Both totals are taxed before the saving is taken: 35,970 − 32,087 = 3,883원.
  EXPECT_EQ(with.summary,
            "가장 싼 요금제는 Data 레귤러 플러스 (32,087.00원)입니다. "
            "지금 고른 Data 라이트보다 한 달에 3,883.00원 아낍니다.");
  // The sizes are asserted here and for each line below, because the loops use one index for both
  // comparisons.
  ASSERT_EQ(with.plans.size(), without.plans.size());
  for (std::size_t i = 0; i < with.plans.size(); ++i) {
    SCOPED_TRACE(with.plans[i].name);
    ASSERT_EQ(with.plans[i].line.size(), without.plans[i].line.size());
    for (std::size_t j = 0; j < with.plans[i].line.size(); ++j) {
      EXPECT_EQ(with.plans[i].line[j].amount, without.plans[i].line[j].amount);
      // The amounts must be identical, but the taxed totals may differ in the last bits from this
      // product, so they are compared as nearly equal doubles.
      EXPECT_DOUBLE_EQ(with.plans[i].line[j].total, without.plans[i].line[j].total * 1.1);
    }
  }
  ASSERT_EQ(with.crossings.size(), without.crossings.size());
  for (std::size_t i = 0; i < with.crossings.size(); ++i) {
    // Every total is multiplied by the same factor, so two plans that cost the same without VAT
    // still do with it.
    EXPECT_EQ(with.crossings[i].amount, without.crossings[i].amount);
  }
  // Only a lower bound is checked: the axis ends at a round figure, which need not be 1.1 times
  // the untaxed one.
  EXPECT_GE(with.totalAxis.end, 94200 * 1.1);  // 슬림형's highest total, taxed
  // The description names plans and amounts but no money, so VAT leaves it as it is.
  EXPECT_EQ(with.chartDescription, without.chartDescription);
}

TEST_F(PlanComparisonTest, TheSavingIsSaidOnlyForAChosenPlanThatIsNotTheCheapest) {
  struct SummaryCase {
    const char* name;
    TRatePlan chosen;
    std::string summary;
  };
  // At 5,000 packets without talk these two tie, so every case below starts with this sentence and
  // differs only in whether a saving follows.
  const std::string cheapest = "가장 싼 요금제는 Data 슬림형, Data 라이트 (15,000.00원)입니다.";
  // 라이트 플러스 has the same basic charge of 15,000원 as 라이트, but costs 3,000 charged packets × 1.2 =
  // 3,600원 more, so the basic charge alone cannot identify the chosen plan. The last case has the
  // charges of 프리미엄 without its 80,000 free packets. It matches no row, so no saving is said.
  const SummaryCase cases[] = {
      {"no plan chosen", {}, cheapest},
      {"one of the cheapest", PlanTable[1].rates, cheapest},
      {"the separator row", PlanTable[3].rates, cheapest},
      {"a dearer plan", PlanTable[6].rates,
       cheapest + " 지금 고른 Data 프리미엄보다 한 달에 27,000.00원 아낍니다."},
      {"a plan sharing the basic charge of a cheapest one", PlanTable[4].rates,
       cheapest + " 지금 고른 Data 라이트 플러스보다 한 달에 3,600.00원 아낍니다."},
      {"rates of no row", {42000, 0.45, 18, 0}, cheapest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Compare("0", "0", "0", "5000", DataUnit::Packets, c.chosen).summary, c.summary);
  }
}

TEST_F(PlanComparisonTest, OverflowedFiguresShowADash) {
  struct OverflowCase {
    const char *name, *hours, *amount;
    DataUnit unit;
    std::vector<Cells> cells;
    std::string summary;
  };
  // A talk charge that overflows also makes the data cell a dash, even with no data used, while
  // the plans whose talk still fits show 0원 there. In the first two cases 최저 goes to the lowest
  // total that is still a number. Data 슬림형 is chosen throughout, yet no saving is said because its
  // own total is unknown. In the last case the conversion to packets, 1e308 × 2,048, overflows
  // already, so no plan is cheapest and the summary says why.
  const OverflowCase cases[] = {
      // 1.2 and 1.5 a packet overflow; 0.75 and 0.45 do not.
      {"the dearer packets",
       "0",
       "1.5e308",
       DataUnit::Packets,
       {{"[데이터 중심] Data 슬림형", "7,500.00원", "0.00원", "—", "—", "선택"},
        {"[데이터 중심] Data 라이트", "15,000.00원", "0.00원", "—", "—", ""},
        {"[데이터 중심] Data 레귤러", "22,000.00원", "0.00원", "1.125E308", "1.125E308", ""},
        {"[데이터 음성 혼합형] Data 라이트 플러스", "15,000.00원", "0.00원", "—", "—", ""},
        {"[데이터 음성 혼합형] Data 레귤러 플러스", "22,000.00원", "0.00원", "1.125E308",
         "1.125E308", ""},
        {"[데이터 음성 혼합형] Data 프리미엄", "42,000.00원", "0.00원", "6.75E307", "6.75E307",
         "최저"}},
       "가장 싼 요금제는 Data 프리미엄 (6.75E307)입니다."},
      // 7.2e306 call units: 65원 a unit overflows, 18 to 20원 do not.
      {"the dearer call units",
       "2e304",
       "0",
       DataUnit::Packets,
       {{"[데이터 중심] Data 슬림형", "7,500.00원", "—", "—", "—", "선택"},
        {"[데이터 중심] Data 라이트", "15,000.00원", "—", "—", "—", ""},
        {"[데이터 중심] Data 레귤러", "22,000.00원", "—", "—", "—", ""},
        {"[데이터 음성 혼합형] Data 라이트 플러스", "15,000.00원", "1.44E308", "0원", "1.44E308",
         ""},
        {"[데이터 음성 혼합형] Data 레귤러 플러스", "22,000.00원", "1.368E308", "0원", "1.368E308",
         ""},
        {"[데이터 음성 혼합형] Data 프리미엄", "42,000.00원", "1.296E308", "0원", "1.296E308",
         "최저"}},
       "가장 싼 요금제는 Data 프리미엄 (1.296E308)입니다."},
      {"packets of every plan",
       "0",
       "1e308",
       DataUnit::Megabytes,
       {{"[데이터 중심] Data 슬림형", "7,500.00원", "0.00원", "—", "—", "선택"},
        {"[데이터 중심] Data 라이트", "15,000.00원", "0.00원", "—", "—", ""},
        {"[데이터 중심] Data 레귤러", "22,000.00원", "0.00원", "—", "—", ""},
        {"[데이터 음성 혼합형] Data 라이트 플러스", "15,000.00원", "0.00원", "—", "—", ""},
        {"[데이터 음성 혼합형] Data 레귤러 플러스", "22,000.00원", "0.00원", "—", "—", ""},
        {"[데이터 음성 혼합형] Data 프리미엄", "42,000.00원", "0.00원", "—", "—", ""}},
       "총 사용료가 너무 커서 요금제를 비교할 수 없습니다."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanComparison comparison =
        Compare(c.hours, "0", "0", c.amount, c.unit, PlanTable[0].rates);
    // The cells are compared as one table, so an overflow in one plan must not disturb its
    // neighbours.
    EXPECT_EQ(CellsOf(comparison), c.cells);
    EXPECT_EQ(comparison.summary, c.summary);
  }
}

// The six rows still come, with their list texts only.
TEST_F(PlanComparisonTest, AnEntryThatIsNotANumberOrNegativeGivesAMessageAndNoFigures) {
  // The problem is one of the shared warning texts, compared as the user would read it. The
  // seconds are 0 in each case.
  struct ProblemCase {
    const char *hours, *minutes, *amount;
    std::string_view problem;
  };
  // An empty entry, a grouping comma, a unit after the number and a value past the double range
  // all count as not a number. When both talk and data are wrong, the talk message is the one
  // given. With 1 hour and −5 minutes the talk adds up to a positive 55 minutes and is still
  // refused, so each entry is checked on its own and not just the sum.
  const ProblemCase cases[] = {
      {"", "0", "0", engine::kTalkTimeWarning},
      {"0", "1,000", "0", engine::kTalkTimeWarning},
      {"0", "0", "1 MB", engine::kDataAmountWarning},
      {"0", "0", "1e400", engine::kDataAmountWarning},
      {"x", "0", "x", engine::kTalkTimeWarning},
      // Below zero, as if not a number: a negative entry has no fees to compare.
      {"0", "-5", "0", engine::kNegativeTalkTimeWarning},
      {"1", "-5", "0", engine::kNegativeTalkTimeWarning},
      {"0", "0", "-0.5", engine::kNegativeDataAmountWarning},
      {"-1", "0", "-1", engine::kNegativeTalkTimeWarning},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hours) + "|" + c.minutes + "|" + c.amount);
    const PlanComparison comparison = Compare(c.hours, c.minutes, "0", c.amount);
    EXPECT_EQ(comparison.problem, c.problem);
    ASSERT_EQ(comparison.plans.size(), 6u);
    // Position 3 is row 4 of the table, as the separator row is left out. The other five cells
    // must be empty strings, not zeros.
    EXPECT_EQ(comparison.plans[3].cells, Cells({std::string(PlanTable[4].text)}));
    EXPECT_FALSE(comparison.plans[3].cheapest);
    // With no totals there is nothing to draw or to cross, and no plan may be called cheapest.
    EXPECT_TRUE(comparison.plans[3].line.empty());
    EXPECT_TRUE(comparison.crossings.empty());
    EXPECT_TRUE(comparison.summary.empty());
    EXPECT_TRUE(comparison.chartDescription.empty());
    // The ranges line repeats the message, while the summary, the description and the headroom
    // stay empty.
    EXPECT_EQ(comparison.cheapestRanges, c.problem);
    EXPECT_TRUE(comparison.headroom.empty());
  }
}

}  // namespace
