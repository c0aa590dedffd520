#pragma once
// The built-in rate plans and the plan the user has chosen.
#include <array>
#include <string>
#include <string_view>

#include "engine/window_seams.h"

namespace engine {

struct TRatePlan {
  double basicfee = 0;    // won
  double packetfee = 0;   // won per 512-byte packet beyond the free ones
  double voicefee = 0;    // won per call unit of 10 seconds
  double freepacket = 0;  // packets included

  bool operator==(const TRatePlan&) const = default;
};

// One row of the plan list. A row without rates is the separator between groups.
struct PlanRow {
  std::string_view text;
  bool isPlan;
  TRatePlan rates;
};

inline constexpr std::array<PlanRow, 7> PlanTable{{
    {"[데이터 중심] Data 슬림형", true, {7500, 1.5, 65, 0}},
    {"[데이터 중심] Data 라이트", true, {15000, 1.2, 65, 15000}},
    {"[데이터 중심] Data 레귤러", true, {22000, 0.75, 65, 30000}},
    {"===================================", false, {}},
    {"[데이터 음성 혼합형] Data 라이트 플러스", true, {15000, 1.2, 20, 2000}},
    {"[데이터 음성 혼합형] Data 레귤러 플러스", true, {22000, 0.75, 19, 15000}},
    {"[데이터 음성 혼합형] Data 프리미엄", true, {42000, 0.45, 18, 80000}},
}};

// The plan summary's texts for `plan`, as SelectPlan writes them into
// basiclabel, packetlabel, voicelabel and freelabel, in that order.
std::array<std::string, 4> PlanSummaryTexts(const TRatePlan& plan, const Separators& separators);

// The plan in force for the whole run; all zero (no plan chosen) at start.
// A basicfee not above zero means no plan is chosen.
extern TRatePlan CurrentPlan;

// Runs when the user picks list row `index` (-1: nothing selected). A plan
// row becomes CurrentPlan; the separator row first warns, then clears
// CurrentPlan; any other index leaves it. The plan summary is rewritten in
// every case.
void SelectPlan(int index, const WindowSeams& window);

}  // namespace engine
