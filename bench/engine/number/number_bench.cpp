// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and rendering numbers beside what a C++ developer would otherwise
// use: rendering against snprintf("%'.2f") under a grouping locale and against
// std::to_chars alone (the digits must be made somehow), reading against
// std::from_chars.
#include <benchmark/benchmark.h>
#include <locale.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/number/number_format.h"

namespace {

// Five benchmarks step through fixed lists of ten inputs, one input per iteration, so each
// reported time is an average over the mix. The three that render share one list of amounts and
// the two that read share one list of texts, which keeps the rivals comparable. Results go through
// DoNotOptimize so that the compiler cannot drop the work.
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
  // uselocale switches this thread only, and snprintf takes its grouping from it.
  const locale_t previous = uselocale(grouping);
  std::size_t i = 0;
  for (auto _ : state) {
    char text[64];
    // 1234567.891 becomes "1,234,567.89", so n is 12, without the terminator.
    const int n = std::snprintf(text, sizeof text, "%'.2f", Amounts()[i++ % Amounts().size()]);
    std::string result(text, n);
    result += "원";
    benchmark::DoNotOptimize(result);
  }
  // The old locale goes back first, because freeing one still in use is undefined.
  uselocale(previous);
  freelocale(grouping);
}
BENCHMARK(SnprintfGrouped);

void ToCharsDigitsOnly(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    char text[64];
    // Precision 17 puts 17 digits after the point: 32700 gives 3.27000000000000000e+04, with no
    // terminating null.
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
    // from_chars skips no leading blanks, so "  30 " is rejected at once and value stays 0, while
    // "1e2" gives 100.
    benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(FromChars);

}  // namespace
