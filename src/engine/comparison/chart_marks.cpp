// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/chart_marks.h"

#include <optional>

#include "engine/comparison/plan_chart.h"
#include "engine/fee/vat.h"
#include "engine/plans/plan_fee.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// The total of the plan at `position` at `amount`, as the comparison shows totals.
std::optional<double> TotalAt(const PlanComparison& comparison, std::size_t position,
                              double amount) {
  // A copy, so the comparison keeps the typed amount while this one moves along the axis; the talk
  // time stays as typed.
  Usage at = comparison.usage;
  at.amount = amount;
  const ComparedPlan& plan = comparison.plans[position];
  // The same two steps ComparePlans takes for the table's rows, so a tip at the typed amount
  // agrees with the table.
  const Fee fee = Taxed(PlanFee(plan.plan, at), comparison.vat);
  if (fee.overflow) return std::nullopt;
  return fee.total;
}

std::string AmountText(double amount, DataUnit unit, const Separators& separators) {
  return FormatNumber(AmountPattern(unit), amount, separators);
}

// Keeps the order of `positions`, each of which must index comparison.plans; an empty list gives
// "".
std::string Names(const PlanComparison& comparison, const std::vector<std::size_t>& positions) {
  std::string names;
  for (std::size_t position : positions) {
    if (!names.empty()) names += kListJoiner;
    names += comparison.plans[position].name;
  }
  return names;
}

}  // namespace

std::vector<CrossingMark> CrossingMarks(const PlanComparison& comparison,
                                        const Separators& separators) {
  std::vector<CrossingMark> marks;
  for (const Crossing& crossing : comparison.crossings) {
    // An amount on either end is kept. With 3 MB typed and crossings at 3.73 and 20.33, AmountAxis
    // ends at 10, so the first is marked and the second skipped.
    if (crossing.amount < comparison.amountAxis.start ||
        crossing.amount > comparison.amountAxis.end || crossing.after.empty()) {
      continue;
    }
    // The plans cheapest from here meet at this amount, so the first one's total stands for them
    // all.
    const std::optional<double> total =
        TotalAt(comparison, crossing.after.front(), crossing.amount);
    if (!total) continue;
    std::string label = AmountText(crossing.amount, comparison.usage.unit, separators);
    std::string tip = Filled(
        kCrossingTip, {label, Names(comparison, crossing.after), Names(comparison, crossing.before),
                       FormatNumber(kWonCentsPattern, *total, separators)});
    // The label is moved only now, after the tip has been built from it.
    marks.push_back({crossing.amount, *total, std::move(label), std::move(tip)});
  }
  return marks;
}

std::string LineTip(const PlanComparison& comparison, std::size_t position, double amount,
                    const Separators& separators) {
  // An overflowed total still gets a tip, with kOverflowedCell in its place, whereas CrossingMarks
  // drops the mark because it would have no height to stand at.
  const std::optional<double> total = TotalAt(comparison, position, amount);
  return Filled(
      kLineTip,
      {comparison.plans[position].name, AmountText(amount, comparison.usage.unit, separators),
       total ? FormatNumber(kWonCentsPattern, *total, separators) : std::string(kOverflowedCell)});
}

std::string TypedAmountTip(const PlanComparison& comparison, const Separators& separators) {
  std::string names;
  for (const ComparedPlan& plan : comparison.plans) {
    // Tied plans are all named, in the comparison's order.
    if (!plan.cheapest) continue;
    if (!names.empty()) names += kListJoiner;
    names += plan.name;
  }
  return Filled(kCheapestAtAmountSentence,
                {AmountText(comparison.usage.amount, comparison.usage.unit, separators), names});
}

}  // namespace engine
