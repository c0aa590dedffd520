// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer and the copies for one page, chosen from the queues the print
// system named when last asked. Qt's own print dialog asks the print system
// again on the GUI thread when it closes, for as long as it takes; this one
// asks nothing.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QSpinBox;

namespace ui {

class PrinterChoice : public QDialog {
 public:
  // `queues` in the print system's order; `preferred` starts chosen where it is among them,
  // else the first.
  PrinterChoice(const std::vector<std::string>& queues, const QString& preferred, QWidget* parent);

  QString Queue() const;
  int Copies() const;

 private:
  QListWidget* queues_;
  QSpinBox* copies_;
};

}  // namespace ui
