// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question asked before unsaved work is let go: 저장 / 저장 안 함 / 취소.
#include <QString>
#include <QWidget>

namespace ui {

enum class SaveAnswer { Save, DontSave, Cancel };

// Asked over `window`, so that the user sees what would be lost; a box
// closed without an answer is 취소.
SaveAnswer AskToSave(QWidget& window, const QString& title, const QString& question);

}  // namespace ui
