#pragma once
// The about window: the makers' credits and a button that hides it.
#include <QPushButton>
#include <QWidget>
#include <span>

#include "ui/control_table.h"

namespace ui {

class TForm2 : public QWidget {
 public:
  TForm2();

  static std::span<const ControlSpec> Layout();

  template <typename T>
  T* Find(std::string_view name) const { return Control<T>(controls_, name); }

  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ControlMap controls_;
  QPushButton* Button1;
  bool placed_ = false;
};

extern TForm2* Form2;

}  // namespace ui
