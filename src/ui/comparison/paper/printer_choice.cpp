// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/paper/printer_choice.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/comparison/comparison_texts.h"
#include "ui/kit/korean_font.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Offers a list of print queues and a count of copies, and keeps the answer in the widgets
// themselves. The constructor fills the dialog once from the names it is handed; after it has run,
// the caller reads Queue() and Copies() while the dialog still exists. Both also give a value
// after a cancel, so the dialog's result has to be looked at first.
constexpr int kMostCopies = 99;

QLabel* MakeBuddyLabel(std::string_view caption, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(FromUtf8(caption), parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

PrinterChoice::PrinterChoice(const std::vector<std::string>& queues, const QString& preferred,
                             QWidget* parent)
    : QDialog(parent), queues_(new QListWidget(this)), copies_(new QSpinBox(this)) {
  UseProgramFont(*this);
  setWindowTitle(FromUtf8(kPrinterChoiceTitle));
  queues_->setObjectName("Queues");
  for (const std::string& queue : queues) queues_->addItem(QString::fromStdString(queue));
  // Only a whole name matches. With no match row 0 is taken, and on an empty list that selects
  // nothing, which Queue() then gives back as an empty string.
  const QList<QListWidgetItem*> found = queues_->findItems(preferred, Qt::MatchExactly);
  queues_->setCurrentRow(found.isEmpty() ? 0 : queues_->row(found.front()));
  copies_->setObjectName("Copies");
  copies_->setRange(1, kMostCopies);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print = buttons->addButton(FromUtf8(kPrintAnswer), QDialogButtonBox::AcceptRole);
  print->setDefault(true);
  buttons->addButton(FromUtf8(kCancelAnswer), QDialogButtonBox::RejectRole);
  // The button box only reports which role was pressed; these connections are what close the
  // dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double click on a printer prints there, as Enter does.
  connect(queues_, &QListWidget::itemActivated, this, &QDialog::accept);
  auto* copiesRow = new QFormLayout;
  copiesRow->addRow(MakeBuddyLabel(kCopiesCaption, copies_, this), copies_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeBuddyLabel(kPrinterListCaption, queues_, this));
  layout->addWidget(queues_);
  layout->addLayout(copiesRow);
  layout->addWidget(buttons);
  // The keyboard starts on the printers, so the arrow keys choose one at once.
  queues_->setFocus();
}

QString PrinterChoice::Queue() const {
  const QListWidgetItem* current = queues_->currentItem();
  return current == nullptr ? QString() : current->text();
}

int PrinterChoice::Copies() const { return copies_->value(); }

}  // namespace ui
