// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of a window's table, made to read on the colour scheme in
// force. A text reaches kShadedTextContrast against what it is drawn on: its
// own panel, the fixed-colour panel around it, or the scheme's window colour.
// Where the table fixes both a panel's colour and its text colour, the panel
// takes the shade and the text keeps its colour. The table's colours stay as
// they are; this step derives what is drawn, once the controls are built and
// again whenever the scheme changes.
#include <QObject>
#include <span>

#include "ui/kit/control_spec.h"

namespace ui {

class ReadableColours : public QObject {
 public:
  // Watches `window`, whose child it becomes.
  ReadableColours(QWidget& window, std::span<const ControlSpec> rows, ControlMap controls);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QWidget& window_;
  std::span<const ControlSpec> rows_;
  ControlMap controls_;
};

}  // namespace ui
