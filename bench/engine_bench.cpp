// The engine's hot paths beside what a C++ developer would otherwise use:
// rendering against snprintf("%'.2f") under a grouping locale and against
// std::to_chars alone (the digits must be made somehow), reading against
// std::from_chars, one whole calculation, the workings of its seven figures
// and one plan comparison.
#include <benchmark/benchmark.h>
#include <locale.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/calculate.h"
#include "engine/fee_detail.h"
#include "engine/fee_working.h"
#include "engine/number_format.h"
#include "engine/plan_comparison.h"
#include "engine/rate_plan.h"
#include "recording_window.h"

namespace {

const std::vector<double>& Amounts() {
  static const std::vector<double> amounts{32700,       7535.5, 0.125, 1000.005, 921.6,
                                           1234567.891, 42108,  6840,  11700,    0.45};
  return amounts;
}

void FormatNumber(benchmark::State& state) {
  const engine::Separators separators;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        engine::FormatNumber("#,##0.00원", Amounts()[i++ % Amounts().size()], separators));
  }
}
BENCHMARK(FormatNumber);

void SnprintfGrouped(benchmark::State& state) {
  const locale_t grouping = newlocale(LC_NUMERIC_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
  if (grouping == static_cast<locale_t>(0)) {
    state.SkipWithError("en_US.UTF-8 is not installed");
    return;
  }
  const locale_t previous = uselocale(grouping);
  std::size_t i = 0;
  for (auto _ : state) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%'.2f", Amounts()[i++ % Amounts().size()]);
    std::string result(text, n);
    result += "원";
    benchmark::DoNotOptimize(result);
  }
  uselocale(previous);
  freelocale(grouping);
}
BENCHMARK(SnprintfGrouped);

void ToCharsDigitsOnly(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, Amounts()[i++ % Amounts().size()],
                                std::chars_format::scientific, 17);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(ToCharsDigitsOnly);

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts{"20000", "1.5", "  30 ", "1e2",  "0.3",
                                              "15000", "42",  "2048",  "7.25", "123456"};
  return texts;
}

void ReadNumber(benchmark::State& state) {
  const engine::Separators separators;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::ReadNumber(Texts()[i++ % Texts().size()], separators));
  }
}
BENCHMARK(ReadNumber);

void FromChars(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& text = Texts()[i++ % Texts().size()];
    double value = 0;
    benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(FromChars);

void Calculate(benchmark::State& state) {
  RecordingWindow window;
  window.entries = {{engine::Entry::Edit1, "0"},
                    {engine::Entry::Edit2, "30"},
                    {engine::Entry::Edit3, "0"},
                    {engine::Entry::Edit4, "20000"}};
  engine::CurrentPlan = engine::PlanTable[1].rates;
  for (auto _ : state) {
    window.log.clear();
    engine::Calculate(window.Seams());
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
    benchmark::DoNotOptimize(
        engine::ComparePlans({engine::Typed(window), chosen, window.separators}));
  }
}
BENCHMARK(ComparePlans);

}  // namespace
