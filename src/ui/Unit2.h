// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: the makers' credits and a button that hides it.
#include <QPushButton>

#include "ui/kit/form.h"

namespace ui {

class TForm2 : public TForm {
 public:
  TForm2();

  static const FormSpec& Spec();

  void Button1Click();

 private:
  QPushButton* Button1;
};

extern TForm2* Form2;

}  // namespace ui
