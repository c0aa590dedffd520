// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/plans/plan_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "ui/comparison/comparison_texts.h"
#include "ui/kit/korean_font.h"
#include "ui/kit/utf8.h"

namespace ui {

// Runs Qt's file dialog until the user answers and hands back the path of one existing file,
// reading nothing from it. Cancelling gives an empty string, so callers test for that before
// opening.
QString AskForPlanFile(QWidget& parent, const QString& last) {
  const QString start =
      last.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : last;
  QFileDialog dialog(&parent, FromUtf8(kOpenPlanFileTitle), start, FromUtf8(kPlanFileFilter));
  dialog.setFont(KoreanFont());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  parent.activateWindow();  // back from the dialog, whatever the window manager does
  // value(0) gives an empty string should the list be empty.
  return chosen ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace ui
