// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One plan as a person types it in the plan window: every field of the plan
// file as text or a choice. It becomes a plan only when each field reads and
// the file's rules hold; otherwise each field that does not says why.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/number/number_format.h"
#include "engine/plans/plan.h"
#include "engine/plans/plan_file.h"

namespace engine {

enum class TalkTerms { None, Priced, Unlimited };
enum class DataQuota { None, Limited, Unlimited };
enum class SpeedUnit { Kbps, Mbps };

struct DiscountDraft {
  std::string name;
  bool percent = true;
  std::string value;
  bool optional = false;
};

struct PlanDraft {
  std::string name, group, monthlyFee;
  TalkTerms talk = TalkTerms::None;
  std::string includedMinutes, pricePerSecond;
  DataQuota data = DataQuota::None;
  std::string included;  // empty: none included
  QuotaUnit quotaUnit = QuotaUnit::Gigabytes;
  AfterQuota afterQuota = AfterQuota::Charge;
  std::string price;  // per packet, or per MB with `pricePerMegabyte`
  bool pricePerMegabyte = false;
  std::string cap;  // empty: no cap
  std::string slowSpeed;
  SpeedUnit speedUnit = SpeedUnit::Mbps;
  std::vector<DiscountDraft> discounts;
  bool mine = false;
};

// The fields of a draft that can be wrong; a discount's by its position.
enum class DraftField {
  Name,
  MonthlyFee,
  IncludedMinutes,
  PricePerSecond,
  Included,
  Price,
  Cap,
  SlowSpeed,
  DiscountName,
  DiscountValue,
  Mine,
};

struct DraftProblem {
  DraftField field;
  std::size_t discount = 0;  // for DiscountName and DiscountValue
  std::string reason;        // Korean

  bool operator==(const DraftProblem&) const = default;
};

struct DraftReading {
  std::optional<Plan> plan;  // none while a problem stands
  std::vector<DraftProblem> problems;
};

// `draft` as a plan of `file` at position `self` (none for a plan not yet in
// it): numbers read as the main window's entries read them, with the user's
// separators; a name or `mine` that another plan of the file has is a
// problem.
DraftReading ReadPlanDraft(const PlanDraft& draft, const Separators& separators,
                           const PlanFile& file, std::optional<std::size_t> self);

// What the form shows for a plan of a file, numbers in the user's decimal
// separator, so that ReadPlanDraft gives the plan back.
PlanDraft DraftOf(const Plan& plan, const Separators& separators);

// A plan of a file with the figures of one of the six: its monthly fee, its
// packets included and their price, and talk by the second at a tenth of the
// price of its ten-second unit, with none included. Named `name`.
Plan FilePlanOf(const Plan& builtIn, std::string name);

}  // namespace engine
