// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_summary.h"

#include "engine/fee/unit_words.h"
#include "engine/plans/plan_draft.h"
#include "engine/plans/plan_texts.h"
#include "engine/words/filled_text.h"

namespace engine {
namespace {

// Turns one plan's terms into five short texts, one for each column of a list. A built-in plan is
// first put into file-plan terms, so both kinds take the same way through Summary::Of. Talk and
// Data tell what is included, Beyond what is charged past it. Numbers go through Number, which
// applies the caller's separators. A talk, data or beyond column with nothing to tell reads
// kSummaryNone, while discounts stays empty.
constexpr double kKbpsPerMbps = 1000;

class Summary {
 public:
  explicit Summary(const Separators& separators) : separators_(separators) {}

  PlanSummary Of(const FilePlanTerms& terms) const {
    PlanSummary summary;
    summary.monthlyFee = Number(kSummaryWonPattern, terms.monthlyFee);
    summary.talk = Talk(terms.voice);
    summary.data = Data(terms.data);
    summary.beyond = Beyond(terms);
    for (const Discount& discount : terms.discounts) {
      if (!summary.discounts.empty()) summary.discounts += kSummaryJoiner;
      // A discount is listed whether it is on or off; an optional one only takes the wording that
      // marks it so.
      summary.discounts += Filled(
          discount.optional ? kSummaryOptionalDiscount : kSummaryDiscount,
          {discount.name,
           Number(discount.percent ? kSummaryPercentPattern : kSummaryWonPattern, discount.value)});
    }
    return summary;
  }

 private:
  std::string Number(std::string_view pattern, double value) const {
    return FormatNumber(pattern, value, separators_);
  }

  std::string Talk(const std::optional<VoiceTerms>& voice) const {
    // Terms with a price per second but no included minutes read as none here; the price still
    // shows in Beyond.
    if (!voice || (!voice->unlimited && voice->includedMinutes == 0)) {
      return std::string(kSummaryNone);
    }
    if (voice->unlimited) return std::string(kSummaryUnlimited);
    return Filled(kSummaryMinutes, {Number(kSummaryAmountPattern, voice->includedMinutes)});
  }

  std::string Data(const std::optional<DataTerms>& data) const {
    if (!data) return std::string(kSummaryNone);
    if (data->unlimited) return std::string(kSummaryUnlimited);
    const std::string quota = Quota(*data);
    // The price past the quota belongs to Beyond, so only slowed terms go on to name a speed.
    if (data->afterQuota == AfterQuota::Charge) return quota;
    // From 1000 kbps up the speed is given in Mbps: 1000 reads "1 Mbps", 400 reads "400 kbps".
    const std::string speed = data->slowKbps >= kKbpsPerMbps
                                  ? Number(kMbpsPattern, data->slowKbps / kKbpsPerMbps)
                                  : Number(kKbpsPattern, data->slowKbps);
    return Filled(kSummarySlowed, {quota, speed});
  }

  std::string Quota(const DataTerms& data) const {
    if (data.included == 0) return std::string(kSummaryNone);
    const std::string amount = Number(kSummaryAmountPattern, data.included);
    switch (data.quotaUnit) {
      case QuotaUnit::Packets: return Filled(kSummaryQuota, {amount, UnitWord(DataUnit::Packets)});
      case QuotaUnit::Megabytes:
        return Filled(kSummaryQuota, {amount, UnitWord(DataUnit::Megabytes)});
      case QuotaUnit::Gigabytes: return Filled(kSummaryQuota, {amount, kGigabyteWord});
    }
    return amount;
  }

  std::string Beyond(const FilePlanTerms& terms) const {
    std::string beyond;
    const auto add = [&beyond](const std::string& piece) {
      if (!beyond.empty()) beyond += kSummaryJoiner;
      beyond += piece;
    };
    if (terms.voice && !terms.voice->unlimited) {
      add(Filled(kSummaryPerSecond, {Number(kRatePattern, terms.voice->pricePerSecond)}));
    }
    if (terms.data && !terms.data->NeverCharged()) {
      const DataTerms& data = *terms.data;
      std::string price = Filled(data.pricePerMegabyte ? kSummaryPerMegabyte : kSummaryPerPacket,
                                 {Number(kRatePattern, data.price)});
      // The cap wraps the finished price text: 0.5 per MB with a cap of 10000 gives "데이터 0.5원/MB
      // (상한 10,000원)".
      if (data.cap) price = Filled(kSummaryCapped, {price, Number(kSummaryWonPattern, *data.cap)});
      add(price);
    }
    return beyond.empty() ? std::string(kSummaryNone) : beyond;
  }

  // A reference, so the caller's Separators must outlive this object; SummaryOf uses it only
  // within its own call.
  const Separators& separators_;
};

}  // namespace

PlanSummary SummaryOf(const Plan& plan, const Separators& separators) {
  const Summary summary(separators);
  return summary.Of(plan.IsBuiltIn() ? FilePlanOf(plan, plan.name).terms : plan.terms);
}

}  // namespace engine
