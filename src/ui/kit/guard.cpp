// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/guard.h"

#include <QApplication>
#include <exception>

#include "ui/kit/message_box.h"

namespace ui {
namespace {

// Turns an exception escaping a handler into a modal box, its caption read back from a dynamic
// property of qApp, so the application object must exist first.
constexpr char kCaptionProperty[] = "pdafee.errorBoxCaption";

}  // namespace

void SetErrorBoxCaption(const QString& caption) { qApp->setProperty(kCaptionProperty, caption); }

void Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowModalBox(QMessageBox::Critical, qApp->property(kCaptionProperty).toString(),
                 ErrorBoxText(QString::fromUtf8(error.what())));
  }
}

// "Failed" gains a stop; endings such as "!" or ")" sort below it and stay.
QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
  return message;
}

}  // namespace ui
