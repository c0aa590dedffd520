// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan.h"

#include "engine/fee/fee.h"

namespace engine {
namespace {

// Brings a file plan's quota and data price to packets, the unit its data is charged in, and
// builds the Plan records that carry the rates of the six.
constexpr double kMegabytesPerGigabyte = 1024;

}  // namespace

double DataTerms::IncludedPackets() const {
  const double perMegabyte = PacketsPerUnit(DataUnit::Megabytes);
  switch (quotaUnit) {
    case QuotaUnit::Packets: return included;
    case QuotaUnit::Megabytes: return included * perMegabyte;
    // 2 GB become 2,048 MB first, then packets.
    case QuotaUnit::Gigabytes: return included * kMegabytesPerGigabyte * perMegabyte;
  }
  return included;
}

double DataTerms::PricePerPacket() const {
  return pricePerMegabyte ? price / PacketsPerUnit(DataUnit::Megabytes) : price;
}

std::string ListText(const std::string& group, const std::string& name) {
  return group.empty() ? name : "[" + group + "] " + name;
}

std::vector<Plan> BuiltInPlans() {
  std::vector<Plan> plans;
  for (int row = 0; row < static_cast<int>(PlanTable.size()); ++row) {
    const PlanRow& planRow = PlanTable[static_cast<std::size_t>(row)];
    if (!planRow.IsPlan()) continue;
    Plan plan;
    plan.name = planRow.Name();
    const std::string_view caption = GroupCaption(planRow.group);
    plan.group = caption.substr(1, caption.size() - 2);  // inside the brackets
    plan.listText = planRow.text;
    // The index in PlanTable, which still counts the rows skipped above.
    plan.listRow = row;
    plan.rates = planRow.rates;
    plans.push_back(std::move(plan));
  }
  return plans;
}

Plan RatesPlan(const TRatePlan& rates) {
  Plan plan;
  // Any row from 0 up makes IsBuiltIn true, so PlanFee charges by `rates` and not by the empty
  // terms.
  plan.listRow = 0;
  plan.rates = rates;
  return plan;
}

}  // namespace engine
