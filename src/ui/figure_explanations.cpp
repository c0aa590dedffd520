// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/figure_explanations.h"

#include "engine/fee/fee_working.h"
#include "ui/kit/auto_size_label.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Compares each fee detail label with the text a calculation on the current entries would give it,
// and sets its tooltip, accessible description and dimming from the result. Calculated() has to
// come first: until then Follow() does nothing. Both end in Judge(), which remembers the last
// matching working of each figure. The plan rates take a fixed meaning each and are never judged.
constexpr engine::ValueLabel kRateLabels[] = {
    engine::ValueLabel::basiclabel,
    engine::ValueLabel::packetlabel,
    engine::ValueLabel::voicelabel,
    engine::ValueLabel::freelabel,
};

// Set only on a change: each setting is an event to screen readers.
void Explain(QWidget& label, const QString& explanation) {
  if (label.toolTip() == explanation && label.accessibleDescription() == explanation) return;
  label.setToolTip(explanation);
  label.setAccessibleDescription(explanation);
}

}  // namespace

FigureExplanations::FigureExplanations(const TForm& window, const engine::Separators& separators)
    : window_(window), separators_(separators) {}

void FigureExplanations::Calculated(const engine::CalculationOutcome& written) {
  calculated_ = true;
  Judge(written);
}

void FigureExplanations::Follow(const engine::EntriesRead& now) {
  if (calculated_) Judge(engine::OutcomeOfCalculate(now.chosen, now.usage, now.separators));
}

void FigureExplanations::RatesShown() {
  for (engine::ValueLabel rate : kRateLabels) {
    Explain(*window_.Find<QLabel>(engine::ControlName(rate)), FromUtf8(engine::RateMeaning(rate)));
  }
}

void FigureExplanations::Judge(const engine::CalculationOutcome& now) {
  for (std::size_t i = 0; i < engine::kFeeDetailLabels.size(); ++i) {
    const engine::ValueLabel name = engine::kFeeDetailLabels[i];
    auto* label = window_.Find<AutoSizeLabel>(engine::ControlName(name));
    const std::optional<std::string>& text = now.TextOf(name);
    // A figure the outcome leaves out counts as out of date too. Going back to the earlier entries
    // makes the texts match and the figure current again.
    const bool current = text && FromUtf8(*text) == label->text();
    // Left alone while the figure is out of date, so that the old number is still described by the
    // working that produced it.
    if (current) workings_[i] = engine::FeeWorking(name, now.plan, now.usage, separators_);
    Explain(*label, FromUtf8(current ? workings_[i] : engine::OutOfDateDescription(workings_[i])));
    label->SetDimmed(!current);
  }
}

}  // namespace ui
