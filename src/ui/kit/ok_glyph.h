// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check mark of an OK button, drawn by the program so that it needs no
// icon theme.
#include <QIcon>

namespace ui {

QIcon OkGlyph();

}  // namespace ui
