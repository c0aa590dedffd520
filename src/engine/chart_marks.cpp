/*
 * Works out what a plan chart says and marks from a finished comparison: the points where the
 * cheapest plan changes, and the tips for a plan's line and for the typed amount. CrossingMarks
 * and LineTip recompute a plan's fee at the amount asked for through TotalAt, while TypedAmountTip
 * relies on the cheapest flags already set in the comparison. No state is kept between calls.
 */
#include "engine/chart_marks.h"

#include <optional>

#include "engine/filled_text.h"
#include "engine/plan_chart.h"
#include "engine/texts.h"

namespace engine {
namespace {

// Only the amount is replaced, in a copy, so the talk time stays the comparison's. listRow indexes
// PlanTable unchecked and must be a valid row.
std::optional<double> TotalAt(const ComparedPlan& plan, const Usage& usage, double amount) {
  Usage at = usage;
  at.amount = amount;
  const Fee fee = FeeFor(PlanTable[static_cast<std::size_t>(plan.listRow)].rates, at);
  if (fee.overflow) return std::nullopt;
  return fee.total;
}

std::string AmountText(double amount, DataUnit unit, const Separators& separators) {
  return FormatNumber(AmountPattern(unit), amount, separators);
}

}  // namespace

std::vector<CrossingMark> CrossingMarks(const PlanComparison& comparison,
                                        const Separators& separators) {
  std::vector<CrossingMark> marks;
  const Usage& usage = comparison.usage;
  for (const Crossing& crossing : comparison.crossings) {
    // Both axis ends count as inside. The test for an empty list must precede front() below, which
    // is undefined on one.
    if (crossing.amount < comparison.amountAxis.start ||
        crossing.amount > comparison.amountAxis.end || crossing.after.empty()) {
      continue;
    }
    const std::optional<double> total =
        TotalAt(comparison.plans[crossing.after.front()], usage, crossing.amount);
    if (!total) continue;
    marks.push_back({crossing.amount, *total, AmountText(crossing.amount, usage.unit, separators)});
  }
  return marks;
}

std::string LineTip(const ComparedPlan& plan, const Usage& usage, double amount,
                    const Separators& separators) {
  const std::optional<double> total = TotalAt(plan, usage, amount);
  return Filled(kLineTip, {plan.name, AmountText(amount, usage.unit, separators),
                           total ? FormatNumber(kWonCentsPattern, *total, separators)
                                 : std::string(kOverflowedCell)});
}

std::string TypedAmountTip(const PlanComparison& comparison, const Separators& separators) {
  std::string names;
  for (const ComparedPlan& plan : comparison.plans) {
    if (!plan.cheapest) continue;
    if (!names.empty()) names += kListJoiner;
    names += plan.name;
  }
  return Filled(kCheapestAtAmountSentence,
                {AmountText(comparison.usage.amount, comparison.usage.unit, separators), names});
}

}  // namespace engine
