// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Radio buttons that share a parent are one group and one tab stop: Tab and
// Shift+Tab enter the group at its checked button, the arrow keys move inside.
#include <QRadioButton>
#include <vector>

namespace ui {

void MakeOneTabStop(const std::vector<QRadioButton*>& group);

}  // namespace ui
