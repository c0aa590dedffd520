// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plan window's list says of each plan, one short text a column:
// "100분, 넘으면 1.98원/초", "7 GB, 넘으면 1 Mbps".
#include <string>

#include "engine/number/number_format.h"
#include "engine/plans/plan.h"

namespace engine {

struct PlanSummary {
  std::string monthlyFee;  // "9,900원"
  std::string talk;        // what is included: "100분", "무제한", "없음"
  std::string data;        // the quota and the speed past it
  std::string beyond;      // what talk and data cost past what is included
  std::string discounts;   // "선택약정 25% (선택), 결합 1,000원"
};

// One of the six in the terms of a file plan (FilePlanOf), or a file's plan.
PlanSummary SummaryOf(const Plan& plan, const Separators& separators);

}  // namespace engine
