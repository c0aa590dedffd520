// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/fee_detail.h"

#include <stdexcept>

#include "engine/words/texts.h"

namespace engine {
namespace {

// Ties each fee detail label to the Fee member it shows, its pattern and the step that sets it.
// StepOf and FeeDetailText both look labels up through FigureOf, so they agree on the step and
// both throw for a label it does not list.
struct DetailFigure {
  std::optional<FeeStep> setBy;
  std::string_view pattern;
  double Fee::*figure;
};

DetailFigure FigureOf(ValueLabel label) {
  switch (label) {
    case ValueLabel::dbasiclabel: return {std::nullopt, kWonCentsPattern, &Fee::basic};
    case ValueLabel::ddosulabel: return {FeeStep::CallUnits, kCallUnitPattern, &Fee::dosu};
    case ValueLabel::dvoicelabel: return {FeeStep::VoiceCharge, kWonCentsPattern, &Fee::voice};
    case ValueLabel::dpacketlabel: return {FeeStep::Packets, kPacketPattern, &Fee::packets};
    case ValueLabel::ddatalabel: return {FeeStep::DataCharge, kWonCentsPattern, &Fee::data};
    case ValueLabel::Label12:
    case ValueLabel::dtotallabel: return {FeeStep::DataCharge, kWonCentsPattern, &Fee::total};
    default: throw std::invalid_argument("not a fee detail label");
  }
}

}  // namespace

std::optional<FeeStep> StepOf(ValueLabel label) { return FigureOf(label).setBy; }

std::optional<std::string> FeeDetailText(ValueLabel label, const Fee& fee,
                                         const Separators& separators) {
  const DetailFigure detail = FigureOf(label);
  // Steps compare in enum order: after an overflow in VoiceCharge the call units still have a
  // text, while voice, packets, data and total have none.
  if (detail.setBy && fee.overflow && *fee.overflow <= *detail.setBy) return std::nullopt;
  // Must come after the overflow test, because an overflow also leaves dataCharged false and would
  // read as no charge.
  if (label == ValueLabel::ddatalabel && !fee.dataCharged) return std::string(kNoDataCharge);
  return FormatNumber(detail.pattern, fee.*detail.figure, separators);
}

}  // namespace engine
