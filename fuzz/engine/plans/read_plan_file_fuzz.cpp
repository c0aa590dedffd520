// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through ReadPlanFile. A refusal names a place inside the text and
// a reason; a file taken keeps the format's bounds, and each of its plans
// has a fee of parts that are never negative, a data charge within its cap,
// and a total that is their sum.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/plans/plan_fee.h"
#include "engine/plans/plan_file_reader.h"
#include "fuzz_check.h"

namespace {

void CheckRefusal(const engine::PlanFileProblem& problem, std::string_view text) {
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  FUZZ_CHECK(problem.line >= 1 && problem.line <= lines, "line %d of %d", problem.line, lines);
  FUZZ_CHECK(problem.column >= 1, "column %d", problem.column);
  FUZZ_CHECK(!problem.reason.empty(), "no reason at %d:%d", problem.line, problem.column);
}

void CheckFee(const engine::Plan& plan, const engine::Usage& usage) {
  const engine::Fee fee = engine::PlanFee(plan, usage);
  if (fee.overflow) return;
  FUZZ_CHECK(fee.basic >= 0 && fee.voice >= 0 && fee.data >= 0, "%s: a negative part",
             plan.name.c_str());
  FUZZ_CHECK(fee.basic <= plan.terms.monthlyFee, "%s: basic %g above the fee %g", plan.name.c_str(),
             fee.basic, plan.terms.monthlyFee);
  const auto& data = plan.terms.data;
  if (data && data->cap) {
    FUZZ_CHECK(fee.data <= *data->cap, "%s: data %g above its cap", plan.name.c_str(), fee.data);
  }
  if (data && data->NeverCharged()) {
    FUZZ_CHECK(fee.data == 0, "%s: charged %g past a quota it slows", plan.name.c_str(), fee.data);
  }
  FUZZ_CHECK(fee.total == fee.basic + fee.voice + fee.data, "%s: total %g", plan.name.c_str(),
             fee.total);
}

void CheckFile(const engine::PlanFile& file) {
  FUZZ_CHECK(file.plans.size() <= engine::kPlanFileMaxPlans, "%zu plans", file.plans.size());
  std::set<std::string> names;
  int mine = 0;
  for (const engine::Plan& plan : file.plans) {
    FUZZ_CHECK(names.insert(plan.name).second, "two plans named %s", plan.name.c_str());
    FUZZ_CHECK(!plan.IsBuiltIn(), "%s has a list row", plan.name.c_str());
    mine += plan.mine;
    for (double minutes : {0.0, 150.0}) {
      for (double amount : {0.0, 1e3, 1e7}) {
        CheckFee(plan, {0, minutes, 0, amount, engine::DataUnit::Megabytes});
      }
    }
  }
  FUZZ_CHECK(mine <= 1, "%d plans marked mine", mine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::PlanFileReading reading = engine::ReadPlanFile(text);
  if (const auto* problem = std::get_if<engine::PlanFileProblem>(&reading)) {
    CheckRefusal(*problem, text);
  } else {
    CheckFile(std::get<engine::PlanFile>(reading));
  }
  return 0;
}
