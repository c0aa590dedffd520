// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_comparison.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/comparison/plan_chart.h"
#include "engine/words/texts.h"

namespace {

using engine::DataUnit;
using engine::PlanTable;
using engine::TRatePlan;
using engine::Vat;
using engine::YearComparison;

// Positions among the six plans.
constexpr std::size_t kSlim = 0, kLight = 1, kRegular = 2, kLightPlus = 3, kRegularPlus = 4,
                      kPremium = 5;

// Runs whole years of typed usage through CompareYear and checks sums, cheapest plans, notes and
// sentences against figures worked out by hand. Year builds the input, pairing talk and data by
// position: data needs at least as many entries as talk, neither may pass twelve, and months
// beyond the end stay empty. Two example years feed several tests, one where the average month
// points to the year's cheapest plan and one where it misleads. Other tests cover ties, gaps, VAT,
// overflow and unreadable cells, and the last reads the text for a single month.
engine::YearInput Year(const std::vector<std::string>& talk, const std::vector<std::string>& data,
                       DataUnit unit = DataUnit::Megabytes, TRatePlan chosen = {},
                       Vat vat = Vat::Excluded, engine::Separators separators = {}) {
  engine::YearInput input{
      .cells = {}, .unit = unit, .chosen = chosen, .separators = separators, .vat = vat};
  for (std::size_t month = 0; month < talk.size(); ++month) {
    input.cells[month] = {talk[month], data[month]};
  }
  return input;
}

// Example 1: the two 플러스 plans share the months.
engine::YearInput FirstExample(Vat vat = Vat::Excluded, TRatePlan chosen = {}) {
  return Year({"40", "35", "90", "60", "30", "45", "80", "50", "40", "70", "30", "55"},
              {"2", "8", "1", "3", "5", "2", "10", "6", "1", "4", "2", "7"}, DataUnit::Megabytes,
              chosen, vat);
}

// Example 2: 30 minutes a month, 2 MB but for one month of 30 MB.
engine::YearInput SecondExample(DataUnit unit = DataUnit::Megabytes, TRatePlan chosen = {},
                                engine::Separators separators = {}) {
  // The same usage in each unit: 1 MB is 1,024 KB and a packet is half a KB, so 2 MB is 2,048 KB
  // or 4,096 packets. Equal usage has to give equal sums.
  const char* little = unit == DataUnit::Megabytes   ? "2"
                       : unit == DataUnit::Kilobytes ? "2048"
                                                     : "4096";
  const char* much = unit == DataUnit::Megabytes   ? "30"
                     : unit == DataUnit::Kilobytes ? "30720"
                                                   : "61440";
  std::vector<std::string> data(12, little);
  // Index 5 is June, the single heavy month that pulls the average away from the other eleven.
  data[5] = much;
  return Year(std::vector<std::string>(12, "30"), data, unit, chosen, Vat::Excluded, separators);
}

// The five cells of a plan are its list text, the sum, the average per month, the number of months
// it is cheapest in, and the note.
std::vector<std::array<std::string, 5>> CellsOf(const YearComparison& year) {
  std::vector<std::array<std::string, 5>> cells;
  for (const auto& plan : year.plans) cells.push_back(plan.cells);
  return cells;
}

std::vector<int> CheapestMonthsOf(const YearComparison& year) {
  std::vector<int> counts;
  for (const auto& plan : year.plans) counts.push_back(plan.cheapestMonths);
  return counts;
}

TEST(YearComparisonTest, FirstExampleSplitsTheMonthsBetweenThePlusPlans) {
  const YearComparison year = engine::CompareYear(FirstExample());
  EXPECT_TRUE(year.problem.empty());
  // The loop and the indexing below rely on twelve entries, so a wrong count ends the test here.
  ASSERT_EQ(year.months.size(), 12u);
  const std::vector<std::array<std::string, 5>> cells = {
      {"[데이터 중심] Data 슬림형", "490,422.00원", "40,868.50원", "0개월", ""},
      {"[데이터 중심] Data 라이트", "431,986.80원", "35,998.90원", "0개월", ""},
      {"[데이터 중심] Data 레귤러", "507,750.00원", "42,312.50원", "0개월", ""},
      {"[데이터 음성 혼합형] Data 라이트 플러스", "351,537.60원", "29,294.80원", "6개월", ""},
      {"[데이터 음성 혼합형] Data 레귤러 플러스", "340,398.00원", "28,366.50원", "6개월", "최저"},
      {"[데이터 음성 혼합형] Data 프리미엄", "571,500.00원", "47,625.00원", "0개월", ""},
  };
  EXPECT_EQ(CellsOf(year), cells);
  std::vector<std::size_t> cheapest;
  for (const auto& month : year.months) {
    // No month of this example is a tie, so the first entry is the whole answer.
    ASSERT_EQ(month.cheapest.size(), 1u);
    cheapest.push_back(month.cheapest[0]);
  }
  const std::size_t L = kLightPlus, R = kRegularPlus;
  EXPECT_EQ(cheapest, (std::vector<std::size_t>{L, R, L, L, R, L, R, R, L, R, L, R}));
  // March: 90 minutes, 1 MB.
  EXPECT_EQ(year.plans[kLightPlus].totals[2], 15000 + 540 * 20 + 48 * 1.2);
  // 52.08 minutes and 4.25 MB a month point to the same plan.
  EXPECT_EQ(year.averageMonth.amount, 4.25);
  // The average month agrees with the year's cheapest plan, so the summary below needs just its
  // first sentence.
  EXPECT_EQ(year.cheapestOnAverage, std::vector<std::size_t>{kRegularPlus});
  EXPECT_EQ(year.summary, "12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (340,398.00원)입니다.");
}

TEST(YearComparisonTest, SecondExampleSaysTheAverageMonthMisleads) {
  const YearComparison year = engine::CompareYear(SecondExample());
  // Eleven months at 21,115.20원 (15,000 + 180 units × 20 + 2,096 packets × 1.2) and June at
  // 89,928원 add up to this sum.
  EXPECT_EQ(year.plans[kLightPlus].cells[1], "322,195.20원");
  EXPECT_EQ(year.plans[kRegularPlus].cells[1], "339,870.00원");
  // Data 라이트 플러스 takes the eleven light months and Data 프리미엄 takes June, so the plan that the
  // average points to is cheapest in no month at all.
  EXPECT_EQ(CheapestMonthsOf(year), (std::vector<int>{0, 0, 0, 11, 0, 1}));
  EXPECT_EQ(year.months[5].cheapest, std::vector<std::size_t>{kPremium});
  EXPECT_EQ(year.averageMonth.minutes, 30);
  EXPECT_EQ(year.cheapestOnAverage, std::vector<std::size_t>{kRegularPlus});
  // The average is (11 × 2 + 30) / 12 = 4.33 MB. The extra cost is the gap between the two yearly
  // sums, 339,870.00 − 322,195.20 = 17,674.80원, not a gap between average months.
  EXPECT_EQ(year.sentences.averageMonth,
            "한 달 평균 사용량(통화 30분, 데이터 4.33 MB)에서 가장 싼 요금제는 Data 레귤러 "
            "플러스이지만, 달마다 계산하면 12개월 동안 17,674.80원 더 듭니다.");
  EXPECT_EQ(year.summary,
            "12개월 동안 가장 싼 요금제는 Data 라이트 플러스 (322,195.20원)입니다. "
            "한 달 평균 사용량(통화 30분, 데이터 4.33 MB)에서 가장 싼 요금제는 Data 레귤러 "
            "플러스이지만, 달마다 계산하면 12개월 동안 17,674.80원 더 듭니다.");
}

// The same year in each unit, and in the user's separators.
TEST(YearComparisonTest, TheAverageMonthIsSaidInTheYearsUnit) {
  struct UnitCase {
    DataUnit unit;
    engine::Separators separators;
    std::string piece, sum;
  };
  // 52 MB over twelve months is 4.33 MB, 4,437.33 KB or 8,874.67 packets. The last row swaps the
  // separators, which must reach both the sentence and the sums.
  const UnitCase cases[] = {
      {DataUnit::Megabytes, {}, "(통화 30분, 데이터 4.33 MB)", "322,195.20원"},
      {DataUnit::Kilobytes, {}, "(통화 30분, 데이터 4,437.33 KB)", "322,195.20원"},
      {DataUnit::Packets, {}, "(통화 30분, 데이터 8,874.67 패킷)", "322,195.20원"},
      {DataUnit::Kilobytes, {".", ","}, "(통화 30분, 데이터 4.437,33 KB)", "322.195,20원"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::UnitWord(c.unit));
    const YearComparison year = engine::CompareYear(SecondExample(c.unit, {}, c.separators));
    EXPECT_EQ(year.plans[kLightPlus].cells[1], c.sum);
    // Looks for the usage part alone, since the full sentence is pinned by the test before.
    EXPECT_NE(year.sentences.averageMonth.find(c.piece), std::string::npos)
        << year.sentences.averageMonth;
  }
}

TEST(YearComparisonTest, VatIsInEveryMonthsTotal) {
  const YearComparison year = engine::CompareYear(FirstExample(Vat::Included));
  EXPECT_EQ(year.vat, Vat::Included);
  EXPECT_EQ(year.plans[kRegularPlus].cells[1], "374,437.80원");
  // January comes to 26,560원 before VAT. EXPECT_EQ compares doubles exactly, so a total taxed in
  // another order of steps could differ in its last bit.
  EXPECT_EQ(year.plans[kRegularPlus].totals[0], 26560 * 1.1);
  EXPECT_EQ(year.summary, "12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (374,437.80원)입니다.");
}

// Without talk 5,000 packets cost 15,000원 under both Data 슬림형 and Data 라이트.
TEST(YearComparisonTest, EveryPlanOfATieCountsTheMonth) {
  // PlanTable counts the separator at row 3 and the plan positions don't, so the chosen Data 프리미엄
  // is row 6 here but position 5 in year.plans.
  const YearComparison year =
      engine::CompareYear(Year({"0"}, {"5000"}, DataUnit::Packets, PlanTable[6].rates));
  EXPECT_EQ(year.months[0].cheapest, (std::vector<std::size_t>{kSlim, kLight}));
  // CheapestIn joins the names of a tie in plan order.
  EXPECT_EQ(engine::CheapestIn(year, 0), "Data 슬림형, Data 라이트");
  EXPECT_EQ(engine::CheapestIn(year, 1), "");  // left out
  // A tied month counts in full for both plans, so these counts can add up to more than the months
  // filled.
  EXPECT_EQ(CheapestMonthsOf(year), (std::vector<int>{1, 1, 0, 0, 0, 0}));
  std::vector<std::string> notes;
  // The last cell carries the note: lowest, chosen, both or nothing.
  for (const auto& plan : year.plans) notes.push_back(plan.cells[4]);
  EXPECT_EQ(notes, (std::vector<std::string>{"최저", "최저", "", "", "", "선택"}));
  // The saving is the chosen plan's sum less the lowest: 42,000 − 15,000 = 27,000원.
  EXPECT_EQ(year.summary,
            "1개월 동안 가장 싼 요금제는 Data 슬림형, Data 라이트 (15,000.00원)입니다. "
            "지금 고른 Data 프리미엄보다 1개월 동안 27,000.00원 아낍니다.");
}

TEST(YearComparisonTest, OnlyTheMonthsFilledCount) {
  std::vector<std::string> talk(12), data(12);
  talk[1] = "30", data[1] = "2";
  talk[4] = "30", data[4] = "30";
  talk[7] = "  ";  // spaces only: empty
  const YearComparison year = engine::CompareYear(Year(talk, data));
  // months holds the filled months alone, so an entry's position is not its calendar month; that
  // is in its month field, counted from 0.
  ASSERT_EQ(year.months.size(), 2u);
  EXPECT_EQ(year.months[0].month, 1);
  EXPECT_EQ(year.months[1].month, 4);
  // Data 레귤러 플러스: 25,420 and 60,250; Data 레귤러 is cheapest at 16 MB a month.
  EXPECT_EQ(year.plans[kRegularPlus].cells[1], "85,670.00원");
  // The average divides by the two months filled, not by twelve: 85,670 / 2 = 42,835원.
  EXPECT_EQ(year.plans[kRegularPlus].cells[2], "42,835.00원");
  // totals runs parallel to months, with one entry for a filled month and none for a gap.
  EXPECT_EQ(year.plans[kRegularPlus].totals, (std::vector<double>{25420, 60250}));
  // Neither the plan cheapest on average nor those cheapest in the most months is.
  EXPECT_EQ(year.summary,
            "2개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (85,670.00원)입니다. "
            "한 달 평균 사용량(통화 30분, 데이터 16 MB)에서 가장 싼 요금제는 Data "
            "레귤러이지만, 달마다 계산하면 2개월 동안 5,310.00원 더 듭니다. "
            "가장 싼 달이 가장 많은 요금제는 Data 라이트 플러스, Data 프리미엄 (1개월)입니다.");
}

// Example 2 with 60 MB in June: Data 라이트 플러스 still wins eleven months
// but loses the year to Data 레귤러 플러스.
TEST(YearComparisonTest, ThePlanCheapestInMostMonthsIsSaidWhenItIsNotTheCheapest) {
  // Row 5 of PlanTable is Data 레귤러 플러스, the plan that ends up cheapest, so the summary has no
  // saving to tell.
  engine::YearInput input = SecondExample(DataUnit::Megabytes, PlanTable[5].rates);
  // Data 라이트 플러스 is 4,304.80원 cheaper in each of eleven months, 47,352.80원 together, but loses
  // more than that in June.
  input.cells[5][1] = "60";
  const YearComparison year = engine::CompareYear(input);
  // A plan that is both the lowest and the chosen one carries both words, the lowest first.
  EXPECT_EQ(year.plans[kRegularPlus].cells[4], "최저, 선택");
  EXPECT_EQ(year.summary,
            "12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (385,950.00원)입니다. "
            "가장 싼 달이 가장 많은 요금제는 Data 라이트 플러스 (11개월)입니다.");
}

TEST(YearComparisonTest, TheSavingIsSaidAgainstAChosenPlanThatIsNotTheCheapest) {
  struct SavingCase {
    const char* name;
    TRatePlan chosen;
    std::string saving;
  };
  // No saving is said when the chosen plan is itself the cheapest, when none is chosen, or when
  // the choice is the separator row, which is no plan.
  const SavingCase cases[] = {
      {"a dearer plan", PlanTable[6].rates,
       "지금 고른 Data 프리미엄보다 12개월 동안 220,684.80원 아낍니다."},
      {"the cheapest", PlanTable[4].rates, ""},  // Data 라이트 플러스
      {"no plan", {}, ""},
      {"the separator row", PlanTable[3].rates, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const YearComparison year = engine::CompareYear(SecondExample(DataUnit::Megabytes, c.chosen));
    EXPECT_EQ(year.sentences.saving, c.saving);
    // Searching for an empty string succeeds in any text, so for the rows without a saving it is
    // the line above that decides.
    EXPECT_NE(year.summary.find(c.saving), std::string::npos);
  }
}

// Whatever stops the figures, none is given: no months, no sums, no sentence.
TEST(YearComparisonTest, AProblemGivesNoFigures) {
  struct ProblemCase {
    const char* name;
    std::vector<std::string> talk, data;
    DataUnit unit;
    std::string problem;
    std::size_t badCells;
  };
  // The sentence names the first problem, while badCells lists them all: "x" in March, the empty
  // talk cell in April and the empty data cell in May make three. The overflow cases have readable
  // cells and so none. One plan leaving the double range is enough to stop the figures of the
  // others.
  const ProblemCase cases[] = {
      {"cells that do not read",
       {"40", "35", "x", "", "10"},
       {"2", "8", "1", "3", ""},
       DataUnit::Megabytes,
       "3월 통화 시간을 읽을 수 없습니다",
       3},
      {"a data cell",
       {"40", "35"},
       {"2", "8MB"},
       DataUnit::Megabytes,
       "2월 데이터 사용량을 읽을 수 없습니다",
       1},
      // 1e307 minutes: Data 슬림형's voice charge leaves the double range.
      {"a month's total",
       {"1", "1", "1", "1", "1e307"},
       {"1", "1", "1", "1", "1"},
       DataUnit::Megabytes,
       "5월 요금이 너무 커서 계산할 수 없습니다",
       0},
      // About 9.75e307 each under Data 슬림형: the second month takes the sum past.
      {"the sum",
       {"2.5e305", "2.5e305"},
       {"0", "0"},
       DataUnit::Packets,
       "2월까지 더한 요금이 너무 커서 계산할 수 없습니다",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const YearComparison year = engine::CompareYear(Year(c.talk, c.data, c.unit));
    EXPECT_EQ(year.problem, c.problem);
    EXPECT_EQ(year.badCells.size(), c.badCells);
    EXPECT_TRUE(year.months.empty());
    EXPECT_TRUE(year.summary.empty());
    EXPECT_TRUE(year.cheapestOnAverage.empty());
    // The six plans stay listed with their names even when there is a problem; just the figures
    // are blank or zero.
    ASSERT_EQ(year.plans.size(), 6u);
    for (const auto& plan : year.plans) {
      EXPECT_EQ(plan.cells[0], PlanTable[plan.listRow].text);
      EXPECT_EQ(plan.cells[1], "");
      EXPECT_TRUE(plan.totals.empty());
      EXPECT_EQ(plan.sum, 0);
      EXPECT_EQ(plan.cheapestMonths, 0);
      EXPECT_FALSE(plan.lowest);
    }
  }
}

// A total finite without VAT may not be with it.
TEST(YearComparisonTest, VatCanTakeAMonthPastTheDoubleRange) {
  // Data 슬림형: 1.1e308 packets × 1.5 = 1.65e308 before VAT, past the range with it.
  const engine::YearInput plain = Year({"0"}, {"1.1e308"}, DataUnit::Packets);
  // Shows that the total is finite before VAT. The taxed copy differs in nothing else, so the
  // problem below comes from VAT: 1.65e308 × 1.1 is about 1.815e308, above the largest double of
  // about 1.798e308.
  EXPECT_TRUE(engine::CompareYear(plain).problem.empty());
  engine::YearInput taxed = plain;
  taxed.vat = Vat::Included;
  EXPECT_EQ(engine::CompareYear(taxed).problem, "1월 요금이 너무 커서 계산할 수 없습니다");
}

TEST(YearComparisonTest, NoMonthFilledIsSaid) {
  // Mixes empty cells with cells of spaces; both count as not filled in.
  const YearComparison year = engine::CompareYear(Year({" ", ""}, {"", "  "}));
  // An empty year is not a problem: problem stays empty and the summary carries the message
  // instead.
  EXPECT_TRUE(year.problem.empty());
  EXPECT_TRUE(year.months.empty());
  EXPECT_EQ(year.summary, "사용량을 입력한 달이 없습니다.");
  EXPECT_EQ(year.plans.size(), 6u);
  EXPECT_EQ(year.plans[0].cells[1], "");
}

// A negative month is no usage: it stops the figures as a cell that does not read.
TEST(YearComparisonTest, ANegativeCellIsNotTaken) {
  std::vector<std::string> talk(12, "40"), data(12, "2");
  // Index 4 is May, and the other eleven months are good, yet this one cell stops the whole year.
  talk[4] = "-5";
  const YearComparison year = engine::CompareYear(Year(talk, data));
  EXPECT_EQ(year.problem, "5월 통화 시간을 읽을 수 없습니다");
  EXPECT_TRUE(year.months.empty());
  ASSERT_EQ(year.badCells.size(), 1u);
  // The problem sentence is the same as for text that does not read; the reason is what tells a
  // negative cell apart.
  EXPECT_EQ(year.badCells[0].reason, engine::kNegativeCellReason);
}

}  // namespace
namespace {

// March of Example 1, by hand: Data 슬림형 is 7,500 + 540 call units × 65
// + 2,048 packets × 1.5 = 45,672; with VAT, × 1.1.
TEST(YearComparisonTest, EachMonthTellsItsOwnFigures) {
  const engine::Separators separators{",", "."};
  // The month is given as a calendar index from 0, so 2 is March. The plans come in list order,
  // not by price, and the lowest is marked.
  EXPECT_EQ(engine::MonthFigures(engine::CompareYear(FirstExample()), 2, separators),
            "3월: 통화 90분, 데이터 1 MB (부가세 별도)\n"
            "Data 슬림형: 45,672.00원\n"
            "Data 라이트: 50,100.00원\n"
            "Data 레귤러: 57,100.00원\n"
            "Data 라이트 플러스: 25,857.60원 (최저)\n"
            "Data 레귤러 플러스: 32,260.00원\n"
            "Data 프리미엄: 51,720.00원");
  const std::string taxed =
      engine::MonthFigures(engine::CompareYear(FirstExample(Vat::Included)), 2, separators);
  // 45,672 × 1.1 = 50,239.20원. The heading also has to say that VAT is included.
  EXPECT_TRUE(
      taxed.starts_with("3월: 통화 90분, 데이터 1 MB (부가세 10% 포함)\n"
                        "Data 슬림형: 50,239.20원\n"))
      << taxed;
  // A month left out tells nothing, and the months after it still their own.
  std::vector<std::string> talk(12, "40"), data(12, "2");
  // With January empty, March is the second entry of months but still calendar index 2, so its
  // figures have to be found by month and not by position.
  talk[0] = data[0] = "";
  talk[2] = "90", data[2] = "1";
  const YearComparison gap = engine::CompareYear(Year(talk, data));
  EXPECT_EQ(engine::MonthFigures(gap, 0, separators), "");
  EXPECT_TRUE(
      engine::MonthFigures(gap, 2, separators)
          .starts_with("3월: 통화 90분, 데이터 1 MB (부가세 별도)\nData 슬림형: 45,672.00원"));
}

}  // namespace
