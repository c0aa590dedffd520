// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time (process start to first painted main window) and peak
// memory of the calculator beside a bare label window, run in turn so that
// both see the same machine; medians and ratios are printed.
//   startup_bench CALCULATOR BARE [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Sample {
  double milliseconds;
  double megabytes;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs `program` once; it prints the monotonic time of its first paint.
bool RunOnce(const char* program, Sample& sample) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const long long started = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) return false;
  sample.milliseconds = (std::atoll(output.c_str()) - started) / 1e6;
  sample.megabytes = usage.ru_maxrss / 1024.0;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The middle half of the time ratios of runs made one after the other: how
// far one run of the pair can stray on a busy machine.
std::pair<double, double> MiddleHalfOfPairedRatios(const std::vector<double>& first,
                                                   const std::vector<double>& second) {
  std::vector<double> ratios;
  for (std::size_t run = 0; run < first.size(); ++run) ratios.push_back(first[run] / second[run]);
  std::sort(ratios.begin(), ratios.end());
  return {ratios[ratios.size() / 4], ratios[ratios.size() * 3 / 4]};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s CALCULATOR BARE [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
  std::vector<double> times[2], memory[2];
  Sample warmUp{};
  for (int program = 0; program < 2; ++program) RunOnce(argv[1 + program], warmUp);
  for (int run = 0; run < runs; ++run) {
    for (int program = 0; program < 2; ++program) {
      Sample sample{};
      if (!RunOnce(argv[1 + program], sample)) {
        std::fprintf(stderr, "%s did not report its first paint\n", argv[1 + program]);
        return 1;
      }
      times[program].push_back(sample.milliseconds);
      memory[program].push_back(sample.megabytes);
    }
  }
  const char* names[] = {"calculator", "bare label"};
  std::printf("%d runs each, in turn; medians\n", runs);
  for (int program = 0; program < 2; ++program) {
    std::printf("%-11s %7.1f ms to first paint  %6.1f MB peak\n", names[program],
                Median(times[program]), Median(memory[program]));
  }
  std::printf("ratio       %7.2fx                  %6.2fx\n", Median(times[0]) / Median(times[1]),
              Median(memory[0]) / Median(memory[1]));
  const auto [low, high] = MiddleHalfOfPairedRatios(times[0], times[1]);
  std::printf("time ratio of runs in pairs, middle half: %.2fx to %.2fx\n", low, high);
  return 0;
}
