// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_working.h"

#include "engine/fee/fee_detail.h"
#include "engine/fee/fee_working.h"
#include "engine/plans/file_plan_working.h"
#include "engine/plans/plan_fee.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// The fee detail's figures with the names its captions give them; Label12
// repeats the total.
struct NamedFigure {
  ValueLabel label;
  std::string_view name;
};
constexpr NamedFigure kFigures[] = {
    {ValueLabel::dbasiclabel, kBasicFigureName}, {ValueLabel::ddosulabel, kCallUnitsFigureName},
    {ValueLabel::dvoicelabel, kVoiceFigureName}, {ValueLabel::dpacketlabel, kPacketsFigureName},
    {ValueLabel::ddatalabel, kDataFigureName},   {ValueLabel::dtotallabel, kTotalFigureName},
};
// A file plan's row: its talk time and packets are not figures of their own.
constexpr NamedFigure kFilePlanFigures[] = {
    {ValueLabel::dbasiclabel, kBasicFigureName},
    {ValueLabel::dvoicelabel, kVoiceFigureName},
    {ValueLabel::ddatalabel, kDataFigureName},
    {ValueLabel::dtotallabel, kTotalFigureName},
};

// Each figure under its heading, then its working lines; a blank line between figures.
template <std::size_t N, typename WorkingOf>
std::string Figures(const NamedFigure (&figures)[N], const Fee& shown, const Separators& separators,
                    WorkingOf workingOf) {
  std::string text;
  for (const NamedFigure& figure : figures) {
    if (!text.empty()) text += "\n\n";
    const std::string figureText =
        FeeDetailText(figure.label, shown, separators).value_or(std::string(kOverflowedCell));
    text += Filled(kWorkingHeading, {figure.name, figureText});
    text += '\n';
    text += workingOf(figure.label);
  }
  return text;
}

}  // namespace

std::string PlanWorking(const TRatePlan& plan, const Usage& usage, const Separators& separators,
                        Vat vat) {
  return Figures(kFigures, Taxed(FeeFor(plan, usage), vat), separators,
                 [&](ValueLabel label) { return FeeWorking(label, plan, usage, separators, vat); });
}

std::string PlanWorking(const Plan& plan, const Usage& usage, const Separators& separators,
                        Vat vat) {
  if (plan.IsBuiltIn()) return PlanWorking(plan.rates, usage, separators, vat);
  return Figures(
      kFilePlanFigures, Taxed(PlanFee(plan, usage), vat), separators,
      [&](ValueLabel label) { return FilePlanWorking(label, plan, usage, separators, vat); });
}

}  // namespace engine
