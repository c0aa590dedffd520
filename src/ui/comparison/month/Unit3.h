// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan comparison window: the six plans side by side for the usage typed
// in the main window, the cheapest named, a chart of each plan's total
// against the data amount, and the working of the row in hand. It follows the
// main window's entries while it shows, and choosing a row makes that plan
// current there. A plan file's plans join the six; choosing one of them makes
// it 선택 here and in the year, not in the main window. Its figures include
// VAT when the user asks. The year's window opens from it.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "ui/comparison/month/comparison_chart.h"
#include "ui/comparison/month/comparison_model.h"
#include "ui/comparison/paper/page_printing.h"
#include "ui/comparison/plans/discount_switches.h"
#include "ui/comparison/plans/plan_document.h"
#include "ui/comparison/plans/plan_window.h"
#include "ui/comparison/vat_choice.h"
#include "ui/comparison/window_parts.h"
#include "ui/comparison/year/Unit4.h"
#include "ui/comparison_host.h"
#include "ui/kit/form.h"
#include "ui/kit/widening_columns.h"

namespace ui {

class TForm3 : public TForm, public ComparisonWindow {
 public:
  explicit TForm3(ComparisonHost& host);

  static const FormSpec& Spec();

  // ComparisonWindow
  void Open() override;
  void Follow(const engine::EntriesRead& input) override;
  QWidget& Window() override { return *this; }
  void PreviewEstimate(const engine::EntriesRead& input) override;
  bool MayQuit() override;
  void OpenPlanFile(const QString& path) override;

  // The comparison the window shows; the VAT choice lasts for the run.
  const ComparisonModel& Model() const { return *model_; }
  // The plan file open, which the year and the plan editor share.
  PlanDocument& Plans() { return *plans_; }

  // Handlers.
  void TableActivated(int row);
  void TableCurrentRowChanged(int row);
  void CopyTable();
  void OpenPlanFile();
  // 요금제 파일 열기… once the file dialog has given the path; a box says
  // why when the file is not taken. True when taken.
  bool OpenPlanFileAt(const QString& path);
  void ClosePlanFile();
  bool MayLetPlansGo();
  // 1년 비교…: the year's window, made the first time from what the main window holds.
  void OpenYear();
  // 요금제 편집…: the plan window, made the first time, over the plans open here.
  void OpenPlans();
  // PDF로 저장… once the file dialog has given the path.
  bool SaveEstimatePdf(const QString& path);

 private:
  void BuildLayout();
  void ConnectHandlers();
  void ShowSentences();
  void ShowWorking(int row);
  void ShowPlanFile();
  // The estimate of what the window shows.
  PrintablePage Estimate() const;

  ComparisonHost& host_;
  PlanDocument* plans_;
  ComparisonModel* model_;
  QTableView* Table;
  WideningColumns figureColumns_;  // all but the plan's name, which gives way first
  QLabel* PlanFileLine;            // the file's title, its date and source
  DiscountSwitches* Discounts;
  QPushButton* OpenPlansButton;
  QPushButton* ClosePlansButton;
  QLabel* Summary;
  QLabel* CopyStatus;
  QPushButton* CopyButton;
  QPlainTextEdit* Working;
  ComparisonChart* Chart;
  QLabel* Ranges;    // the cheapest plan over each range of the amount
  QLabel* Headroom;  // how far the amount typed is from the nearest switch
  QPushButton* FitAllButton;
  QPushButton* PrintButton;
  QPushButton* SavePdfButton;
  QPushButton* YearButton;
  QPushButton* PlansButton;
  PagePrinting printing_;
  VatChoice vat_;  // the year's window shares it
  std::unique_ptr<VatControls> vatControls_;
  std::unique_ptr<TForm4> year_;             // made the first time it is asked for
  std::unique_ptr<TPlanWindow> planWindow_;  // made the first time it is asked for
};

}  // namespace ui
