// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plans/plan_draft.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/plans/plan_file_reader.h"
#include "engine/plans/plan_texts.h"

namespace engine {
namespace {

// Turns the typed fields of a plan into a Plan and back. ReadPlanDraft sends the numbers through
// one DraftReader, which notes each problem and goes on, so that the form can mark every wrong
// field at once; a plan is given only when nothing was noted. DraftOf writes the fields in the
// form that ReadPlanDraft reads back to the same figures. FilePlanOf starts a file plan from the
// rates of a built-in one.
constexpr double kKbpsPerMbps = 1000;
constexpr double kSecondsPerUnit = 10;  // the six price talk by units of ten seconds

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "요금" is 2
    // characters though it takes 6 bytes.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Empty text is blank too; a tab is not, and goes on to be read as a number.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

class DraftReader {
 public:
  explicit DraftReader(const Separators& separators) : separators_(separators) {}

  // A number of 0 or more; `blank` when nothing is typed and the field may
  // be left empty.
  double Amount(std::string_view text, DraftField field, std::optional<double> blank,
                std::size_t discount = 0) {
    if (Blank(text)) {
      if (!blank) Problem(field, kDraftRequired, discount);
      // After a problem the 0 only fills the place: the plan it goes into is dropped at the end.
      return blank.value_or(0);
    }
    const std::optional<double> number = ReadNumber(text, separators_);
    if (!number) {
      Problem(field, kDraftNotANumber, discount);
      return 0;
    }
    if (*number < 0) Problem(field, kDraftNegative, discount);
    return *number;
  }

  void Problem(DraftField field, std::string_view reason, std::size_t discount = 0) {
    problems_.push_back({field, discount, std::string(reason)});
  }

  // Moves the list out and leaves the reader spent, hence callable only on an rvalue; ask Clean
  // first.
  std::vector<DraftProblem> Problems() && { return std::move(problems_); }
  bool Clean() const { return problems_.empty(); }

 private:
  const Separators& separators_;
  std::vector<DraftProblem> problems_;
};

std::string NumberField(double value, const Separators& separators) {
  // In fixed notation the largest double has 309 digits and the smallest 324 decimal places, so
  // 400 characters hold any finite value.
  std::array<char, 400> digits{};
  // Without a precision to_chars writes the shortest digits that read back to the same double, so
  // 0.1 stays 0.1.
  const auto written =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  std::string text(digits.data(), written.ptr);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, separators.decimal);
  }
  return text;
}

}  // namespace

DraftReading ReadPlanDraft(const PlanDraft& draft, const Separators& separators,
                           const PlanFile& file, std::optional<std::size_t> self) {
  DraftReader reader(separators);
  Plan plan;
  plan.name = draft.name;
  const std::size_t length = CharacterCount(draft.name);
  if (length < 1 || length > kPlanNameMaxCharacters) {
    reader.Problem(DraftField::Name, kPlanFileNameLength);
  }
  plan.group = draft.group;
  plan.listText = ListText(draft.group, draft.name);
  plan.mine = draft.mine;
  for (std::size_t i = 0; i < file.plans.size(); ++i) {
    // An empty `self` equals no index, so a plan not yet in the file is compared with all of its
    // plans.
    if (i == self) continue;
    if (file.plans[i].name == draft.name) reader.Problem(DraftField::Name, kDraftNameTwice);
    if (draft.mine && file.plans[i].mine) reader.Problem(DraftField::Mine, kDraftMineTwice);
  }
  plan.terms.monthlyFee = reader.Amount(draft.monthlyFee, DraftField::MonthlyFee, std::nullopt);
  if (draft.talk != TalkTerms::None) {
    VoiceTerms voice{.unlimited = draft.talk == TalkTerms::Unlimited};
    // Texts left over in fields that the chosen kind of talk does not use are not read, so they
    // cannot raise a problem.
    if (!voice.unlimited) {
      voice.includedMinutes = reader.Amount(draft.includedMinutes, DraftField::IncludedMinutes, 0);
      voice.pricePerSecond =
          reader.Amount(draft.pricePerSecond, DraftField::PricePerSecond, std::nullopt);
    }
    plan.terms.voice = voice;
  }
  if (draft.data != DataQuota::None) {
    DataTerms data{.unlimited = draft.data == DataQuota::Unlimited};
    if (!data.unlimited) {
      data.included = reader.Amount(draft.included, DraftField::Included, 0);
      // A blank quota is 0 in any unit; it is stored as packets because DraftOf leaves the field
      // empty for just that case.
      data.quotaUnit = Blank(draft.included) ? QuotaUnit::Packets : draft.quotaUnit;
      data.afterQuota = draft.afterQuota;
      if (data.afterQuota == AfterQuota::Slow) {
        const double speed = reader.Amount(draft.slowSpeed, DraftField::SlowSpeed, std::nullopt);
        // 5 typed as Mbps is kept as 5,000 kbps.
        data.slowKbps = draft.speedUnit == SpeedUnit::Mbps ? speed * kKbpsPerMbps : speed;
      } else {
        data.price = reader.Amount(draft.price, DraftField::Price, std::nullopt);
        data.pricePerMegabyte = draft.pricePerMegabyte;
        // Blank leaves the cap unset. A typed 0 is a cap too, and one that lets no data charge
        // through.
        if (!Blank(draft.cap)) data.cap = reader.Amount(draft.cap, DraftField::Cap, std::nullopt);
      }
    }
    plan.terms.data = data;
  }
  for (std::size_t i = 0; i < draft.discounts.size(); ++i) {
    const DiscountDraft& typed = draft.discounts[i];
    if (Blank(typed.name)) reader.Problem(DraftField::DiscountName, kDraftRequired, i);
    // `on` keeps its default, so each discount of a typed plan starts switched on.
    plan.terms.discounts.push_back(
        {.name = typed.name,
         .percent = typed.percent,
         .value = reader.Amount(typed.value, DraftField::DiscountValue, std::nullopt, i),
         .optional = typed.optional});
  }
  // Has to follow the last check: a problem noted after it would not hold the plan back.
  if (!reader.Clean()) return {std::nullopt, std::move(reader).Problems()};
  return {std::move(plan), {}};
}

PlanDraft DraftOf(const Plan& plan, const Separators& separators) {
  const auto number = [&separators](double value) { return NumberField(value, separators); };
  PlanDraft draft;
  draft.name = plan.name;
  draft.group = plan.group;
  draft.monthlyFee = number(plan.terms.monthlyFee);
  draft.mine = plan.mine;
  if (const auto& voice = plan.terms.voice) {
    draft.talk = voice->unlimited ? TalkTerms::Unlimited : TalkTerms::Priced;
    if (!voice->unlimited) {
      if (voice->includedMinutes != 0) draft.includedMinutes = number(voice->includedMinutes);
      draft.pricePerSecond = number(voice->pricePerSecond);
    }
  }
  if (const auto& data = plan.terms.data) {
    draft.data = data->unlimited ? DataQuota::Unlimited : DataQuota::Limited;
    if (!data->unlimited) {
      // 0 GB is written out as 0 to keep its unit, while 0 packets leaves the field empty, which
      // reads back as packets.
      if (data->included != 0 || data->quotaUnit != QuotaUnit::Packets) {
        draft.included = number(data->included);
      }
      draft.quotaUnit = data->quotaUnit;
      draft.afterQuota = data->afterQuota;
      if (data->afterQuota == AfterQuota::Slow) {
        // Whole megabits a second read best as Mbps: 1,000 kbps is 1 Mbps.
        const bool mbps = data->slowKbps >= kKbpsPerMbps;
        draft.speedUnit = mbps ? SpeedUnit::Mbps : SpeedUnit::Kbps;
        draft.slowSpeed = number(mbps ? data->slowKbps / kKbpsPerMbps : data->slowKbps);
      } else {
        draft.price = number(data->price);
        draft.pricePerMegabyte = data->pricePerMegabyte;
        if (data->cap) draft.cap = number(*data->cap);
      }
    }
  }
  for (const Discount& discount : plan.terms.discounts) {
    // Whether the discount is switched on has no field in the draft and is not carried over.
    draft.discounts.push_back(
        {discount.name, discount.percent, number(discount.value), discount.optional});
  }
  return draft;
}

Plan FilePlanOf(const Plan& builtIn, std::string name) {
  // listRow stays -1, so the copy counts as a file's plan and is charged by its terms, not by
  // rates.
  Plan plan;
  plan.name = std::move(name);
  plan.group = builtIn.group;
  plan.listText = ListText(plan.group, plan.name);
  plan.terms.monthlyFee = builtIn.rates.basicfee;
  // 18 won for a ten-second unit become 1.8 won a second.
  plan.terms.voice = VoiceTerms{.pricePerSecond = builtIn.rates.voicefee / kSecondsPerUnit};
  plan.terms.data = DataTerms{.included = builtIn.rates.freepacket,
                              .quotaUnit = QuotaUnit::Packets,
                              .price = builtIn.rates.packetfee};
  return plan;
}

}  // namespace engine
