// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/kit/korean_font.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// For the run only: the next run starts in the Documents folder again.
QString& LastFolder() {
  static QString folder;
  return folder;
}

// An empty string means no dialog has been accepted yet; it is tested here because QDir would take
// an empty path as the current directory.
QDir StartFolder() {
  return QDir(LastFolder().isEmpty()
                  ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                  : LastFolder());
}

}  // namespace

QFileDialog* MakeFileDialog(QWidget& window, std::string_view title, std::string_view filter,
                            FileDialogFor use, const QString& name, const QString& suffix) {
  const QDir folder = StartFolder();
  // With a name, "a.pdf" in /home/u gives /home/u/a.pdf, so the dialog opens there with the name
  // filled in; without one it gets the folder alone.
  auto* dialog =
      new QFileDialog(&window, FromUtf8(title),
                      name.isEmpty() ? folder.path() : folder.filePath(name), FromUtf8(filter));
  UseProgramFont(*dialog);
  const bool saving = use == FileDialogFor::Saving;
  dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(suffix);
  // Cancelling leaves the remembered folder as it was; accepting /home/u/x/a.pdf stores /home/u/x.
  QObject::connect(dialog, &QDialog::accepted, dialog, [dialog] {
    LastFolder() = QFileInfo(dialog->selectedFiles().value(0)).absolutePath();
  });
  // The window owns the dialog as its parent, but a caller may delete it sooner.
  return dialog;
}

}  // namespace ui
