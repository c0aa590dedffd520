// A plan choice (any row, the separator and none among them), four entry
// texts and a unit choice through the engine with a recording window. The
// labels written are always a prefix of the fixed order, each in its display
// pattern; the only warnings are the calculator's own and the only error is
// the overflow. The plan comparison, on the same entries, never warns and
// agrees with the fee detail.
#include <array>
#include <cmath>
#include <map>
#include <regex>

#include "engine/calculate.h"
#include "engine/plan_comparison.h"
#include "engine/rate_plan.h"
#include "engine/texts.h"
#include "fuzz_check.h"
#include "recording_window.h"

namespace {

constexpr auto& kDetailOrder = expected::kDetailLabels;

const std::regex kWon2(R"(-?\d{1,3}(,\d{3})*\.\d\d원|-?\d(\.\d+)?E\d+)");
const std::regex kPackets(R"(-?\d{1,3}(,\d{3})* 패킷|-?\d(\.\d+)?E\d+)");
const std::regex kUnits(R"(-?\d{1,3}(,\d{3})* 도수|-?\d(\.\d+)?E\d+)");

bool Matches(std::string_view label, const std::string& text) {
  if (label == "ddosulabel") return std::regex_match(text, kUnits);
  if (label == "dpacketlabel") return std::regex_match(text, kPackets);
  if (label == "ddatalabel" && text == "0원") return true;
  return std::regex_match(text, kWon2);
}

const std::array<std::string, 3> kWarnings = {LoggedWarning(expected::kNoPlan),
                                              LoggedWarning(expected::kBadTalkTime),
                                              LoggedWarning(expected::kBadDataAmount)};

// The comparison reads the same entries: it gives the calculator's message
// where the calculation warned, and for the chosen plan the detail's texts.
void CheckComparisonAgrees(RecordingWindow& window, bool completed, bool overflowed) {
  const std::vector<std::string>& log = window.log;
  const engine::PlanComparison comparison =
      engine::ComparePlans({engine::Typed(window), engine::CurrentPlan, window.separators});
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
  FUZZ_CHECK(comparison.problem.empty() && comparison.plans.size() == 6, "no comparison");
  FUZZ_CHECK(comparison.chartEnd > 0 && std::isfinite(comparison.chartEnd), "chart end %g",
             comparison.chartEnd);
  std::map<std::string, std::string> detail;
  for (const std::string& line : log) {
    detail[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
  }
  for (const engine::ComparedPlan& plan : comparison.plans) {
    for (const engine::ChartPoint& point : plan.line) {
      FUZZ_CHECK(std::isfinite(point.total), "%s: total %g", plan.name.c_str(), point.total);
    }
    if (!(engine::PlanTable[plan.listRow].rates == engine::CurrentPlan)) continue;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  RecordingWindow window;
  engine::CurrentPlan = {};
  const int row = static_cast<int>(input.Byte() % 10) - 2;  // -2 … 7: no row, rows, past the end
  const std::uint8_t unit = input.Byte();
  window.packetsChecked = unit % 3 == 0;
  window.kilobytesChecked = unit % 3 == 1;
  for (engine::Entry entry :
       {engine::Entry::Edit1, engine::Entry::Edit2, engine::Entry::Edit3, engine::Entry::Edit4}) {
    window.entries[entry] = std::string(input.Text());
  }
  engine::SelectPlan(row, window.Seams());
  window.log.clear();

  bool overflowed = false;
  try {
    engine::Calculate(window.Seams());
  } catch (const engine::FloatingPointOverflow&) {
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
    FUZZ_CHECK(written < kDetailOrder.size() && label == kDetailOrder[written],
               "'%s' out of order", line.c_str());
    FUZZ_CHECK(Matches(label, line.substr(equals + 1)), "'%s' is not in its pattern",
               line.c_str());
    ++written;
  }
  const bool completed = written == kDetailOrder.size();
  FUZZ_CHECK(completed || overflowed ||
                 (!window.log.empty() && window.log.back().starts_with("warning ")),
             "stopped after %zu labels with neither warning nor error", written);
  CheckComparisonAgrees(window, completed, overflowed);
  return 0;
}
