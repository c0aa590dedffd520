// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace ui {

// Centres a window on its screen by its outer size: the remainder dropped,
// neither coordinate below zero. Wayland gives a client no say in where its
// windows go: there the compositor places them and the moves here have no
// effect.
void CenterOnDesktop(QWidget& window);

// Puts a window beside `anchor` within its screen's available area (the
// desktop less its panels): to the right where it fits, else to the left;
// where neither side has room for its width, on the roomier side made
// narrower, down to its minimum width; else centred on that area. Level with
// the anchor's top as far as the area allows.
void PlaceBeside(QWidget& window, const QWidget& anchor);

// The outer size a window may open with: `wanted`, no larger than its
// screen's available area.
QSize WithinAvailableArea(const QWidget& window, QSize wanted);

}  // namespace ui
