// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/vat_choice.h"

namespace ui {

void VatChoice::Set(engine::Vat value) {
  if (value == value_) return;
  value_ = value;
  std::erase_if(followers_, [](const auto& follower) { return follower.first.isNull(); });
  // A follower may tick another box, which sets the same value: that returns above.
  for (const auto& [context, follower] : std::vector(followers_)) {
    if (!context.isNull()) follower(value);
  }
}

void VatChoice::Follow(QObject& context, std::function<void(engine::Vat)> follower) {
  followers_.emplace_back(&context, std::move(follower));
}

}  // namespace ui
