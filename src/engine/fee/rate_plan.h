// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in rate plans.
#include <array>
#include <string>
#include <string_view>

#include "engine/number/number_format.h"

namespace engine {

struct TRatePlan {
  double basicfee = 0;    // won
  double packetfee = 0;   // won per 512-byte packet beyond the free ones
  double voicefee = 0;    // won per call unit of 10 seconds
  double freepacket = 0;  // packets included

  bool operator==(const TRatePlan&) const = default;
};

// Whether `plan` is a plan at all: the one in force is all zero until one is chosen.
constexpr bool IsPlanChosen(const TRatePlan& plan) { return plan.basicfee > 0; }

// The plan list's two groups; the separator row between them is in neither.
enum class PlanGroup { None, Data, DataAndVoice };

// What the list says of a group before each of its plans' names.
constexpr std::string_view GroupCaption(PlanGroup group) {
  switch (group) {
    case PlanGroup::None: return "";
    case PlanGroup::Data: return "[데이터 중심]";
    case PlanGroup::DataAndVoice: return "[데이터 음성 혼합형]";
  }
  return {};
}

// One row of the plan list: its group's caption, a space and the plan's name.
struct PlanRow {
  std::string_view text;
  PlanGroup group;
  TRatePlan rates;  // all zero for the separator

  constexpr bool IsPlan() const { return group != PlanGroup::None; }
  // The text after the group's caption: "Data 슬림형".
  constexpr std::string_view Name() const {
    return IsPlan() ? text.substr(GroupCaption(group).size() + 1) : text;
  }
};

inline constexpr std::array<PlanRow, 7> PlanTable{{
    {"[데이터 중심] Data 슬림형", PlanGroup::Data, {7500, 1.5, 65, 0}},
    {"[데이터 중심] Data 라이트", PlanGroup::Data, {15000, 1.2, 65, 15000}},
    {"[데이터 중심] Data 레귤러", PlanGroup::Data, {22000, 0.75, 65, 30000}},
    {"===================================", PlanGroup::None, {}},
    {"[데이터 음성 혼합형] Data 라이트 플러스", PlanGroup::DataAndVoice, {15000, 1.2, 20, 2000}},
    {"[데이터 음성 혼합형] Data 레귤러 플러스", PlanGroup::DataAndVoice, {22000, 0.75, 19, 15000}},
    {"[데이터 음성 혼합형] Data 프리미엄", PlanGroup::DataAndVoice, {42000, 0.45, 18, 80000}},
}};

static_assert(
    [] {
      for (const PlanRow& row : PlanTable) {
        const std::string_view caption = GroupCaption(row.group);
        if (row.IsPlan() && !row.text.starts_with(caption)) return false;
        if (row.IsPlan() && row.text.substr(caption.size(), 1) != " ") return false;
      }
      return true;
    }(),
    "every plan's text starts with its group's caption");

// The plan summary's texts for `plan`, as SelectPlan writes them into
// basiclabel, packetlabel, voicelabel and freelabel, in that order.
std::array<std::string, 4> PlanSummaryTexts(const TRatePlan& plan, const Separators& separators);

}  // namespace engine
