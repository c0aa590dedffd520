// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

namespace ui {

// The font of every control unless its row says otherwise: "굴림" 12 px,
// then Korean fonts Debian ships, so Hangul never shows as boxes.
QFont KoreanFont();

}  // namespace ui
