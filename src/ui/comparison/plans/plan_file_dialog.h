// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the user for a plan file to open.
#include <QString>
#include <QWidget>

namespace ui {

// Qt's file dialog over `parent`, modal, starting at `last` (else the
// documents folder); the path chosen, or "" when it is cancelled.
QString AskForPlanFile(QWidget& parent, const QString& last);

}  // namespace ui
