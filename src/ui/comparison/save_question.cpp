// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/save_question.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/comparison/comparison_texts.h"
#include "ui/kit/korean_font.h"
#include "ui/kit/utf8.h"

namespace ui {

// Runs a modal box of three buttons and turns the one pressed into a SaveAnswer by comparing
// pointers.
SaveAnswer AskToSave(QWidget& window, const QString& title, const QString& question) {
  QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, &window);
  UseProgramFont(box);
  QPushButton* save = box.addButton(FromUtf8(kSaveAnswer), QMessageBox::AcceptRole);
  QPushButton* dontSave = box.addButton(FromUtf8(kDontSaveAnswer), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(FromUtf8(kCancelAnswer), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  // Escape and the title bar's close button then count as a click on `cancel`.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return SaveAnswer::Save;
  // Whatever is neither `save` nor `dontSave`, a null button included, ends as Cancel, so unsaved
  // work is dropped only on an explicit click.
  return box.clickedButton() == dontSave ? SaveAnswer::DontSave : SaveAnswer::Cancel;
}

}  // namespace ui
