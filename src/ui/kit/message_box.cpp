// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/message_box.h"

#include <QApplication>

#include "ui/kit/korean_font.h"

namespace ui {

void ShowModalBox(QMessageBox::Icon icon, const QString& title, const QString& text) {
  QWidget* owner = QApplication::activeWindow();
  QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
  box.setFont(KoreanFont());  // a window of its own: it does not take its owner's
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace ui
