// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plans over a year of usage, the six and those of a plan file: each
// month's cheapest, each plan's total over the months filled, and what the
// average month would have suggested instead. Shows no warning; the year's window shows what it
// gives.
#include <array>
#include <string>
#include <vector>

#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/vat.h"
#include "engine/plans/plan.h"
#include "engine/plans/plan_lineup.h"
#include "engine/year/year_cells.h"

namespace engine {

struct YearInput {
  YearCells cells;  // talk time in minutes, data amount in `unit`
  DataUnit unit = DataUnit::Megabytes;
  TRatePlan chosen;  // the plan in force, matched to its row by its rates (all zero: none)
  Separators separators;
  Vat vat = Vat::Excluded;
  // The plan file's plans and their switches, as the comparison takes them.
  PlanChoices plans = {};
};

struct YearMonth {
  int month;  // 0 = January
  double minutes;
  double amount;                      // in the year's unit
  std::vector<std::size_t> cheapest;  // positions in YearComparison::plans, every one tied
};

struct YearPlan {
  Plan plan;        // its terms, with its discounts on or off as the year takes them
  int listRow = 0;  // ComboBox1's row; -1 for a plan of a file
  std::string name;
  std::vector<double> totals;  // its total in each of YearComparison::months (for the chart)
  double sum = 0;              // over the months filled, in month order
  double average = 0;          // sum / months filled ("한 달 평균")
  int cheapestMonths = 0;      // months it ties for the lowest total in (exactly)
  bool lowest = false;         // its sum ties for the lowest (exactly)
  bool chosen = false;
  // One per kYearColumns: the list text as the comparison shows it; the sum
  // and the average in kWonCentsPattern; "6개월"; 최저 and 선택 as they
  // apply, joined by kListJoiner, or "". Without figures only the list text.
  std::array<std::string, 5> cells;
};

// The sentences of the answer, each empty when it is not said.
struct YearSentences {
  std::string cheapest;  // kYearCheapestSentence: every plan tied for the lowest sum
  // kYearMineSavingSentence against the plan the file marks mine when it is
  // not the cheapest; without one, kYearSavingSentence for a chosen plan that is not.
  std::string saving;
  std::string averageMonth;  // kAverageMonthSentence: when none cheapest on average is
  std::string mostMonths;    // kMostMonthsSentence: when none cheapest is among them
};

struct YearComparison {
  // What stops the figures: CellProblem of the first bad cell (every bad cell
  // is in `badCells`), kMonthOverflowProblem when a plan's total of a month
  // leaves the double range, kSumOverflowProblem when a plan's sum does.
  // With a problem, and when no month is filled, the plans have their list
  // texts only, and the months, the average month and the sentences are empty.
  std::string problem;
  std::vector<BadCell> badCells;
  DataUnit unit = DataUnit::Megabytes;
  Vat vat = Vat::Excluded;                     // whether every money figure includes VAT
  std::vector<YearMonth> months;               // the months filled, in order
  std::vector<YearPlan> plans;                 // as PlanComparison::plans lists them
  Usage averageMonth;                          // minutes and amount averaged over `months`
  std::vector<std::size_t> cheapestOnAverage;  // by PlanFee at averageMonth; none if all overflow
  YearSentences sentences;
  // The sentences said, joined by a space; kNoMonthSentence when no month is
  // filled; empty with a problem.
  std::string summary;
};

// The names of the plans cheapest in month `month` (0 = January), joined
// as lists are: "Data 슬림형, Data 라이트"; "" for a month left out.
std::string CheapestIn(const YearComparison& year, int month);

// What month `month` (0 = January) cost under each plan, as its tip tells
// it: its usage and the VAT choice, then a line per plan, the cheapest
// marked kLowestTotalNote; "" for a month left out.
std::string MonthFigures(const YearComparison& year, int month, const Separators& separators);

// Each filled month's fee of each plan, as PlanFee gives it for the month's
// minutes and amount, under `input.vat` as Taxed gives it.
YearComparison CompareYear(const YearInput& input);

}  // namespace engine
