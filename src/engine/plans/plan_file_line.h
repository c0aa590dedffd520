// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line that names an open plan file under the comparison's table, and
// whether its rates may be out of date.
#include <string>

#include "engine/plans/plan_file.h"

namespace engine {

// "2026년 12월 1일 기준".
std::string AsOfText(const Date& asOf);

// True when `asOf` is more than twelve months before `today`.
bool RatesMayHaveChanged(const Date& asOf, const Date& today);

// The title, the as-of date, the source when there is one, and
// kRatesMayHaveChanged when it applies:
// "알뜰폰 요금제 예시 · 2026년 12월 1일 기준 · 출처: 통신사 누리집".
std::string PlanFileLine(const PlanFile& file, const Date& today);

}  // namespace engine
