// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/money_working.h"

#include <utility>
#include <vector>

#include "engine/fee/fee_detail.h"
#include "engine/fee/shown_sum.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"

namespace engine {
namespace {

// A figure of a sum: its text as shown, bracketed when negative, and its value.
struct Addend {
  std::string text;
  double value;
};

std::string Bracketed(const std::string& text) {
  return text.starts_with('-') ? Filled(kNegativePart, {text}) : text;
}

// "a + b + c = sum", or "≠" and why when the parts as shown do not make the sum as shown.
std::string SumLine(const std::vector<Addend>& parts, const std::string& sumText, double sum) {
  std::string line;
  std::vector<double> values;
  for (const Addend& part : parts) {
    if (!line.empty()) line += kPlus;
    line += part.text;
    values.push_back(part.value);
  }
  if (ShownAmountsAddUp(values, sum)) return line + std::string(kEquals) + sumText;
  return line + std::string(kNotEquals) + sumText + "\n" + std::string(kRoundedSumNote);
}

// The text `label` shows for `fee`; reached, since the callers' fee reaches it.
std::string Shown(ValueLabel label, const Fee& fee, const Separators& separators) {
  return *FeeDetailText(label, fee, separators);
}

}  // namespace

std::optional<std::string> WorkingOfFigureNotShown(ValueLabel label, const Fee& shown,
                                                   const Separators& separators) {
  if (FeeDetailText(label, shown, separators)) return std::nullopt;
  return std::string(shown.overflow == StepOf(label) ? kOverflowedWorking : kNotReachedWorking);
}

std::string TotalWorking(const Fee& fee, const Separators& separators) {
  std::vector<Addend> parts;
  for (const auto& [label, figure] : {std::pair{ValueLabel::dbasiclabel, &Fee::basic},
                                      {ValueLabel::dvoicelabel, &Fee::voice},
                                      {ValueLabel::ddatalabel, &Fee::data}}) {
    parts.push_back({Bracketed(Shown(label, fee, separators)), fee.*figure});
  }
  return SumLine(parts, Shown(ValueLabel::dtotallabel, fee, separators), fee.total);
}

std::string VatWorking(ValueLabel label, double Fee::*figure, const Fee& fee, const Fee& taxed,
                       const Separators& separators, Vat vat) {
  if (vat == Vat::Excluded) return "";
  const double tax = taxed.*figure - fee.*figure;
  const std::vector<Addend> parts{
      {Bracketed(Shown(label, fee, separators)), fee.*figure},
      {Filled(kVatPart, {Bracketed(FormatNumber(kWonCentsPattern, tax, separators))}), tax}};
  return SumLine(parts, Shown(label, taxed, separators), taxed.*figure);
}

}  // namespace engine
