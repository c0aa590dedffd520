// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plans side by side for the usage typed in the main window, the six
// and those of a plan file: the fee detail of each, the cheapest, and where
// the cheapest changes as the data amount grows. Shows no warning.
#include <array>
#include <string>
#include <vector>

#include "engine/comparison/plan_chart.h"
#include "engine/comparison/plan_crossings.h"
#include "engine/fee/fee.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/usage_reading.h"
#include "engine/fee/vat.h"
#include "engine/plans/plan.h"
#include "engine/plans/plan_lineup.h"

namespace engine {

struct ComparedPlan {
  Plan plan;         // its terms, with its discounts on or off as the comparison takes them
  int listRow;       // ComboBox1's row; -1 for a plan of a file
  std::string name;  // "Data 슬림형"
  Fee fee;           // as the comparison shows it: with VAT when the comparison includes it
  // The texts of its row, one per column of kComparisonColumns: the list
  // text; the basic charge, voice charge, data charge and total as the fee
  // detail shows them, or kOverflowedCell where that figure overflowed; the
  // notes that apply of kLowestTotalNote and kChosenNote, joined by
  // kListJoiner, or "".
  std::array<std::string, 6> cells;
  bool cheapest;                 // its total ties for the lowest (exactly)
  bool chosen;                   // 선택: the main window's plan, or the file's plan chosen
  std::vector<ChartPoint> line;  // its total over the chart's axis; empty if that overflows
};

struct PlanComparison {
  // The calculator's own message (kTalkTimeWarning or kDataAmountWarning)
  // when an entry is not a number, kNegativeTalkTimeWarning or
  // kNegativeDataAmountWarning when one is below zero: the plans then have only their list
  // texts, and everything else is empty but `cheapestRanges`, which repeats
  // the message.
  std::string problem;
  Usage usage;
  Vat vat = Vat::Excluded;  // whether every money figure below includes VAT
  // The six, in list order, without the separator row, then the file's plans
  // in the file's order.
  std::vector<ComparedPlan> plans;
  // Names the cheapest plan(s) and the total; when the plan marked `mine` in
  // the file, or without one the chosen plan, is another, also what the
  // cheapest saves a month against it.
  std::string summary;
  std::vector<Crossing> crossings;  // positions index `plans`
  AxisScale amountAxis;             // the lines run from its start to its end
  AxisScale totalAxis;              // from 0 or below to the highest total along the lines
  // In words: the cheapest plan at the typed amount and where the cheapest changes.
  std::string chartDescription;
  // Each range of the amount from 0 (or the typed amount, below 0) with its
  // cheapest plan(s), the one holding the typed amount marked:
  // "0 ~ 3.73 MB: Data 라이트 플러스 · 3.73 ~ 14.51 MB: Data 레귤러 플러스 (지금 사용량) · …";
  // kNoTotalSentence when no plan has a talk charge within the double range.
  std::string cheapestRanges;
  // How much more data, and how much less, the user could use before another
  // plan is cheapest, in one sentence (kHeadroomSentence): the distance from
  // the typed amount up to the first change of the cheapest plan above it,
  // with the plan(s) cheapest past it, then down to the last change below it,
  // with the plan(s) cheapest before it; each in the typed unit as
  // "#,##0.##" renders it. A change the amount stands on, or is nearer to
  // than that shows (the distance reads "0"), is passed over for the next one
  // beyond; a distance past the double range is left out. Empty when neither
  // way has a change left (with one range, the cheapest never changes), when
  // no plan has a talk charge within the double range, and on a problem.
  std::string headroom;
};

// Under Vat::Included each money figure is its own amount with VAT (WithVat):
// the cells, the cheapest, the sentence and the lines' totals; the crossings,
// where totals a tenth higher meet just the same, do not change.
PlanComparison ComparePlans(const EntriesRead& input, const PlanChoices& choices,
                            Vat vat = Vat::Excluded);
// The six alone.
PlanComparison ComparePlans(const EntriesRead& input, Vat vat = Vat::Excluded);

}  // namespace engine
