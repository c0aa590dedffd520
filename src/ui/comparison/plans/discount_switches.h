// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check box for each optional discount of the plan file open, ticked
// while it is on: unticking one takes that discount off its plan in every
// window of the module. Hidden while no discount may be switched off. The
// boxes come in Tab's order right after a given control, as they read.
#include <QCheckBox>
#include <QGridLayout>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "ui/comparison/plans/plan_document.h"

namespace ui {

class DiscountSwitches : public QWidget {
 public:
  DiscountSwitches(QWidget* parent, PlanDocument& plans, QWidget& tabAfter);

 private:
  // New boxes for a new file; for the same file, boxes ticked as the document says.
  void Show();
  void MakeBoxes();

  PlanDocument& plans_;
  QWidget& tabAfter_;
  std::shared_ptr<const engine::PlanFile> shown_;  // the file the boxes are of
  QGridLayout* grid_;
  std::vector<std::pair<engine::DiscountSwitch, QCheckBox*>> boxes_;
};

}  // namespace ui
