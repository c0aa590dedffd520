// The engine's hot paths: one whole calculation, the workings of its seven
// figures and one plan comparison.
#include <benchmark/benchmark.h>

#include "calculator/calculate.h"
#include "calculator/select_plan.h"
#include "engine/fee_detail.h"
#include "engine/fee_working.h"
#include "engine/plan_comparison.h"
#include "engine/rate_plan.h"
#include "recording_window.h"

namespace {

void Calculate(benchmark::State& state) {
  RecordingWindow window;
  window.entries = {{engine::Entry::Edit1, "0"},
                    {engine::Entry::Edit2, "30"},
                    {engine::Entry::Edit3, "0"},
                    {engine::Entry::Edit4, "20000"}};
  calculator::CurrentPlan = engine::PlanTable[1].rates;
  for (auto _ : state) {
    window.log.clear();
    calculator::Calculate(window.Seams());
    benchmark::DoNotOptimize(window.log);
  }
}
BENCHMARK(Calculate);

// What explaining a whole fee detail costs, asked for after the calculation.
void FeeWorkings(benchmark::State& state) {
  const engine::Separators separators;
  const engine::Usage usage{0, 30, 0, 20000, engine::DataUnit::Packets};
  const engine::Vat vat = state.range(0) ? engine::Vat::Included : engine::Vat::Excluded;
  for (auto _ : state) {
    for (engine::ValueLabel label : engine::kFeeDetailLabels) {
      benchmark::DoNotOptimize(
          engine::FeeWorking(label, engine::PlanTable[1].rates, usage, separators, vat));
    }
  }
}
BENCHMARK(FeeWorkings)->Arg(0)->Arg(1);

// What the plan comparison redoes on every keystroke while it is open.
void ComparePlans(benchmark::State& state) {
  RecordingWindow window;
  window.entries = {{engine::Entry::Edit1, "0"},
                    {engine::Entry::Edit2, "30"},
                    {engine::Entry::Edit3, "0"},
                    {engine::Entry::Edit4, "20000"}};
  const engine::TRatePlan chosen = engine::PlanTable[0].rates;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::ComparePlans(
        engine::ReadEntries(engine::Typed(window), chosen, window.separators)));
  }
}
BENCHMARK(ComparePlans);

}  // namespace
