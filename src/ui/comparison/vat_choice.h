// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VAT choice of the comparison module, one for all its windows: ticking
// the box in one window ticks it in every other, and each one's figures
// follow.
#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "engine/fee/vat.h"

namespace ui {

class VatChoice {
 public:
  engine::Vat Value() const { return value_; }
  // Tells every follower, in the order they came, when the choice changes.
  void Set(engine::Vat value);
  // `follower` hears of each change for as long as `context` lives.
  void Follow(QObject& context, std::function<void(engine::Vat)> follower);

 private:
  engine::Vat value_ = engine::Vat::Excluded;
  std::vector<std::pair<QPointer<QObject>, std::function<void(engine::Vat)>>> followers_;
};

}  // namespace ui
