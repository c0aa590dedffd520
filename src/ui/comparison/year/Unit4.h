// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's window ("1년 요금 비교"): twelve months of talk time and data
// amount, as the user types, pastes or opens them, and the six plans over
// them: each plan's total, the cheapest of each month, what the average month
// would have suggested, and a chart of each plan's total month by month, on
// screen and on paper. The months live in the user's own CSV file; the VAT
// choice is the comparison's.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/fee/usage_reading.h"
#include "ui/comparison/file_dialog.h"
#include "ui/comparison/paper/page_printing.h"
#include "ui/comparison/plans/plan_document.h"
#include "ui/comparison/vat_choice.h"
#include "ui/comparison/window_parts.h"
#include "ui/comparison/year/months_view.h"
#include "ui/comparison/year/year_chart.h"
#include "ui/comparison/year/year_document.h"
#include "ui/comparison/year/year_model.h"
#include "ui/comparison/year/year_plans_model.h"
#include "ui/kit/form.h"

namespace ui {

class TForm4 : public TForm {
 public:
  // The months start as `entries` in every month; the VAT choice is `vat`;
  // the plans are the six and those of `plans`, as the comparison's.
  TForm4(VatChoice& vat, PlanDocument& plans, const engine::EntriesRead& entries);

  static const FormSpec& Spec();

  // Shows it (placed the first time) and brings it forward.
  void Open();
  // Every month as the main window's `entries`, as when the window first
  // opens: no file, nothing to save.
  void StartFrom(const engine::EntriesRead& entries);
  // The plan in force in the main window, marked 선택.
  void FollowChosen(const engine::TRatePlan& chosen);
  // Whether the program may end: when the months changed since they were
  // last opened or saved, the user is asked to save them first, and may say no.
  bool MayQuit();

  const YearModel& Model() const { return *model_; }

  // Handlers.
  void UnitBoxChange(int index);
  void PasteBlock();
  void CopyYear();
  void OpenCsv();
  void SaveCsvAs();
  // CSV 열기… and CSV로 저장… once the file dialog has given the path; a box
  // says why when it cannot. True when done.
  bool OpenCsvFile(const QString& path);
  bool SaveCsvFile(const QString& path);
  // PDF로 저장… once the file dialog has given the path.
  bool SaveYearPdf(const QString& path);

 private:
  void BuildLayout();
  void ConnectHandlers();
  void ShowAnswer();
  void ShowTitle();
  // True once months not saved are saved, or the user lets them go; false
  // when the user would keep them (취소).
  bool ChangesSavedOrDropped();
  // The path the file dialog gives, or "" when it is cancelled.
  QString AskForPath(FileDialogFor use);
  // To the file the months came from or went to, else through the dialog.
  bool Save();
  // After `path` was opened or saved: its name in the title, or a box of
  // `failedPattern` saying why not. True when done.
  bool ShowFileDone(const std::optional<QString>& failure, std::string_view failedPattern,
                    const QString& path);
  // The page of what the window shows.
  PrintablePage Page() const;

  VatChoice& vat_;
  PlanDocument& plans_;
  YearModel* model_;
  YearPlansModel* plansModel_;
  YearDocument document_;
  QLabel* UnitLabel;
  QComboBox* UnitBox;
  QPushButton* OpenButton;
  QPushButton* SaveButton;
  MonthsView* Months;
  QLabel* Status;  // why a paste did not fit, or that the copy is made
  std::unique_ptr<VatControls> vatControls_;
  QPushButton* CopyButton;
  QPushButton* PrintButton;
  QPushButton* SavePdfButton;
  QTableView* Plans;
  QLabel* Sentence;
  YearChart* Chart;
  PagePrinting printing_;
};

}  // namespace ui
