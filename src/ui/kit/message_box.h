// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's modal message box.
#include <QMessageBox>
#include <QString>

namespace ui {

// A box with `icon`, `title`, `text` and one OK button, modal for the whole
// program, over `owner` (by default the active window), in the program's
// font; returns when it is dismissed. The window that was active gets the
// activation back, whatever the window manager does.
void ShowModalBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                  QWidget* owner = nullptr);

}  // namespace ui
