// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan window "요금제 목록": the six, read only, and the plans of the
// file open, to add, copy, change and delete, one at a time in the form
// beside the list. A plan that reads goes to the shared plan document at
// once, so that the comparison, its chart, the year and the page follow; the
// file is saved whole by "요금제 파일로 저장…".
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <optional>

#include "engine/fee/fee.h"
#include "engine/fee/vat.h"
#include "engine/number/number_format.h"
#include "engine/plans/plan_file.h"
#include "ui/comparison/plans/plan_document.h"
#include "ui/comparison/plans/plan_form.h"
#include "ui/comparison/plans/plan_list_model.h"
#include "ui/kit/form.h"

namespace ui {

class TPlanWindow : public TForm {
 public:
  TPlanWindow(PlanDocument& document, engine::Separators separators);

  static const FormSpec& Spec();

  // The usage typed in the main window and the VAT choice, for the form's figures.
  void Follow(const engine::Usage& usage, engine::Vat vat);

  // True when nothing unsaved would be lost, or once the user has saved or
  // let it go; false when the user cancels. Asked before the program quits
  // and before another file takes the place of this one.
  bool MayLetGo();
  bool Modified() const { return document_.Modified(); }

  // Handlers.
  void NewPlan();
  void CopyPlan();
  void DeletePlan();
  void SavePlansAs();
  // 요금제 파일로 저장… once the file dialog has given the path.
  bool SavePlansFile(const QString& path);

 private:
  void BuildLayout();
  void ConnectHandlers();
  // The file the document holds, or a new one with no plans, as it is now.
  void LoadFromDocument();
  void ShowRow(int row);
  void FormEdited();
  void FileFieldsEdited();
  // The plans as they now are to the document, and so to every window, as
  // changed and not saved.
  void Publish();
  void Select(std::size_t filePosition);
  std::optional<std::size_t> CurrentFilePosition() const;
  std::string UnusedName(const std::string& base) const;
  void ShowPreview(const std::optional<engine::Plan>& plan);
  void ShowTitle();
  QString AskForPath();

  PlanDocument& document_;
  engine::Separators separators_;
  engine::PlanFile file_;
  bool publishing_ = false;  // while the document takes the plans from this window
  engine::Usage usage_;
  engine::Vat vat_ = engine::Vat::Excluded;
  PlanListModel* model_;
  QTableView* List;
  QPushButton* NewButton;
  QPushButton* CopyButton;
  QPushButton* DeleteButton;
  QPushButton* SaveButton;
  QLineEdit* FileTitle;
  QDateEdit* AsOf;
  QLineEdit* Source;
  QLabel* Note;
  PlanForm* Form;
};

}  // namespace ui
