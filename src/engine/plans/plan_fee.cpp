// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_fee.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Works out a plan's fee for one usage and reduces its total to a line with a kink and a cap.
// FilePlanFee adds the basic, voice and data charges in turn and stops at the first step that
// overflows, keeping the figures reached before it. ShapeOf takes the fixed part from PlanFee with
// no data used, so both follow the same rules for basic and voice.
constexpr double kSecondsPerUnit = 10;
constexpr double kNoCap = std::numeric_limits<double>::infinity();

double BasicCharge(const FilePlanTerms& terms) {
  double percent = 0, amount = 0;
  for (const Discount& discount : terms.discounts) {
    if (!discount.on) continue;
    (discount.percent ? percent : amount) += discount.value;
  }
  // 50,000 with 25 percent and 5,000 won off is 50,000 - 12,500 - 5,000 = 32,500.
  return std::max(0.0, terms.monthlyFee - terms.monthlyFee * percent / 100 - amount);
}

double VoiceCharge(const FilePlanTerms& terms, double seconds) {
  if (!terms.voice || terms.voice->unlimited) return 0;
  const double beyond = std::max(0.0, seconds - terms.voice->includedMinutes * 60);
  return beyond * terms.voice->pricePerSecond;
}

// The charge for the packets beyond the quota and whether any are charged.
std::pair<double, bool> DataCharge(const FilePlanTerms& terms, double packets) {
  if (!terms.data || terms.data->NeverCharged()) return {0, false};
  const DataTerms& data = *terms.data;
  const double excess = packets - data.IncludedPackets();
  // Usage of exactly the quota is not charged; written this way the test also turns away a NaN.
  if (!(excess > 0)) return {0, false};
  const double charge = excess * data.PricePerPacket();
  // The flag says that packets went past the quota, so it is true even where the price or the cap
  // makes the charge 0.
  return {data.cap ? std::min(charge, *data.cap) : charge, true};
}

Fee FilePlanFee(const FilePlanTerms& terms, const Usage& usage) {
  Fee fee;
  fee.basic = BasicCharge(terms);

  const double seconds = usage.hours * 3600 + usage.minutes * 60 + usage.seconds;
  if (AnyInfinite({usage.hours * 3600, usage.minutes * 60, seconds})) {
    fee.overflow = FeeStep::CallUnits;
    return fee;
  }
  fee.units = seconds / kSecondsPerUnit;
  fee.dosu = seconds;

  const double voice = VoiceCharge(terms, seconds);
  const double talkTotal = fee.basic + voice;
  // Tested before fee.voice is set, so an infinite charge is never stored.
  if (AnyInfinite({voice, talkTotal})) {
    fee.overflow = FeeStep::VoiceCharge;
    return fee;
  }
  fee.voice = voice;

  const double packets = usage.amount * PacketsPerUnit(usage.unit);
  if (AnyInfinite({packets})) {
    fee.overflow = FeeStep::Packets;
    return fee;
  }
  fee.packets = packets;

  const auto [data, charged] = DataCharge(terms, packets);
  const double total = talkTotal + data;
  if (AnyInfinite({data, total})) {
    fee.overflow = FeeStep::DataCharge;
    return fee;
  }
  fee.dataCharged = charged;
  fee.data = data;
  fee.total = total;
  return fee;
}

}  // namespace

Fee PlanFee(const Plan& plan, const Usage& usage) {
  return plan.IsBuiltIn() ? FeeFor(plan.rates, usage) : FilePlanFee(plan.terms, usage);
}

double TotalShape::At(double amount) const {
  // With fixed 30,000, kink 100, slope 10 and cap 500, an amount of 120 gives 30,200 and one of
  // 200 gives 30,500.
  return fixed + std::min(cap, std::max(0.0, amount - kink) * slope);
}

double TotalShape::CapAmount() const {
  // The same shape reaches its cap at 100 + 500 / 10 = 150. The slope test also keeps a price of 0
  // from dividing.
  return std::isinf(cap) || slope <= 0 ? kNoCap : kink + cap / slope;
}

std::optional<TotalShape> ShapeOf(const Plan& plan, const Usage& usage) {
  Usage talkOnly = usage;
  talkOnly.amount = 0;
  const Fee fee = PlanFee(plan, talkOnly);
  if (fee.overflow) return std::nullopt;
  const double perUnit = PacketsPerUnit(usage.unit);
  if (plan.IsBuiltIn()) {
    // Going from packets to the usage's unit divides the quota but multiplies the price.
    return TotalShape{fee.total, plan.rates.freepacket / perUnit, plan.rates.packetfee * perUnit,
                      kNoCap};
  }
  const std::optional<DataTerms>& data = plan.terms.data;
  if (!data || data->NeverCharged()) return TotalShape{fee.total, 0, 0, kNoCap};
  return TotalShape{fee.total, data->IncludedPackets() / perUnit, data->PricePerPacket() * perUnit,
                    data->cap.value_or(kNoCap)};
}

}  // namespace engine
