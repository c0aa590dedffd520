// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/fee_working.h"

#include <cmath>
#include <stdexcept>

#include "engine/fee/fee_detail.h"
#include "engine/fee/money_working.h"
#include "engine/fee/unit_words.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// The values one working draws on: the fee as computed and as shown.
class Working {
 public:
  // The arguments are kept by reference and must outlive the object. The fee is computed once
  // here, and shown_ is derived from it.
  Working(const TRatePlan& plan, const Usage& usage, const Separators& separators, Vat vat)
      : plan_(plan),
        usage_(usage),
        separators_(separators),
        vat_(vat),
        fee_(FeeFor(plan, usage)),
        shown_(Taxed(fee_, vat)) {}

  std::string Of(ValueLabel label) const {
    // Asks about the taxed fee, since tax can push a finite figure out of range. Taxing never
    // moves an overflow to a later step, so a figure present in shown_ is present in fee_ too, and
    // the helpers below can read its text.
    if (auto notShown = WorkingOfFigureNotShown(label, shown_, separators_)) return *notShown;
    switch (label) {
      case ValueLabel::dbasiclabel:
        return NonEmptyLines(
            {Filled(kBasicWorking, {Shown(label, fee_)}), VatLine(label, &Fee::basic)});
      case ValueLabel::ddosulabel: return CallUnits();
      case ValueLabel::dvoicelabel: return NonEmptyLines({Voice(), VatLine(label, &Fee::voice)});
      case ValueLabel::dpacketlabel: return Packets();
      case ValueLabel::ddatalabel:
        // Without a data charge there is nothing to tax, so that branch has no VAT line.
        return fee_.dataCharged ? NonEmptyLines({DataCharged(), VatLine(label, &Fee::data)})
                                : NoDataCharge();
      case ValueLabel::Label12:
      case ValueLabel::dtotallabel: return NonEmptyLines({Total(), VatLine(label, &Fee::total)});
      default: throw std::invalid_argument("not a fee detail label");
    }
  }

 private:
  std::string Number(std::string_view pattern, double value) const {
    return FormatNumber(pattern, value, separators_);
  }
  // The text the label shows for `fee`; reached, since the shown fee reaches it.
  std::string Shown(ValueLabel label, const Fee& fee) const {
    // Dereferences without a test, so call it only for a label that passed the check at the top of
    // Of, or for one of an earlier step.
    return *FeeDetailText(label, fee, separators_);
  }

  // "1시간 2분 3초"; the pieces that are not zero, or "0초".
  std::string TalkTime() const {
    std::string time;
    const auto piece = [&](std::string_view pattern, double value) {
      if (value == 0) return;
      // The space depends on what is already written, so skipping the hours does not leave a
      // leading blank.
      if (!time.empty()) time += ' ';
      time += Filled(pattern, {Number(kWorkingNumberPattern, value)});
    };
    piece(kHoursPiece, usage_.hours);
    piece(kMinutesPiece, usage_.minutes);
    piece(kSecondsPiece, usage_.seconds);
    return time.empty() ? Filled(kSecondsPiece, {Number(kWorkingNumberPattern, 0)}) : time;
  }

  std::string CallUnits() const {
    const std::string typed = TalkTime();
    // dosu is the talk time in seconds: 1 minute 30 seconds makes 6 + 3 = 9 units and so 90
    // seconds.
    const std::string seconds = Filled(kSecondsPiece, {Number(kWorkingNumberPattern, fee_.dosu)});
    // Compared as texts: a time typed as 30 seconds is written once, while 1 minute 30 seconds is
    // followed by its equal in seconds.
    const std::string time = typed == seconds ? seconds : typed + std::string(kEquals) + seconds;
    // The partial-unit note depends on the fraction: 95 seconds make 9.5 units and get it, 90
    // seconds make 9 and do not.
    return NonEmptyLines(
        {Filled(kCallUnitsWorking, {time, Number(kCallUnitCountPattern, fee_.units)}),
         std::trunc(fee_.units) == fee_.units ? "" : std::string(kPartialUnitsNote),
         Filled(kCallUnitFigureNote, {Shown(ValueLabel::ddosulabel, fee_)})});
  }

  std::string Voice() const {
    return Filled(kVoiceWorking,
                  {Number(kCallUnitCountPattern, fee_.units), Number(kWonPattern, plan_.voicefee),
                   Shown(ValueLabel::dvoicelabel, fee_)});
  }

  // "3 MB", "614.4 패킷".
  std::string Amount(double value, DataUnit unit) const {
    return Filled(kAmountWithUnit, {Number(kWorkingNumberPattern, value), UnitWord(unit)});
  }

  std::string Packets() const {
    // The same packet count in two texts, one in the working's number pattern and one as the fee
    // detail shows it; the last line of this method compares them.
    const std::string exact = Amount(fee_.packets, DataUnit::Packets);
    const std::string shown = Shown(ValueLabel::dpacketlabel, fee_);
    const double perUnit = PacketsPerUnit(usage_.unit);
    // An amount typed in packets needs no conversion. For 3 MB the line gets the amount, the
    // factor 2,048, the result 6,144 packets, and the rule that 1 MB is 2,048 packets.
    const std::string line =
        usage_.unit == DataUnit::Packets
            ? Filled(kPacketsWorking, {exact})
            : Filled(kPacketConversionWorking,
                     {Amount(usage_.amount, usage_.unit), Number(kConversionFactorPattern, perUnit),
                      exact, Amount(1, usage_.unit), Amount(perUnit, DataUnit::Packets)});
    // Texts are compared rather than values, so the note appears only when the two figures would
    // look different to the reader.
    return NonEmptyLines({line, shown == exact ? "" : Filled(kRoundedPacketsNote, {shown, exact})});
  }

  std::string DataCharged() const {
    // The charge shown here is the untaxed one, matching the untaxed packet rate beside it; Of
    // adds the tax on its own line.
    return Filled(kDataChargedWorking,
                  {Number(kWorkingNumberPattern, fee_.packets),
                   Number(kWorkingNumberPattern, plan_.freepacket),
                   Number(kWonCentsPattern, plan_.packetfee), Shown(ValueLabel::ddatalabel, fee_)});
  }

  std::string NoDataCharge() const {
    // Reached when the packets are at or below the free ones, equality included, since FeeFor
    // charges only a positive excess.
    return Filled(kNoDataChargeWorking, {Amount(fee_.packets, DataUnit::Packets),
                                         Amount(plan_.freepacket, DataUnit::Packets),
                                         Shown(ValueLabel::ddatalabel, fee_)});
  }

  // Sums the untaxed parts, so the VAT line that follows can start from the same total.
  std::string Total() const { return TotalWorking(fee_, separators_); }

  std::string VatLine(ValueLabel label, double Fee::*figure) const {
    // Needs both fees because the tax is taken as the difference between the taxed figure and the
    // untaxed one.
    return VatWorking(label, figure, fee_, shown_, separators_, vat_);
  }

  const TRatePlan& plan_;
  const Usage& usage_;
  const Separators& separators_;
  Vat vat_;
  // Must stay declared before shown_: members are initialized in declaration order, and shown_ is
  // built from this one.
  Fee fee_;
  Fee shown_;
};

}  // namespace

std::string FeeWorking(ValueLabel label, const TRatePlan& plan, const Usage& usage,
                       const Separators& separators, Vat vat) {
  // The temporary lasts only for this expression, within the lifetime of the references it holds.
  return Working(plan, usage, separators, vat).Of(label);
}

std::string_view RateMeaning(ValueLabel label) {
  // Takes the plan summary's labels only; a fee detail label such as dbasiclabel throws here, just
  // as a summary label throws in FeeWorking.
  switch (label) {
    case ValueLabel::basiclabel: return kBasicRateMeaning;
    case ValueLabel::packetlabel: return kPacketRateMeaning;
    case ValueLabel::voicelabel: return kVoiceRateMeaning;
    case ValueLabel::freelabel: return kFreePacketsMeaning;
    default: throw std::invalid_argument("not a plan summary label");
  }
}

}  // namespace engine
