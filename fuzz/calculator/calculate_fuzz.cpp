// SPDX-License-Identifier: GPL-3.0-or-later
// A plan choice (any row, the separator and none among them), four entry
// texts and a unit choice through the engine with a recording window. The
// labels written are always a prefix of the fixed order, each in its display
// pattern; the only warnings are the calculator's own and the only error is
// the overflow. The outcome worked out beforehand is what was written; each
// written figure's working, with VAT and without, shows the figure (a money
// figure at the end of a line). The plan comparison, on the same entries, never warns and agrees
// with the fee detail, but for a negative entry, which it does not compare.
#include <array>
#include <cmath>
#include <map>
#include <regex>

#include "calculator/calculate.h"
#include "calculator/select_plan.h"
#include "engine/comparison/plan_comparison.h"
#include "engine/fee/calculation_outcome.h"
#include "engine/fee/fee_detail.h"
#include "engine/fee/fee_working.h"
#include "engine/fee/rate_plan.h"
#include "engine/fee/vat.h"
#include "engine/words/texts.h"
#include "fuzz_check.h"
#include "recording_window.h"

namespace {

constexpr auto& kDetailOrder = expected::kDetailLabels;

// What the calculation may write into each label of the fee detail.
const std::map<std::string_view, std::regex> kWritten = [] {
  std::map<std::string_view, std::regex> written;
  for (const expected::LabelShape& shape : expected::kLabelShapes) {
    written.emplace(shape.label, std::regex(shape.written.begin(), shape.written.end()));
  }
  return written;
}();

const std::array<std::string, 3> kWarnings = {LoggedWarning(expected::kNoPlan),
                                              LoggedWarning(expected::kBadTalkTime),
                                              LoggedWarning(expected::kBadDataAmount)};

// The comparison reads the same entries: it gives the calculator's message
// where the calculation warned, and for the chosen plan the detail's texts.
void CheckComparisonAgrees(RecordingWindow& window, bool completed, bool overflowed) {
  const std::vector<std::string>& log = window.log;
  const engine::PlanComparison comparison = engine::ComparePlans(
      engine::ReadEntries(engine::Typed(window), calculator::CurrentPlan, window.separators));
  if (!completed && !overflowed) {
    if (log.back() == kWarnings[0]) return;  // no plan chosen
    const std::string message = log.back().substr(log.back().find(": ") + 2);
    FUZZ_CHECK(comparison.problem == message, "comparison says '%s'", comparison.problem.c_str());
    return;
  }
  // An overflow in the call units or the voice charge (at most two labels
  // written) ends the calculation before it reads the data amount; the
  // comparison reads every entry first.
  const bool overflowedBeforeTheAmount = overflowed && log.size() < 3;
  if (overflowedBeforeTheAmount && comparison.problem == engine::kDataAmountWarning) return;
  // The calculation states a negative entry's figures; the comparison has none.
  const engine::UsageReading reading = engine::ReadUsage(engine::Typed(window), window.separators);
  const engine::Usage& usage = reading.usage;
  if (!reading.problem &&
      (usage.hours < 0 || usage.minutes < 0 || usage.seconds < 0 || usage.amount < 0)) {
    FUZZ_CHECK(comparison.problem == engine::kNegativeTalkTimeWarning ||
                   comparison.problem == engine::kNegativeDataAmountWarning,
               "a negative entry compared: '%s'", comparison.problem.c_str());
    return;
  }
  FUZZ_CHECK(comparison.problem.empty() && comparison.plans.size() == 6, "no comparison");
  FUZZ_CHECK(comparison.amountAxis.end > 0 && std::isfinite(comparison.amountAxis.end),
             "amount axis end %g", comparison.amountAxis.end);
  std::map<std::string, std::string> detail;
  for (const std::string& line : log) {
    detail[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
  }
  for (const engine::ComparedPlan& plan : comparison.plans) {
    for (const engine::ChartPoint& point : plan.line) {
      FUZZ_CHECK(std::isfinite(point.total), "%s: total %g", plan.name.c_str(), point.total);
    }
    if (!(engine::PlanTable[plan.listRow].rates == calculator::CurrentPlan)) continue;
    if (overflowed) {
      FUZZ_CHECK(plan.cells[4] == "—", "overflowed total shows '%s'", plan.cells[4].c_str());
      continue;
    }
    const std::array<std::string, 4> shown = {detail["dbasiclabel"], detail["dvoicelabel"],
                                              detail["ddatalabel"], detail["dtotallabel"]};
    for (std::size_t i = 0; i < shown.size(); ++i) {
      FUZZ_CHECK(plan.cells[i + 1] == shown[i], "'%s' in the comparison, '%s' in the detail",
                 plan.cells[i + 1].c_str(), shown[i].c_str());
    }
  }
}

bool SomeLineEndsWith(std::string_view working, std::string_view figure) {
  for (std::size_t end; (end = working.find('\n')) != std::string_view::npos;
       working.remove_prefix(end + 1)) {
    if (working.substr(0, end).ends_with(figure)) return true;
  }
  return working.ends_with(figure);
}

// The outcome gives the texts written and where they stop; the workings of
// the written figures end on them.
void CheckOutcomeAgrees(const engine::CalculationOutcome& outcome, const RecordingWindow& window) {
  std::size_t written = 0;
  for (const std::string& line : window.log) {
    if (line.starts_with("warning ")) continue;
    const std::string text = line.substr(line.find('=') + 1);
    FUZZ_CHECK(outcome.texts[written] == text, "outcome differs at '%s'", line.c_str());
    ++written;
  }
  FUZZ_CHECK(written == outcome.texts.size() || !outcome.texts[written],
             "outcome reaches past the last label written");
  for (std::size_t i = 0; i < written; ++i) {
    const engine::ValueLabel label = engine::kFeeDetailLabels[i];
    for (engine::Vat vat : {engine::Vat::Excluded, engine::Vat::Included}) {
      const engine::Fee fee = engine::Taxed(engine::FeeFor(outcome.plan, outcome.usage), vat);
      const auto figure = engine::FeeDetailText(label, fee, window.separators);
      const std::string working =
          engine::FeeWorking(label, outcome.plan, outcome.usage, window.separators, vat);
      if (!figure) continue;
      // The call units and packets name their figure in a note after the sum.
      const bool money =
          label != engine::ValueLabel::ddosulabel && label != engine::ValueLabel::dpacketlabel;
      FUZZ_CHECK(
          money ? SomeLineEndsWith(working, *figure) : working.find(*figure) != std::string::npos,
          "'%s' does not show '%s'", working.c_str(), figure->c_str());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  RecordingWindow window;
  calculator::CurrentPlan = {};
  const int row = static_cast<int>(input.Byte() % 10) - 2;  // -2 … 7: no row, rows, past the end
  const auto unit = static_cast<engine::DataUnit>(input.Byte() % 3);
  std::array<std::string, 4> typed;
  for (std::string& text : typed) text = input.Text();
  window.Enter(typed[0], typed[1], typed[2], typed[3], unit);
  calculator::SelectPlan(row, window.Seams());
  window.log.clear();

  const engine::CalculationOutcome outcome =
      engine::OutcomeOfCalculate(calculator::CurrentPlan, window, window.separators);
  FUZZ_CHECK(window.log.empty(), "working out the outcome touched the window");
  bool overflowed = false;
  try {
    calculator::Calculate(window.Seams());
  } catch (const calculator::FloatingPointOverflow&) {
    overflowed = true;
  }
  std::size_t written = 0;
  for (const std::string& line : window.log) {
    if (line.starts_with("warning ")) {
      FUZZ_CHECK(std::find(kWarnings.begin(), kWarnings.end(), line) != kWarnings.end(),
                 "unknown warning '%s'", line.c_str());
      FUZZ_CHECK(&line == &window.log.back(), "a label written after a warning");
      FUZZ_CHECK(!overflowed, "a warning and an overflow");
      continue;
    }
    const auto equals = line.find('=');
    const std::string_view label = std::string_view(line).substr(0, equals);
    FUZZ_CHECK(written < kDetailOrder.size() && label == kDetailOrder[written], "'%s' out of order",
               line.c_str());
    FUZZ_CHECK(std::regex_match(line.substr(equals + 1), kWritten.at(label)),
               "'%s' is not in its pattern", line.c_str());
    ++written;
  }
  const bool completed = written == kDetailOrder.size();
  FUZZ_CHECK(
      completed || overflowed || (!window.log.empty() && window.log.back().starts_with("warning ")),
      "stopped after %zu labels with neither warning nor error", written);
  CheckOutcomeAgrees(outcome, window);
  CheckComparisonAgrees(window, completed, overflowed);
  return 0;
}
