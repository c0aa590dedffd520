// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/window_placement.h"

#include <QScreen>
#include <algorithm>

namespace ui {
namespace {

constexpr int kGap = 8;  // between a window and the one it opens beside

}  // namespace

void CenterOnDesktop(QWidget& window) {
  const QRect desktop = window.screen()->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
              desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  const QRect area = window.screen()->availableGeometry();
  const QRect beside = anchor.frameGeometry();
  const int frame = window.frameGeometry().width() - window.width();
  const int roomRight = area.right() - beside.right() - kGap;
  const int roomLeft = beside.left() - kGap - area.left();
  const int wanted = window.frameGeometry().width();
  int width = wanted;
  if (roomRight < wanted && roomLeft < wanted &&
      std::max(roomRight, roomLeft) >= window.minimumWidth() + frame) {
    width = std::max(roomRight, roomLeft);
    window.resize(width - frame, window.height());
  }
  int left = area.left() + std::max(0, (area.width() - width) / 2);
  if (roomRight >= width) {
    left = beside.right() + 1 + kGap;
  } else if (roomLeft >= width) {
    left = beside.left() - kGap - width;
  }
  const int height = window.frameGeometry().height();
  const int lowest = std::max(area.top(), area.bottom() + 1 - height);
  window.move(left, std::clamp(beside.top(), area.top(), lowest));
}

QSize WithinAvailableArea(const QWidget& window, QSize wanted) {
  return wanted.boundedTo(window.screen()->availableGeometry().size());
}

}  // namespace ui
