// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An etched line along one edge of its rectangle: a divider.
#include <QWidget>

namespace ui {

enum class BevelEdge { Top, Left };

class Bevel : public QWidget {
 public:
  Bevel(BevelEdge edge, QWidget* parent) : QWidget(parent), edge_(edge) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BevelEdge edge_;
};

}  // namespace ui
