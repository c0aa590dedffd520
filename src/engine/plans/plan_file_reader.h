// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a plan file: TOML 1.0 in UTF-8 with the keys of the format and no
// others. A file is taken whole or refused whole, with the line and column
// of its first problem and why.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "engine/plans/plan_file.h"

namespace engine {

// A larger file is refused before it is read whole.
inline constexpr std::size_t kPlanFileMaxBytes = 1024 * 1024;
inline constexpr std::size_t kPlanFileMaxPlans = 200;
inline constexpr std::size_t kPlanNameMaxCharacters = 40;

struct PlanFileProblem {
  int line = 1, column = 1;  // from 1
  std::string reason;        // Korean, one of the kPlanFile… texts of plan_texts.h

  bool operator==(const PlanFileProblem&) const = default;
};

using PlanFileReading = std::variant<PlanFile, PlanFileProblem>;

// The plans of `text`, each with its list text ("[알뜰폰] LTE 7GB+" when it
// names a group) and listRow -1; or the problem first in the file. A text
// longer than kPlanFileMaxBytes is refused at the byte past the bound
// without being parsed.
PlanFileReading ReadPlanFile(std::string_view text);

// "3행 5열: 알 수 없는 키입니다: plan.price".
std::string PlanFileProblemText(const PlanFileProblem& problem);

}  // namespace engine
