// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/application.h"

namespace ui {

// The program's start-up, before the event loop: the application title, the
// main window, then the about window (hidden).
void StartUp(TApplication& application);

// The program's one optional argument, a plan file, opened in the
// comparison once the event loop runs; without it nothing happens.
void OpenArgumentFile(const TApplication& application);

}  // namespace ui
