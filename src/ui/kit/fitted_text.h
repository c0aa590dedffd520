// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line text made to keep within a box it is too wide for, without
// cutting or eliding any of it: first condensed, then smaller as well, down
// to the least size that still reads; then on two lines or more, broken
// where a figure breaks best (after a group separator, before its unit or
// exponent, at a space).
#include <QFont>
#include <QSize>
#include <QStringList>

namespace ui {

// The least a fitted text is drawn at: 9 pixels (three quarters of the
// program's 12) and 85 % of the font's own width. Below that the digits of
// a figure start to run into one another.
constexpr int kLeastPixelSize = 9;
constexpr int kLeastStretch = 85;

struct FittedText {
  QFont font;
  QStringList lines;   // the text, spaces at the breaks left out
  qreal baseline = 0;  // of the first line, from the top of the box
  int linePitch = 0;   // from one line's baseline to the next one's
  QSize size;          // the box the lines are drawn in
};

// `text` laid out to keep within `room` (pixels), in `font` (pixel-sized) or
// a narrower, smaller one: the largest size first, at the widest stretch,
// on as few lines as fit. One line keeps a box `lineHeight` high, centred
// in it as a label centres its text; more lines are stacked by their ink,
// a pixel apart, and must fit `room`'s height. A text that fits no way
// within the room is laid out at the least size in as many lines as its
// width needs, taller than the room.
FittedText FitText(const QString& text, const QFont& font, QSize room, int lineHeight);

}  // namespace ui
