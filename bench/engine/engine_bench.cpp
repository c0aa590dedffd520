// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's hot paths: one whole calculation, the workings of its seven
// figures, one plan comparison (the six, and with a file of 30 plans), the
// year's comparison and paste, and reading a plan file.
#include <benchmark/benchmark.h>

#include "calculator/calculate.h"
#include "calculator/select_plan.h"
#include "engine/comparison/plan_comparison.h"
#include "engine/fee/fee_detail.h"
#include "engine/fee/fee_working.h"
#include "engine/fee/rate_plan.h"
#include "engine/plans/plan_file_reader.h"
#include "engine/year/year_comparison.h"
#include "engine/year/year_paste.h"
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

// A plan file of 30 plans in today's shapes, turn by turn: a quota then
// slowed, a per-packet charge with a cap, a charge by the MB, each with a
// discount that can be switched off.
std::string ThirtyPlansFile() {
  std::string text = "format = 1\ntitle = \"벤치\"\nas_of = 2026-12-01\n";
  for (int i = 0; i < 30; ++i) {
    const std::string n = std::to_string(i);
    text += "[[plan]]\nname = \"요금제 " + n +
            "\"\nmonthly_fee = " + std::to_string(9900 + 1000 * i) + "\n";
    switch (i % 3) {
      case 0:
        text += "voice = { unlimited = true }\ndata = { included_gb = " + std::to_string(1 + i) +
                ", after_quota = \"slow\", slow_kbps = 1000 }\n";
        break;
      case 1:
        text += "voice = { included_minutes = " + std::to_string(50 + 10 * i) +
                ", price_per_second = 1.98 }\ndata = { included_mb = " + std::to_string(100 * i) +
                ", price_per_packet = 0.011, charge_cap = 19800 }\n";
        break;
      default:
        text += "data = { included_packets = " + std::to_string(2048 * i) +
                ", price_per_mb = 20.48 }\n";
    }
    text += "[[plan.discount]]\nname = \"선택약정\"\npercent = 25\noptional = true\n";
  }
  return text;
}

std::shared_ptr<const engine::PlanFile> ThirtyPlans() {
  return std::make_shared<engine::PlanFile>(
      std::get<engine::PlanFile>(engine::ReadPlanFile(ThirtyPlansFile())));
}

// The same keystroke with the six and a file's 30 plans.
void ComparePlansWithAFile(benchmark::State& state) {
  RecordingWindow window;
  window.entries = {{engine::Entry::Edit1, "0"},
                    {engine::Entry::Edit2, "30"},
                    {engine::Entry::Edit3, "0"},
                    {engine::Entry::Edit4, "20000"}};
  const engine::TRatePlan chosen = engine::PlanTable[0].rates;
  const engine::PlanChoices choices{
      .file = ThirtyPlans(), .switchedOff = {{3, 0}}, .chosenFilePlan = {}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::ComparePlans(
        engine::ReadEntries(engine::Typed(window), chosen, window.separators), choices));
  }
}
BENCHMARK(ComparePlansWithAFile);

void ReadThirtyPlansFile(benchmark::State& state) {
  const std::string text = ThirtyPlansFile();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ReadPlanFile(text));
}
BENCHMARK(ReadThirtyPlansFile);

// What the year's window redoes on every change of a cell: twelve months filled.
void CompareYear(benchmark::State& state) {
  engine::YearInput input{.cells = {{{"40", "2"},
                                     {"35", "8"},
                                     {"90", "1"},
                                     {"60", "3"},
                                     {"30", "5"},
                                     {"45", "2"},
                                     {"80", "10"},
                                     {"50", "6"},
                                     {"40", "1"},
                                     {"70", "4"},
                                     {"30", "2"},
                                     {"55", "7"}}},
                          .unit = engine::DataUnit::Megabytes,
                          .chosen = engine::PlanTable[0].rates,
                          .separators = {},
                          .vat = engine::Vat::Excluded};
  if (state.range(0)) input.plans.file = ThirtyPlans();
  for (auto _ : state) benchmark::DoNotOptimize(engine::CompareYear(input));
}
BENCHMARK(CompareYear)->Arg(0)->Arg(1);  // the six; with a file of 30 plans

// A year pasted from a spreadsheet, two columns of grouped numbers, and each
// pasted cell read as the window reads it.
void PasteYear(benchmark::State& state) {
  std::string block;
  for (int month = 0; month < engine::kMonthsInYear; ++month) {
    block += std::to_string(30 + month) + "\t1," + std::to_string(100 + month) + ".5\r\n";
  }
  const engine::Separators separators;
  for (auto _ : state) {
    const engine::Paste paste = engine::PasteBlock(block, 0, engine::YearColumn::Talk, separators);
    for (const engine::PastedCell& cell : paste.cells) {
      benchmark::DoNotOptimize(engine::ReadCell(cell.text, separators));
    }
  }
}
BENCHMARK(PasteYear);

}  // namespace
