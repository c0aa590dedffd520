// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a plan file: the keys of the format that have values, in the
// format's order, so that ReadPlanFile gives the same plans back. Comments
// of a file once read are not kept: the plans hold none.
#include <string>

#include "engine/plans/plan_file.h"

namespace engine {

// `file` as TOML text in UTF-8. Whole numbers are written as integers, other
// numbers in the fewest digits that read back to the same double.
std::string PlanFileText(const PlanFile& file);

}  // namespace engine
