// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace ui {

void StartUp(TApplication& application) {
  application.SetTitle(QStringLiteral("pdafee.example.com"));
  application.CreateForm(Form1);
  application.CreateForm(Form2);
}

}  // namespace ui
