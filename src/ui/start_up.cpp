// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include <QStringList>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/kit/guard.h"

namespace ui {

// Creates the two forms under the application's title, then queues the opening of a file named on
// the command line, which needs Form1 to exist.
void StartUp(TApplication& application) {
  application.SetTitle(QStringLiteral("pdafee.example.com"));
  application.CreateForm(Form1);
  application.CreateForm(Form2);
}

void OpenArgumentFile(const TApplication& application) {
  const QStringList arguments = application.arguments();
  if (arguments.size() < 2) return;
  const QString path = arguments.at(1);
  // Captures the path by value, as this function has returned when the timer fires.
  QTimer::singleShot(0, Form1, [path] { Guard([&] { Form1->OpenPlanFile(path); }); });
}

}  // namespace ui
