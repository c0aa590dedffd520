// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/application.h"

namespace ui {

// The program's start-up, before the event loop: the application title, the
// main window, then the about window (hidden).
void StartUp(TApplication& application);

}  // namespace ui
