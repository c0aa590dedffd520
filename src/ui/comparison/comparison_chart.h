#pragma once
// The comparison's chart: each plan's total (won) against the data amount in
// the chosen unit, one line per plan, with a marker at the amount typed.
#include <QChart>
#include <string_view>

#include "engine/number_format.h"
#include "engine/plan_comparison.h"

namespace ui {

inline constexpr std::string_view kChartName = "요금제별 총 사용료 그래프";
inline constexpr std::string_view kTotalAxisTitle = "총 사용료 (원)";
inline constexpr std::string_view kAmountAxisTitle = "데이터 사용량";

// Draws the comparison's lines and marker on `chart`, with axis labels in the
// user's separators.
void ShowTotals(QChart& chart, const engine::PlanComparison& comparison,
                const engine::Separators& separators);

// Leaves `chart` empty.
void ClearTotals(QChart& chart);

}  // namespace ui
