// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/year/year_comparison.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/comparison/plan_chart.h"
#include "engine/plans/plan_fee.h"
#include "engine/plans/plan_texts.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// The plans with their list texts and nothing worked out.
YearComparison Listed(const YearInput& input) {
  YearComparison year;
  year.unit = input.unit;
  year.vat = input.vat;
  for (Plan& plan : Lineup(input.plans)) {
    YearPlan yearPlan;
    // The name and the list text are copied before `plan` is moved from below; after the move they
    // could be gone.
    yearPlan.listRow = plan.listRow;
    yearPlan.name = plan.name;
    yearPlan.cells[0] = plan.listText;
    yearPlan.plan = std::move(plan);
    year.plans.push_back(std::move(yearPlan));
  }
  return year;
}

// Starts again from Listed instead of clearing a year half worked out, so no total, sum or month
// from before the problem stays in the answer.
YearComparison Refused(const YearInput& input, std::string problem) {
  YearComparison year = Listed(input);
  year.problem = std::move(problem);
  return year;
}

// The positions of every value tied for the lowest (exactly); absent values
// take no part.
std::vector<std::size_t> LowestOf(const std::vector<std::optional<double>>& values) {
  std::optional<double> lowest;
  for (const auto& value : values) {
    if (value && (!lowest || *value < *lowest)) lowest = value;
  }
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A present value means the first loop has set `lowest`, so reading it here is valid. For 30,
    // 20, absent, 20 the positions are 1 and 3.
    if (values[i] && *values[i] == *lowest) positions.push_back(i);
  }
  return positions;
}

// The mean, also of values whose sum leaves the double range.
double Mean(const std::vector<double>& values) {
  const auto n = static_cast<double>(values.size());
  double sum = 0;
  for (double value : values) sum += value;
  // One division at the end rounds less, so dividing each value first is kept for a sum that
  // overflows: 1e308 twice sums to infinity, but the halves add up to 1e308. `values` must not be
  // empty; CompareYear returns before this when no month is filled.
  if (std::isfinite(sum)) return sum / n;
  double mean = 0;
  for (double value : values) mean += value / n;
  return mean;
}

// The filled months and the average month both go through here, so their totals differ by usage
// alone, not by unit or VAT.
Fee MonthFee(const YearPlan& plan, double minutes, double amount, const YearInput& input) {
  return Taxed(PlanFee(plan.plan, Usage{0, minutes, 0, amount, input.unit}), input.vat);
}

std::vector<std::string> NamesAt(const std::vector<YearPlan>& plans,
                                 const std::vector<std::size_t>& positions) {
  std::vector<std::string> names;
  for (std::size_t position : positions) names.push_back(plans[position].name);
  return names;
}

template <typename Pick>
std::vector<std::size_t> PositionsWhere(const std::vector<YearPlan>& plans, Pick pick) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (pick(plans[i])) positions.push_back(i);
  }
  return positions;
}

// False for an empty list, so a caller that must tell "no plan" from "no lowest plan" checks for
// emptiness itself.
bool AnyLowest(const std::vector<YearPlan>& plans, const std::vector<std::size_t>& positions) {
  return std::any_of(positions.begin(), positions.end(),
                     [&](std::size_t position) { return plans[position].lowest; });
}

// Works only on a finished year: the `lowest` and `chosen` marks, the month counts, the average
// month and its cheapest plans must all be set. At least one plan must be marked lowest, since the
// first of them is read without a check.
YearSentences Sentences(const YearComparison& year, const Separators& separators) {
  const auto won = [&](double value) { return FormatNumber(kWonCentsPattern, value, separators); };
  const std::vector<YearPlan>& plans = year.plans;
  const std::string months = std::to_string(year.months.size());
  const std::vector<std::size_t> lowest = PositionsWhere(plans, [](auto& p) { return p.lowest; });
  // The plans marked lowest tie exactly, so the first one's sum stands for them all.
  const double lowestSum = plans[lowest.front()].sum;

  YearSentences sentences;
  sentences.cheapest = Filled(
      kYearCheapestSentence, {months, Joined(NamesAt(plans, lowest), kListJoiner), won(lowestSum)});

  // As the comparison does: against the user's own plan when the file marks one.
  const bool mineMarked =
      std::any_of(plans.begin(), plans.end(), [](const YearPlan& p) { return p.plan.mine; });
  for (const YearPlan& plan : plans) {
    const double saving = plan.sum - lowestSum;
    // The plan compared is the one marked mine if the list has one, otherwise the chosen one. With
    // sums of 300000 for it and 240000 for the lowest, the saving is 60000. A plan that is itself
    // lowest gets no sentence.
    if ((mineMarked ? plan.plan.mine : plan.chosen) && !plan.lowest && std::isfinite(saving)) {
      sentences.saving = Filled(mineMarked ? kYearMineSavingSentence : kYearSavingSentence,
                                {plan.name, months, won(saving)});
    }
  }

  // The average month points elsewhere only when none of its cheapest is.
  const std::vector<std::size_t>& onAverage = year.cheapestOnAverage;
  // The list is empty when every plan overflows at the average month; then there is nothing to
  // say.
  if (!onAverage.empty() && !AnyLowest(plans, onAverage)) {
    std::vector<std::string> extras;
    for (std::size_t position : onAverage) {
      const double extra = plans[position].sum - lowestSum;
      if (std::isfinite(extra)) extras.push_back(won(extra));
    }
    const std::string usage =
        Filled(kAverageUsagePiece,
               {FormatNumber(kMinutesPattern, year.averageMonth.minutes, separators),
                FormatNumber(AmountPattern(year.unit), year.averageMonth.amount, separators)});
    // Names and extras are listed side by side in the same order, so with one extra left out the
    // amounts would fall to the wrong plans. The whole sentence is dropped instead.
    if (extras.size() == onAverage.size()) {
      sentences.averageMonth =
          Filled(kAverageMonthSentence, {usage, Joined(NamesAt(plans, onAverage), kListJoiner),
                                         months, Joined(extras, kListJoiner)});
    }
  }

  int most = 0;
  for (const YearPlan& plan : plans) most = std::max(most, plan.cheapestMonths);
  const std::vector<std::size_t> mostMonths =
      PositionsWhere(plans, [&](auto& p) { return p.cheapestMonths == most; });
  // A plan may win 7 months of small usage while another wins 5 and has the lowest sum; the
  // sentence then names the first with its 7 months. If any plan tied for the most months also has
  // the lowest sum, it is not said.
  if (!AnyLowest(plans, mostMonths)) {
    sentences.mostMonths =
        Filled(kMostMonthsSentence, {Joined(NamesAt(plans, mostMonths), kListJoiner),
                                     Filled(kMonthCount, {std::to_string(most)})});
  }
  return sentences;
}

}  // namespace

// Searches by month number, because `months` holds only the filled ones: with just January and
// March filled, March is month 2 but stands at index 1.
std::string CheapestIn(const YearComparison& year, int month) {
  for (const YearMonth& filled : year.months) {
    if (filled.month == month) return Joined(NamesAt(year.plans, filled.cheapest), kListJoiner);
  }
  return {};
}

// Works in stages that each need the one before: read the cells, list the plans, total every plan
// month by month, mark the lowest sums, price the average month, then write the texts. Bad cells,
// no filled month or an overflow end it early with the plans listed only.
YearComparison CompareYear(const YearInput& input) {
  const YearReading reading = ReadYear(input.cells, input.separators);
  if (!reading.bad.empty()) {
    YearComparison year = Refused(input, CellProblem(reading.bad.front()));
    year.badCells = reading.bad;
    return year;
  }
  YearComparison year = Listed(input);
  for (int month = 0; month < kMonthsInYear; ++month) {
    if (const auto& values = reading.months[month]) {
      year.months.push_back(
          {.month = month, .minutes = (*values)[0], .amount = (*values)[1], .cheapest = {}});
    }
  }
  // Must come before the averages, which divide by the number of months filled.
  if (year.months.empty()) {
    year.summary = kNoMonthSentence;
    return year;
  }
  std::vector<YearPlan>& plans = year.plans;

  for (YearMonth& month : year.months) {
    std::vector<std::optional<double>> totals;
    for (YearPlan& plan : plans) {
      const Fee fee = MonthFee(plan, month.minutes, month.amount, input);
      if (fee.overflow) {
        return Refused(input, Filled(kMonthOverflowProblem, {std::to_string(month.month + 1)}));
      }
      // One total is added per filled month, in the order of `year.months`, so totals[i] belongs
      // to months[i]. MonthFigures relies on this.
      plan.totals.push_back(fee.total);
      plan.sum += fee.total;
      // Checked after each addition, with months in the outer loop, so the problem names the
      // earliest month at which a plan's sum leaves the range.
      if (!std::isfinite(plan.sum)) {
        return Refused(input, Filled(kSumOverflowProblem, {std::to_string(month.month + 1)}));
      }
      totals.push_back(fee.total);
    }
    month.cheapest = LowestOf(totals);
    // Every tied plan gets the month, so the counts of all plans can add up to more than the
    // months filled.
    for (std::size_t position : month.cheapest) ++plans[position].cheapestMonths;
  }

  const auto filled = static_cast<double>(year.months.size());
  std::vector<std::optional<double>> sums;
  const std::optional<std::size_t> chosen = ChosenPosition(input.plans, input.chosen);
  for (std::size_t position = 0; position < plans.size(); ++position) {
    YearPlan& plan = plans[position];
    plan.average = plan.sum / filled;
    // `chosen` is optional; when it is empty the comparison is false for every position and no
    // plan is marked.
    plan.chosen = position == chosen;
    sums.push_back(plan.sum);
  }
  for (std::size_t position : LowestOf(sums)) plans[position].lowest = true;

  std::vector<double> minutes, amounts;
  for (const YearMonth& month : year.months) {
    minutes.push_back(month.minutes);
    amounts.push_back(month.amount);
  }
  year.averageMonth = Usage{0, Mean(minutes), 0, Mean(amounts), input.unit};
  std::vector<std::optional<double>> averageTotals;
  for (const YearPlan& plan : plans) {
    const Fee fee = MonthFee(plan, year.averageMonth.minutes, year.averageMonth.amount, input);
    // Unlike an overflow in a filled month, this does not refuse the year. The plan only drops out
    // of the cheapest on average, and its place is kept so that positions still match `plans`.
    averageTotals.push_back(fee.overflow ? std::nullopt : std::optional(fee.total));
  }
  year.cheapestOnAverage = LowestOf(averageTotals);

  const Separators& separators = input.separators;
  // Comes after the marks and counts are final, since the notes and the month count are read from
  // them; cells[0] was already set by Listed.
  for (YearPlan& plan : plans) {
    std::vector<std::string> notes;
    if (plan.lowest) notes.emplace_back(kLowestTotalNote);
    if (plan.chosen) notes.emplace_back(kChosenNote);
    plan.cells[1] = FormatNumber(kWonCentsPattern, plan.sum, separators);
    plan.cells[2] = FormatNumber(kWonCentsPattern, plan.average, separators);
    plan.cells[3] = Filled(kMonthCount, {std::to_string(plan.cheapestMonths)});
    plan.cells[4] = Joined(notes, kListJoiner);
  }

  year.sentences = Sentences(year, separators);
  std::vector<std::string> said;
  // The order here is the order in the summary. Empty sentences are skipped, so they leave no
  // double spaces.
  for (const std::string* sentence : {&year.sentences.cheapest, &year.sentences.saving,
                                      &year.sentences.averageMonth, &year.sentences.mostMonths}) {
    if (!sentence->empty()) said.push_back(*sentence);
  }
  year.summary = Joined(said, " ");
  return year;
}

std::string MonthFigures(const YearComparison& year, int month, const Separators& separators) {
  const auto filled =
      std::find_if(year.months.begin(), year.months.end(),
                   [month](const YearMonth& shown) { return shown.month == month; });
  if (filled == year.months.end()) return {};
  // The place among the filled months, not the month number, is what indexes each plan's `totals`.
  const auto at = static_cast<std::size_t>(filled - year.months.begin());
  std::vector<std::string> lines{
      Filled(kMonthFiguresHeading,
             {MonthName(month), FormatNumber(kMinutesPattern, filled->minutes, separators),
              FormatNumber(AmountPattern(year.unit), filled->amount, separators),
              year.vat == Vat::Included ? kVatIncludedChoice : kVatExcludedNote})};
  for (std::size_t position = 0; position < year.plans.size(); ++position) {
    const YearPlan& plan = year.plans[position];
    const bool cheapest = std::find(filled->cheapest.begin(), filled->cheapest.end(), position) !=
                          filled->cheapest.end();
    lines.push_back(Filled(cheapest ? kMonthCheapestFigure : kMonthPlanFigure,
                           {plan.name, FormatNumber(kWonCentsPattern, plan.totals[at], separators),
                            kLowestTotalNote}));
  }
  return Joined(lines, "\n");
}

}  // namespace engine
