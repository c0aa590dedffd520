// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QWidget>

namespace ui {

// The font of every control unless its row says otherwise: "굴림" 12 px,
// then Korean fonts Debian ships, so Hangul never shows as boxes.
QFont KoreanFont();

// A box or dialog is a window of its own: it does not take its owner's
// font, so it is given the program's here.
void UseProgramFont(QWidget& ownWindow);

}  // namespace ui
