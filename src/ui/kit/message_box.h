// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's modal message box.
#include <QMessageBox>
#include <QString>

namespace ui {

// A box with `icon`, `title`, `text` and one OK button, modal for the whole
// program, over the active window, in the program's font; returns when it
// is dismissed. That window gets the activation back, whatever the window
// manager does.
void ShowModalBox(QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace ui
