// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The module's file dialogs (the year's CSV, the pages' PDF): Qt's own, in
// the program's font, each starting in the folder the last of them was
// answered in during this run, or in the Documents folder before.
#include <QFileDialog>
#include <QString>
#include <QWidget>
#include <string_view>

namespace ui {

enum class FileDialogFor { Opening, Saving };

// A modal dialog over `window` titled `title`, showing files of `filter`,
// at `name` in the folder last used. A name typed without `suffix` is given
// it. Its answer's folder is remembered for the next dialog. Not yet shown.
QFileDialog* MakeFileDialog(QWidget& window, std::string_view title, std::string_view filter,
                            FileDialogFor use, const QString& name, const QString& suffix);

}  // namespace ui
