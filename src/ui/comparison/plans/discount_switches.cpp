// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/plans/discount_switches.h"

#include "engine/words/filled_text.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Enough columns that thirty plans' discounts stay a few lines.
constexpr int kColumns = 3;

}  // namespace

DiscountSwitches::DiscountSwitches(QWidget* parent, PlanDocument& plans, QWidget& tabAfter)
    : QWidget(parent), plans_(plans), tabAfter_(tabAfter), grid_(new QGridLayout(this)) {
  setObjectName("DiscountSwitches");
  grid_->setContentsMargins(0, 0, 0, 0);
  // The document is the one source of truth: a click goes to it, and its changed() comes back here
  // to set the ticks.
  connect(&plans_, &PlanDocument::changed, this, Guarded([this] { Show(); }));
  Show();
}

void DiscountSwitches::Show() {
  // Compares the pointer, not the contents, so a replaced file gets new boxes even if it reads the
  // same. Switching a discount keeps the file, so a box is not deleted during its own signal.
  if (plans_.Choices().file != shown_) MakeBoxes();
  for (const auto& [discount, box] : boxes_) {
    const QSignalBlocker quiet(box);  // the document says so already
    box->setChecked(plans_.DiscountOn(discount));
  }
  setVisible(!boxes_.empty());
}

void DiscountSwitches::MakeBoxes() {
  for (const auto& entry : boxes_) delete entry.second;
  boxes_.clear();
  // Holding the file keeps its address from being reused by a later one.
  shown_ = plans_.Choices().file;
  if (!shown_) return;
  // Boxes made now would come last in Tab's order.
  QWidget* previous = &tabAfter_;
  for (std::size_t plan = 0; plan < shown_->plans.size(); ++plan) {
    const auto& discounts = shown_->plans[plan].terms.discounts;
    for (std::size_t discount = 0; discount < discounts.size(); ++discount) {
      if (!discounts[discount].optional) continue;
      // Positions count every discount of the plan, optional or not, as the document's own checks
      // do.
      const engine::DiscountSwitch which{plan, discount};
      auto* box = new QCheckBox(
          FromUtf8(engine::Filled(kDiscountSwitchCaption,
                                  {shown_->plans[plan].name, discounts[discount].name})),
          this);
      box->setObjectName("DiscountSwitch");
      connect(box, &QCheckBox::toggled, this,
              Guarded([this, which](bool on) { plans_.SetDiscountOn(which, on); }));
      // Taken before the box is added: the fifth box has position 4, so row 1, column 1.
      const int position = static_cast<int>(boxes_.size());
      grid_->addWidget(box, position / kColumns, position % kColumns);
      setTabOrder(previous, box);
      previous = box;
      boxes_.emplace_back(which, box);
    }
  }
}

}  // namespace ui
