/*
 * Compares the plans of the table for one typed usage, giving table rows, chart data and
 * sentences. The rows are listed first, so they are there even when the entries can't be read.
 * After that each step feeds the next: fees are worked out per plan, the lowest total is marked,
 * and the crossings set the chart's end, which bounds each plan's line. The summary and chart
 * description come last because they read the marks and crossings. Crossings refer to plans by
 * position, so the plan list must keep its order throughout.
 */
#include "engine/plan_comparison.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "engine/fee_detail.h"
#include "engine/texts.h"
#include "engine/usage_reading.h"

namespace engine {
namespace {

// `pattern` with each "{}" replaced by the next of `values`.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  auto value = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // At the last character substr gives just one, so a final "{" is copied. Once the values run
    // out, further "{}" are copied too. Inserted text isn't scanned again, so a "{}" inside a
    // value stays as it is.
    if (pattern.substr(i, 2) == "{}" && value != values.end()) {
      text += *value++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += kListJoiner;
    text += item;
  }
  return text;
}

// A plan's row with its list text and nothing worked out yet.
ComparedPlan Listed(int row) {
  const PlanRow& planRow = PlanTable[row];
  return {.listRow = row,
          .group = planRow.group,
          .name = std::string(planRow.Name()),
          .fee = {},
          .cells = {std::string(planRow.text)},
          .cheapest = false,
          .line = {}};
}

// Fills in `plan`'s fee and the figures of its row.
void WorkOut(ComparedPlan& plan, const Usage& usage, const Separators& separators) {
  plan.fee = FeeFor(PlanTable[plan.listRow].rates, usage);
  const auto cell = [&](ValueLabel label) {
    return FeeDetailText(label, plan.fee, separators).value_or(std::string(kOverflowedCell));
  };
  // Cell 0 already holds the list text from Listed, and cell 5 is left for MarkCheapest.
  plan.cells[1] = cell(ValueLabel::dbasiclabel);
  plan.cells[2] = cell(ValueLabel::dvoicelabel);
  plan.cells[3] = cell(ValueLabel::ddatalabel);
  plan.cells[4] = cell(ValueLabel::dtotallabel);
}

// Marks every plan whose total ties for the lowest; returns that total, if any plan has one.
std::optional<double> MarkCheapest(std::vector<ComparedPlan>& plans) {
  std::optional<double> lowest;
  for (const ComparedPlan& plan : plans) {
    if (!plan.fee.overflow && (!lowest || plan.fee.total < *lowest)) lowest = plan.fee.total;
  }
  for (ComparedPlan& plan : plans) {
    // Exact comparison works because `lowest` is a copy of one of these totals. When every total
    // overflowed, `lowest` is empty and no plan is marked.
    plan.cheapest = !plan.fee.overflow && plan.fee.total == lowest;
    if (plan.cheapest) plan.cells[5] = kLowestTotalNote;
  }
  return lowest;
}

std::vector<std::string> NamesAt(const std::vector<ComparedPlan>& plans,
                                 const std::vector<std::size_t>& positions) {
  std::vector<std::string> names;
  for (std::size_t position : positions) names.push_back(plans[position].name);
  return names;
}

std::vector<std::string> CheapestNames(const std::vector<ComparedPlan>& plans) {
  std::vector<std::string> names;
  for (const ComparedPlan& plan : plans) {
    if (plan.cheapest) names.push_back(plan.name);
  }
  return names;
}

// The position among `plans` of the plan whose rates are `chosen`, if one is.
std::optional<std::size_t> ChosenPosition(const std::vector<ComparedPlan>& plans,
                                          const TRatePlan& chosen) {
  // The first match wins when several plans share the same rates.
  for (std::size_t position = 0; position < plans.size(); ++position) {
    if (PlanTable[plans[position].listRow].rates == chosen) return position;
  }
  return std::nullopt;
}

std::string Summary(const std::vector<ComparedPlan>& plans, std::optional<double> lowest,
                    std::optional<std::size_t> chosen, const Separators& separators) {
  if (!lowest) return std::string(kNoTotalSentence);
  const auto won = [&](double value) { return FormatNumber(kWonCentsPattern, value, separators); };
  std::string summary = Filled(kCheapestSentence, {Joined(CheapestNames(plans)), won(*lowest)});
  if (!chosen) return summary;
  const ComparedPlan& plan = plans[*chosen];
  // With a chosen total of 15000 and a lowest of 12000 the saving is 3000. The difference means
  // something only if the chosen plan's own total didn't overflow, which the next test checks
  // before it is shown.
  const double saving = plan.fee.total - *lowest;
  // A chosen plan whose total overflowed saves more than can be said.
  if (plan.cheapest || plan.fee.overflow || !std::isfinite(saving)) return summary;
  return summary + " " + Filled(kSavingSentence, {plan.name, won(saving)});
}

std::string ChartDescription(const std::vector<ComparedPlan>& plans,
                             const std::vector<Crossing>& crossings, const Usage& usage,
                             const Separators& separators) {
  const auto amount = [&](double value) {
    return FormatNumber(AmountPattern(usage.unit), value, separators);
  };
  const std::vector<std::string> cheapestNow = CheapestNames(plans);
  std::string description =
      cheapestNow.empty()
          ? std::string(kNoTotalSentence)
          : Filled(kCheapestAtAmountSentence, {amount(usage.amount), Joined(cheapestNow)});
  description += " ";
  if (crossings.empty()) return description + std::string(kCheapestNeverChangesSentence);

  // The first stretch starts at 0 with the plans cheapest before the first crossing; each crossing
  // then opens another with its `after` plans. Two crossings therefore give three stretches.
  // front() relies on the return above for an empty list.
  std::vector<std::string> stretches{
      Filled(kCheapestFromPiece, {amount(0), Joined(NamesAt(plans, crossings.front().before))})};
  for (const Crossing& crossing : crossings) {
    stretches.push_back(
        Filled(kCheapestFromPiece, {amount(crossing.amount), Joined(NamesAt(plans, crossing.after))}));
  }
  return description + Filled(kCheapestAlongSentence, {Joined(stretches)});
}

}  // namespace

PlanComparison ComparePlans(const ComparisonInput& input) {
  PlanComparison comparison;
  for (int row = 0; row < static_cast<int>(PlanTable.size()); ++row) {
    // Rows that aren't plans are skipped, so a position in `plans` can differ from its table row;
    // `listRow` keeps the way back.
    if (PlanTable[row].IsPlan()) comparison.plans.push_back(Listed(row));
  }
  const UsageReading reading = ReadUsage(input.typed, input.separators);
  if (reading.problem) {
    // Any problem other than TalkTime gets the data amount warning. The early return leaves the
    // plans with their list text but no figures, marks or lines.
    comparison.problem = reading.problem == EntryProblem::TalkTime ? kTalkTimeWarning
                                                                   : kDataAmountWarning;
    return comparison;
  }
  const Usage& usage = comparison.usage = reading.usage;
  const Separators& separators = input.separators;

  // Filled in the order of `comparison.plans`, so one index serves both lists, here and in the
  // positions PlanCrossings returns.
  std::vector<TRatePlan> rates;
  for (ComparedPlan& plan : comparison.plans) {
    WorkOut(plan, usage, separators);
    rates.push_back(PlanTable[plan.listRow].rates);
  }
  // Needs every fee worked out first, and must run before the two texts below, which pick names by
  // the `cheapest` mark.
  const std::optional<double> lowest = MarkCheapest(comparison.plans);

  comparison.crossings = PlanCrossings(rates, usage);
  // One end for all plans, so that their lines span the same axis.
  comparison.chartEnd = ChartEnd(usage.amount, comparison.crossings, rates, usage.unit);
  for (std::size_t i = 0; i < rates.size(); ++i) {
    comparison.plans[i].line = TotalLineCorners(rates[i], usage, comparison.chartEnd);
  }
  comparison.summary = Summary(comparison.plans, lowest,
                               ChosenPosition(comparison.plans, input.chosen), separators);
  comparison.chartDescription =
      ChartDescription(comparison.plans, comparison.crossings, usage, separators);
  return comparison;
}

}  // namespace engine
