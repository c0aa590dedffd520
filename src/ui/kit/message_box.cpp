// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/message_box.h"

#include <QApplication>

#include "ui/kit/korean_font.h"

namespace ui {

// Blocks in the box's own event loop until it is dismissed; the active window is noted beforehand,
// since the box takes the activation while it is open.
void ShowModalBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                  QWidget* owner) {
  QWidget* active = QApplication::activeWindow();
  QMessageBox box(icon, title, text, QMessageBox::Ok, owner != nullptr ? owner : active);
  UseProgramFont(box);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active != nullptr) active->activateWindow();
}

}  // namespace ui
