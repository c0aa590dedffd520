// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison/plan_comparison.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/fee/fee_detail.h"
#include "engine/fee/usage_reading.h"
#include "engine/plans/plan_fee.h"
#include "engine/plans/plan_texts.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

std::string Joined(const std::vector<std::string>& items, std::string_view joiner = kListJoiner) {
  return engine::Joined(items, joiner);
}

// A plan's row with its list text and nothing worked out yet.
ComparedPlan Listed(Plan plan) {
  const int listRow = plan.listRow;
  std::string name = plan.name;
  std::string text = plan.listText;
  return {.plan = std::move(plan),
          .listRow = listRow,
          .name = std::move(name),
          .fee = {},
          .cells = {std::move(text)},
          .cheapest = false,
          .chosen = false,
          .line = {}};
}

// Fills in `plan`'s fee as shown under `vat` and the figures of its row.
void WorkOut(ComparedPlan& plan, const Usage& usage, const Separators& separators, Vat vat) {
  plan.fee = Taxed(PlanFee(plan.plan, usage), vat);
  const auto cell = [&](ValueLabel label) {
    return FeeDetailText(label, plan.fee, separators).value_or(std::string(kOverflowedCell));
  };
  plan.cells[1] = cell(ValueLabel::dbasiclabel);
  plan.cells[2] = cell(ValueLabel::dvoicelabel);
  plan.cells[3] = cell(ValueLabel::ddatalabel);
  plan.cells[4] = cell(ValueLabel::dtotallabel);
}

// Marks every plan whose total ties for the lowest; returns that total, if any plan has one.
std::optional<double> MarkCheapest(std::vector<ComparedPlan>& plans) {
  std::optional<double> lowest;
  for (const ComparedPlan& plan : plans) {
    if (!plan.fee.overflow && (!lowest || plan.fee.total < *lowest)) lowest = plan.fee.total;
  }
  for (ComparedPlan& plan : plans) plan.cheapest = !plan.fee.overflow && plan.fee.total == lowest;
  return lowest;
}

// "최저", "선택", both as "최저, 선택", or "".
std::string Note(const ComparedPlan& plan) {
  std::vector<std::string> notes;
  if (plan.cheapest) notes.emplace_back(kLowestTotalNote);
  if (plan.chosen) notes.emplace_back(kChosenNote);
  return Joined(notes);
}

std::vector<std::string> NamesAt(const std::vector<ComparedPlan>& plans,
                                 const std::vector<std::size_t>& positions) {
  std::vector<std::string> names;
  for (std::size_t position : positions) names.push_back(plans[position].name);
  return names;
}

std::vector<std::string> CheapestNames(const std::vector<ComparedPlan>& plans) {
  std::vector<std::string> names;
  for (const ComparedPlan& plan : plans) {
    if (plan.cheapest) names.push_back(plan.name);
  }
  return names;
}

// The saving is against the plan the file marks as the user's own, when it
// marks one: that is the question the user asks of it.
std::string Summary(const std::vector<ComparedPlan>& plans, std::optional<double> lowest,
                    std::optional<std::size_t> chosen, std::optional<std::size_t> mine,
                    const Separators& separators) {
  if (!lowest) return std::string(kNoTotalSentence);
  const auto won = [&](double value) { return FormatNumber(kWonCentsPattern, value, separators); };
  std::string summary = Filled(kCheapestSentence, {Joined(CheapestNames(plans)), won(*lowest)});
  const std::optional<std::size_t> against = mine ? mine : chosen;
  if (!against) return summary;
  const ComparedPlan& plan = plans[*against];
  const double saving = plan.fee.total - *lowest;
  // A plan whose total overflowed saves more than can be said.
  if (plan.cheapest || plan.fee.overflow || !std::isfinite(saving)) return summary;
  return summary + " " +
         Filled(mine ? kMineSavingSentence : kSavingSentence, {plan.name, won(saving)});
}

std::string ChartDescription(const std::vector<ComparedPlan>& plans,
                             const std::vector<Crossing>& crossings, const Usage& usage,
                             const Separators& separators) {
  const auto amount = [&](double value) {
    return FormatNumber(AmountPattern(usage.unit), value, separators);
  };
  const std::vector<std::string> cheapestNow = CheapestNames(plans);
  std::string description =
      cheapestNow.empty()
          ? std::string(kNoTotalSentence)
          : Filled(kCheapestAtAmountSentence, {amount(usage.amount), Joined(cheapestNow)});
  description += " ";
  if (crossings.empty()) return description + std::string(kCheapestNeverChangesSentence);

  std::vector<std::string> stretches{
      Filled(kCheapestFromPiece, {amount(0), Joined(NamesAt(plans, crossings.front().before))})};
  for (const Crossing& crossing : crossings) {
    stretches.push_back(Filled(kCheapestFromPiece,
                               {amount(crossing.amount), Joined(NamesAt(plans, crossing.after))}));
  }
  return description + Filled(kCheapestAlongSentence, {Joined(stretches)});
}

// Each range as "0 ~ 3.73 MB: Data 라이트 플러스", the last as "20.33 MB 이상: Data 프리미엄".
// The first starts at the typed amount when that is below 0, where every
// total is flat; the typed amount marks each range it falls in, both of two
// at their boundary, where both are cheapest.
std::string CheapestRangesLine(const std::vector<ComparedPlan>& plans,
                               const std::vector<CheapestRange>& ranges, const Usage& usage,
                               const Separators& separators) {
  if (ranges.empty()) return std::string(kNoTotalSentence);
  const auto bare = [&](double value) {
    return FormatNumber(kRangeStartPattern, value, separators);
  };
  const auto withUnit = [&](double value) {
    return FormatNumber(AmountPattern(usage.unit), value, separators);
  };
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const CheapestRange& range = ranges[i];
    const double from = i == 0 ? std::min(0.0, usage.amount) : range.from;
    std::string names = Joined(NamesAt(plans, range.plans));
    if (from <= usage.amount && usage.amount <= range.to) names += kTypedAmountMark;
    pieces.push_back(std::isinf(range.to)
                         ? Filled(kOpenRangePiece, {withUnit(from), names})
                         : Filled(kBoundedRangePiece, {bare(from), withUnit(range.to), names}));
  }
  return Joined(pieces, kRangeJoiner);
}

// The subject particle a Korean word takes: "이" after a final consonant, "가"
// after a vowel, "이(가)" when the word does not end in a Hangul syllable.
std::string_view SubjectParticle(std::string_view word) {
  // Hangul syllables take three bytes in UTF-8.
  if (word.size() >= 3) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(word[i]); };
    const std::size_t at = word.size() - 3;
    if ((byte(at) & 0xF0) == 0xE0) {
      const char32_t c =
          (byte(at) & 0x0F) << 12 | (byte(at + 1) & 0x3F) << 6 | (byte(at + 2) & 0x3F);
      if (c >= 0xAC00 && c <= 0xD7A3) {
        return (c - 0xAC00) % 28 == 0 ? kParticleAfterVowel : kParticleAfterConsonant;
      }
    }
  }
  return kParticleAfterOther;
}

// A switch nearer than the amounts show counts as reached, like one the
// amount stands on: "0 MB 더" would tell nothing, the switch beyond does. A
// distance past the double range has no figure to say and is left out.
std::string Headroom(const std::vector<ComparedPlan>& plans,
                     const std::vector<CheapestRange>& ranges, const Usage& usage,
                     const Separators& separators) {
  const double typed = usage.amount;
  const auto shown = [&](double distance) {
    return std::isfinite(distance) && FormatNumber(kRangeStartPattern, distance, separators) !=
                                          FormatNumber(kRangeStartPattern, 0, separators);
  };
  const auto piece = [&](std::string_view pattern, double distance, const CheapestRange& range) {
    const std::string names = Joined(NamesAt(plans, range.plans));
    // The unit word apart: a distance past 18 digits would lose it with the pattern.
    const std::string amount =
        Filled(kAmountWithUnit,
               {FormatNumber(kRangeStartPattern, distance, separators), UnitWord(usage.unit)});
    return Filled(pattern, {amount, names, SubjectParticle(names)});
  };
  std::vector<std::string> pieces;
  // Up: the first switch above the typed amount by a shown distance.
  for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
    if (ranges[i].to > typed && shown(ranges[i].to - typed)) {
      pieces.push_back(piece(kMoreDataPiece, ranges[i].to - typed, ranges[i + 1]));
      break;
    }
  }
  // Down: the last switch below it by a shown distance.
  for (std::size_t i = ranges.size(); i-- > 1;) {
    if (ranges[i].from < typed && shown(typed - ranges[i].from)) {
      pieces.push_back(piece(kLessDataPiece, typed - ranges[i].from, ranges[i - 1]));
      break;
    }
  }
  if (pieces.empty()) return "";
  return Filled(kHeadroomSentence, {Joined(pieces, kHeadroomJoiner)});
}

// The line as shown under `vat`; empty when a taxed total leaves the double range.
std::vector<ChartPoint> TaxedLine(std::vector<ChartPoint> line, Vat vat) {
  for (ChartPoint& point : line) {
    point.total = Taxed(point.total, vat);
    if (!std::isfinite(point.total)) return {};
  }
  return line;
}

// From 0, or below it for a negative total, to the highest total along the lines.
AxisScale TotalAxis(const std::vector<ComparedPlan>& plans) {
  double lowest = 0, highest = 0;
  for (const ComparedPlan& plan : plans) {
    for (const ChartPoint& point : plan.line) {
      lowest = std::min(lowest, point.total);
      highest = std::max(highest, point.total);
    }
  }
  return AxisCovering(lowest, highest);
}

// An entry that does not read, then one below zero: a month of negative
// usage has no fees to compare, whatever the main window works out of it.
std::string_view ProblemOf(const UsageReading& reading) {
  if (reading.problem) {
    return reading.problem == EntryProblem::TalkTime ? kTalkTimeWarning : kDataAmountWarning;
  }
  const Usage& usage = reading.usage;
  if (usage.hours < 0 || usage.minutes < 0 || usage.seconds < 0) return kNegativeTalkTimeWarning;
  if (usage.amount < 0) return kNegativeDataAmountWarning;
  return {};
}

}  // namespace

PlanComparison ComparePlans(const EntriesRead& input, const PlanChoices& choices, Vat vat) {
  PlanComparison comparison;
  comparison.vat = vat;
  std::vector<Plan> lineup = Lineup(choices);
  for (Plan& plan : lineup) comparison.plans.push_back(Listed(std::move(plan)));
  const UsageReading& reading = input.usage;
  const std::string_view problem = ProblemOf(reading);
  if (!problem.empty()) {
    comparison.problem = problem;
    comparison.cheapestRanges = comparison.problem;
    return comparison;
  }
  const Usage& usage = comparison.usage = reading.usage;
  const Separators& separators = input.separators;

  std::vector<Plan> plans;
  for (ComparedPlan& plan : comparison.plans) {
    WorkOut(plan, usage, separators, vat);
    plans.push_back(plan.plan);
  }
  const std::optional<double> lowest = MarkCheapest(comparison.plans);
  const std::optional<std::size_t> chosenPosition = ChosenPosition(choices, input.chosen);
  if (chosenPosition) comparison.plans[*chosenPosition].chosen = true;
  for (ComparedPlan& plan : comparison.plans) plan.cells[5] = Note(plan);

  const std::vector<CheapestRange> ranges = CheapestRanges(plans, usage);
  comparison.crossings = CrossingsBetween(ranges);
  comparison.amountAxis = AmountAxis(usage.amount, comparison.crossings);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    comparison.plans[i].line = TaxedLine(
        TotalLineCorners(plans[i], usage, comparison.amountAxis.start, comparison.amountAxis.end),
        vat);
  }
  comparison.totalAxis = TotalAxis(comparison.plans);
  comparison.summary =
      Summary(comparison.plans, lowest, chosenPosition, MinePosition(plans), separators);
  comparison.chartDescription =
      ChartDescription(comparison.plans, comparison.crossings, usage, separators);
  comparison.cheapestRanges = CheapestRangesLine(comparison.plans, ranges, usage, separators);
  comparison.headroom = Headroom(comparison.plans, ranges, usage, separators);
  return comparison;
}

PlanComparison ComparePlans(const EntriesRead& input, Vat vat) {
  return ComparePlans(input, PlanChoices{}, vat);
}

}  // namespace engine
