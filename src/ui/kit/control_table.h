// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a window's controls from their table, by one function.
#include <QWidget>
#include <span>

#include "ui/kit/control_spec.h"

namespace ui {

// Builds every row's control on `window`, in the program's font (bold where
// the row says), in the row's colours as ReadableColours draws them. Throws
// std::logic_error on a parent or a describing label that is not built before
// the row, and on a kind it does not know.
ControlMap BuildControls(QWidget& window, std::span<const ControlSpec> rows);

}  // namespace ui
