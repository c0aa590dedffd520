// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include "ui/kit/guard.h"

namespace ui {

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(Spec()) {
  // Has to come before Find, which looks for a control made here.
  BuildControls();
  Button1 = Find<QPushButton>("Button1");
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

// The window is kept, and the main window's Button1Click shows it again.
void TForm2::Button1Click() { hide(); }

}  // namespace ui
