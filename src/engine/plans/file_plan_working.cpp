// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/file_plan_working.h"

#include <stdexcept>

#include "engine/fee/fee_detail.h"
#include "engine/fee/money_working.h"
#include "engine/fee/unit_words.h"
#include "engine/plans/plan_fee.h"
#include "engine/plans/plan_texts.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// Retells in words the steps by which a file plan's fee comes about, for the one figure asked for.
// PlanFee works the fee out once, and it is kept twice: before VAT and as shown under the VAT
// choice. Of turns away a figure that is not shown, then picks the text for the label and asks for
// its VAT line. The texts branch on the plan's terms in the same order as the charges behind
// PlanFee, so a changed charging rule needs a change in both places.
constexpr double kKbpsPerMbps = 1000;

class Working {
 public:
  Working(const Plan& plan, const Usage& usage, const Separators& separators, Vat vat)
      : terms_(plan.terms),
        separators_(separators),
        vat_(vat),
        fee_(PlanFee(plan, usage)),
        shown_(Taxed(fee_, vat)) {}

  std::string Of(ValueLabel label) const {
    if (auto notShown = WorkingOfFigureNotShown(label, shown_, separators_)) return *notShown;
    switch (label) {
      case ValueLabel::dbasiclabel: return NonEmptyLines({Basic(), VatLine(label, &Fee::basic)});
      case ValueLabel::dvoicelabel: return NonEmptyLines({Voice(), VatLine(label, &Fee::voice)});
      case ValueLabel::ddatalabel:
        // Data that is not charged gets an empty string in place of its VAT line.
        return NonEmptyLines({Data(), fee_.dataCharged ? VatLine(label, &Fee::data) : ""});
      case ValueLabel::dtotallabel: return NonEmptyLines({Total(), VatLine(label, &Fee::total)});
      default: throw std::invalid_argument("not a figure of a file plan's row");
    }
  }

 private:
  std::string Number(std::string_view pattern, double value) const {
    return FormatNumber(pattern, value, separators_);
  }
  std::string Won(double value) const { return Number(kWonCentsPattern, value); }
  std::string Shown(ValueLabel label, const Fee& fee) const {
    // Read without a check, so it may be called only once Of has ruled out a figure that is not
    // shown.
    return *FeeDetailText(label, fee, separators_);
  }
  std::string Packets(double packets) const {
    return Filled(kAmountWithUnit,
                  {Number(kWorkingNumberPattern, packets), UnitWord(DataUnit::Packets)});
  }
  std::string Seconds(double seconds) const {
    return Filled(kSecondsPiece, {Number(kWorkingNumberPattern, seconds)});
  }

  std::string Basic() const {
    std::string text = Filled(kMonthlyFeeWorking, {Won(terms_.monthlyFee)});
    for (const Discount& discount : terms_.discounts) {
      text += '\n';
      if (!discount.on) {
        text += Filled(kDiscountOffWorking, {discount.name});
      } else if (discount.percent) {
        // The percent is taken of the full monthly fee, not of what earlier discounts left: two of
        // 10 percent on 50,000 each say 5,000, as BasicCharge adds them up.
        text += Filled(kPercentDiscountWorking,
                       {discount.name, Number(kWorkingNumberPattern, discount.value),
                        Won(terms_.monthlyFee * discount.value / 100)});
      } else {
        text += Filled(kAmountDiscountWorking, {discount.name, Won(discount.value)});
      }
    }
    // With no discount listed the monthly fee line is the whole working; one that is switched off
    // still leads to the result line.
    if (terms_.discounts.empty()) return text;
    text += '\n';
    text += Filled(kBasicAfterDiscountsWorking, {Shown(ValueLabel::dbasiclabel, fee_)});
    // A monthly fee of 10,000 with 12,000 off ends at 0 and gets the floor line; a plan whose
    // monthly fee is 0 does not.
    const bool floored = fee_.basic == 0 && terms_.monthlyFee > 0;
    return floored ? NonEmptyLines({text, std::string(kBasicFloorWorking)}) : text;
  }

  std::string Voice() const {
    const std::string shown = Shown(ValueLabel::dvoicelabel, fee_);
    if (!terms_.voice) return Filled(kNoVoiceTermsWorking, {shown});
    const VoiceTerms& voice = *terms_.voice;
    if (voice.unlimited) return Filled(kUnlimitedTalkWorking, {shown});
    const std::string minutes = Number(kWorkingNumberPattern, voice.includedMinutes);
    const std::string included = Seconds(voice.includedMinutes * 60);
    const std::string talk = Seconds(fee_.dosu);
    // Talk of exactly the included time is still within: 100 minutes are 6,000 seconds, and the
    // 6,001st is the first one charged.
    if (fee_.dosu <= voice.includedMinutes * 60) {
      return Filled(kTalkWithinWorking, {talk, minutes, included, shown});
    }
    return Filled(kTalkBeyondWorking,
                  {talk, minutes, included, Number(kRatePattern, voice.pricePerSecond), shown});
  }

  std::string Quota(const DataTerms& data) const {
    const std::string packets = Packets(data.IncludedPackets());
    const auto inUnit = [&](std::string_view unit) {
      return Filled(
          kQuotaPiece,
          {Filled(kAmountWithUnit, {Number(kWorkingNumberPattern, data.included), unit}), packets});
    };
    switch (data.quotaUnit) {
      case QuotaUnit::Packets: return packets;
      case QuotaUnit::Megabytes: return inUnit(UnitWord(DataUnit::Megabytes));
      case QuotaUnit::Gigabytes: return inUnit(kGigabyteWord);
    }
    // Reached only by a value outside the enum, so that every path returns a text.
    return packets;
  }

  std::string Speed(double kbps) const {
    // 5,000 kbps is said as 5 Mbps, while 400 kbps stays in kbps.
    return kbps >= kKbpsPerMbps ? Number(kMbpsPattern, kbps / kKbpsPerMbps)
                                : Number(kKbpsPattern, kbps);
  }

  std::string Data() const {
    const std::string shown = Shown(ValueLabel::ddatalabel, fee_);
    if (!terms_.data) return Filled(kNoDataTermsWorking, {shown});
    const DataTerms& data = *terms_.data;
    if (data.unlimited) return Filled(kUnlimitedDataWorking, {shown});
    if (data.afterQuota == AfterQuota::Slow) {
      return Filled(kSlowedDataWorking, {Quota(data), Speed(data.slowKbps), shown});
    }
    const std::string used = Packets(fee_.packets);
    if (!fee_.dataCharged) return Filled(kDataWithinWorking, {used, Quota(data), shown});
    const std::string perPacket = Number(kRatePattern, data.PricePerPacket());
    const std::string price =
        data.pricePerMegabyte
            ? Filled(kPricePerMegabytePiece, {perPacket, Number(kRatePattern, data.price)})
            : perPacket;
    const double uncapped = (fee_.packets - data.IncludedPackets()) * data.PricePerPacket();
    const bool capped = data.cap && uncapped > *data.cap;
    const std::string line =
        Filled(kDataBeyondWorking, {Number(kWorkingNumberPattern, fee_.packets), Quota(data), price,
                                    capped ? Won(uncapped) : shown});
    if (!data.cap) return line;
    return NonEmptyLines({line, capped ? Filled(kCapReachedWorking, {Won(*data.cap), shown})
                                       : Filled(kCapNotReachedWorking, {Won(*data.cap)})});
  }

  std::string Total() const { return TotalWorking(fee_, separators_); }

  std::string VatLine(ValueLabel label, double Fee::*figure) const {
    return VatWorking(label, figure, fee_, shown_, separators_, vat_);
  }

  // Both references point at the caller's objects, so a Working must not outlive them;
  // FilePlanWorking uses it within one expression.
  const FilePlanTerms& terms_;
  const Separators& separators_;
  Vat vat_;
  // Must stay declared before shown_, which the constructor works out from it: members are
  // initialised in the order of declaration.
  Fee fee_;
  Fee shown_;
};

}  // namespace

std::string FilePlanWorking(ValueLabel label, const Plan& plan, const Usage& usage,
                            const Separators& separators, Vat vat) {
  return Working(plan, usage, separators, vat).Of(label);
}

}  // namespace engine
