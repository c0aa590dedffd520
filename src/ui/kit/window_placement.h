// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows placed by their frames, title bar included. Before a window
// manager has framed a window its frame is not known: callers pass the
// frame they take it to have, and place the window again once it is known.
#include <QMargins>
#include <QWidget>

namespace ui {

// The frame `window` has, or, before a window manager has told it, the
// frame a title bar of the style's height would make.
QMargins FrameOf(const QWidget& window);

// Centres a window on its screen by its outer size: the remainder dropped,
// neither coordinate below zero. Wayland gives a client no say in where its
// windows go: there the compositor places them and the moves here have no
// effect.
void CenterOnDesktop(QWidget& window, QMargins frame);

// Puts a window beside `anchor` within its screen's available area (the
// desktop less its panels), level with the top of the window it stands
// beside as far as the area allows: to the right of the anchor, else to its
// left, else beside another of the program's windows showing, over none of
// them; failing that, over none but the anchor; failing that, beside the
// anchor over whatever is there. Where it fits nowhere whole, it is made
// narrower, down to its minimum width, where the room is widest; else it is
// centred on the area.
void PlaceBeside(QWidget& window, const QWidget& anchor, QMargins frame);

// The screen's available area in whole device pixels: at a fractional
// scale, Qt's figure rounded up would lie a pixel past the screen.
QRect AvailableArea(const QWidget& window);

// The outer size a window may open with: `wanted`, no larger than its
// screen's available area.
QSize WithinAvailableArea(const QWidget& window, QSize wanted);

}  // namespace ui
