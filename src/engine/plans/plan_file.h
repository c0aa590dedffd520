// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a plan file holds once read: today's plans with the date their rates
// were taken.
#include <compare>
#include <string>
#include <vector>

#include "engine/plans/plan.h"

namespace engine {

struct Date {
  int year = 0, month = 0, day = 0;

  auto operator<=>(const Date&) const = default;
};

struct PlanFile {
  int format = 1;
  std::string title;
  Date asOf;                // when the rates were taken
  std::string source;       // where from; may be empty
  std::vector<Plan> plans;  // in the file's order, each with listRow -1
};

}  // namespace engine
