// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_file_line.h"

#include <vector>

#include "engine/plans/plan_texts.h"
#include "engine/words/filled_text.h"

namespace engine {

std::string AsOfText(const Date& asOf) {
  return Filled(kAsOfDate,
                {std::to_string(asOf.year), std::to_string(asOf.month), std::to_string(asOf.day)});
}

// Compared as (year, month, day), a year back need not be a real date (29 February).
bool RatesMayHaveChanged(const Date& asOf, const Date& today) {
  return asOf < Date{today.year - 1, today.month, today.day};
}

std::string PlanFileLine(const PlanFile& file, const Date& today) {
  std::vector<std::string> pieces{file.title, AsOfText(file.asOf)};
  if (!file.source.empty()) pieces.push_back(Filled(kPlanFileSourcePiece, {file.source}));
  if (RatesMayHaveChanged(file.asOf, today)) pieces.emplace_back(kRatesMayHaveChanged);
  return Joined(pieces, kPlanFileLineJoiner);
}

}  // namespace engine
