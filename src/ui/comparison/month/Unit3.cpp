// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/month/Unit3.h"

#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/comparison/plan_working.h"
#include "engine/plans/plan_file_line.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/file_dialog.h"
#include "ui/comparison/month/estimate_page.h"
#include "ui/comparison/plans/plan_window_texts.h"
#include "ui/comparison/scrolled_content.h"
#include "ui/comparison/table_copy.h"
#include "ui/comparison/window_parts.h"
#include "ui/kit/guard.h"
#include "ui/kit/message_box.h"
#include "ui/kit/one_line_delegate.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Arrows move between plans and Enter chooses one; the chart takes the room
// the window gains. In a narrow window the plan names give way first: the
// figures and notes keep their width (WideningColumns).
QTableView* MakeTable(QWidget* parent, ComparisonModel* model) {
  QTableView* table = MakePlansTable(parent, model, "Table", kTableName);
  table->setItemDelegate(new OneLineDelegate(table));
  return table;
}

engine::Date Today() {
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

// Read-only text whose value a screen reader reads whole; a label given a
// name no longer exposes its text.
QPlainTextEdit* MakeWorkingPane(QWidget* parent) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName("Working");
  pane->setReadOnly(true);
  pane->setTabChangesFocus(true);
  pane->setAccessibleName(FromUtf8(kWorkingPaneName));
  // Three to seven lines at a time, scrolled: the chart below needs the
  // height more. The least counts the frame and the text's own margin too.
  constexpr int kLeastLines = 3;
  constexpr int kMostLines = 7;
  const int line = pane->fontMetrics().lineSpacing();
  const int margins =
      2 * pane->frameWidth() + 2 * static_cast<int>(pane->document()->documentMargin());
  pane->setMinimumHeight(line * kLeastLines + margins);
  pane->setMaximumHeight(line * kMostLines);
  return pane;
}

QLabel* MakeSentence(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TForm3::TForm3(ComparisonHost& host)
    : TForm(Spec()),
      host_(host),
      plans_(new PlanDocument(this)),
      model_(new ComparisonModel(this, *plans_)),
      Table(MakeTable(this, model_)),
      figureColumns_(*Table, 1),
      printing_(*this) {
  BuildControls();
  PlanFileLine = MakeSentence(this, "PlanFileLine");
  PlanFileLine->setAccessibleName(FromUtf8(kPlanFileLineName));
  OpenPlansButton = MakeButton(this, kOpenPlanFileCaption, "OpenPlansButton");
  ClosePlansButton = MakeButton(this, kClosePlanFileCaption, "ClosePlansButton");
  PlansButton = MakeButton(this, kEditPlansCaption, "PlansButton");
  Discounts = new DiscountSwitches(this, *plans_, *PlansButton);
  Summary = MakeSentence(this, "Summary");
  vatControls_ =
      std::make_unique<VatControls>(*this, vat_, [this](engine::Vat vat) { model_->SetVat(vat); });
  CopyStatus = new QLabel(this);
  CopyStatus->setObjectName("CopyStatus");
  CopyButton = MakeButton(this, kCopyButtonCaption, "CopyButton");
  PrintButton = MakeButton(this, kPrintCaption, "PrintButton");
  SavePdfButton = MakeButton(this, kSavePdfCaption, "SavePdfButton");
  YearButton = MakeButton(this, kYearButtonCaption, "YearButton");
  Working = MakeWorkingPane(this);
  Chart = new ComparisonChart(this, *model_);
  Ranges = MakeSentence(this, "Ranges");
  Ranges->setAccessibleName(FromUtf8(kCheapestRangesName));
  Headroom = MakeSentence(this, "Headroom");
  FitAllButton = MakeButton(this, kFitAllCaption, "FitAllButton");
  BuildLayout();
  ConnectHandlers();
  ShowPlanFile();
}

// Top to bottom as it reads. The controls were made in this order, which is
// the order Tab visits them: the table; the plan file's line, its discounts
// and its buttons (열기, 닫기, 편집); the VAT choice, the copy, printing and the year in one
// row; the working; the chart with its legend; 전체 보기 beside the ranges.
void TForm3::BuildLayout() {
  auto* planFile = new QHBoxLayout;
  planFile->addWidget(PlanFileLine, 1);
  planFile->addWidget(OpenPlansButton, 0, Qt::AlignTop);
  planFile->addWidget(ClosePlansButton, 0, Qt::AlignTop);
  planFile->addWidget(PlansButton, 0, Qt::AlignTop);
  QHBoxLayout* actions =
      ActionsRow(*vatControls_, {CopyStatus, CopyButton, PrintButton, SavePdfButton, YearButton});
  auto* sentences = new QVBoxLayout;
  sentences->addWidget(Ranges);
  sentences->addWidget(Headroom);
  auto* rangesRow = new QHBoxLayout;
  rangesRow->addLayout(sentences, 1);
  rangesRow->addWidget(FitAllButton, 0, Qt::AlignTop);
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(Table);
  layout->addLayout(planFile);
  layout->addWidget(Discounts);
  layout->addLayout(actions);
  layout->addWidget(Summary);
  layout->addWidget(Working);
  layout->addWidget(Chart, 1);
  layout->addLayout(rangesRow);
  ShowScrolled(*this, content);
}

void TForm3::ConnectHandlers() {
  connect(model_, &QAbstractItemModel::modelReset, this, Guarded([this] { ShowSentences(); }));
  connect(plans_, &PlanDocument::changed, this, Guarded([this] { ShowPlanFile(); }));
  connect(OpenPlansButton, &QPushButton::clicked, this, Guarded([this] { OpenPlanFile(); }));
  connect(ClosePlansButton, &QPushButton::clicked, this, Guarded([this] { ClosePlanFile(); }));
  connect(model_, &QAbstractItemModel::dataChanged, this, Guarded([this] { ShowSentences(); }));
  connect(Table, &QTableView::activated, this,
          Guarded([this](const QModelIndex& index) { TableActivated(index.row()); }));
  connect(Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          Guarded([this](const QModelIndex& current) { TableCurrentRowChanged(current.row()); }));
  connect(YearButton, &QPushButton::clicked, this, Guarded([this] { OpenYear(); }));
  connect(PlansButton, &QPushButton::clicked, this, Guarded([this] { OpenPlans(); }));
  ConnectCopying(*this, *CopyButton, [this] { CopyTable(); });
  connect(FitAllButton, &QPushButton::clicked, this, Guarded([this] { Chart->FitAll(); }));
  ConnectPrinting(*this, printing_, *PrintButton, *SavePdfButton, [this] { return Estimate(); });
  HideOnEscape(*this);
}

void TForm3::Open() {
  Table->setCurrentIndex(model_->index(model_->OpeningRow(), 0));
  show();
  raise();
  activateWindow();
}

// A plan chosen in the main window since is 선택 in place of the file's; a
// plan chosen anew, here or in the main window, becomes the row in hand.
void TForm3::Follow(const engine::EntriesRead& input) {
  const bool otherPlan = !(input.chosen == model_->Input().chosen);
  const std::optional<int> chosenBefore = model_->ChosenRow();
  model_->Follow(input);
  if (otherPlan) plans_->ChooseFilePlan(std::nullopt);
  const std::optional<int> chosen = model_->ChosenRow();
  if (chosen && chosen != chosenBefore) {
    Table->setCurrentIndex(model_->index(*chosen, std::max(0, Table->currentIndex().column())));
  }
  if (year_) year_->FollowChosen(input.chosen);
  if (planWindow_) planWindow_->Follow(input.usage.usage, vat_.Value());
}

bool TForm3::MayQuit() { return (!year_ || year_->MayQuit()) && MayLetPlansGo(); }

void TForm3::OpenYear() {
  if (!year_) year_ = std::make_unique<TForm4>(vat_, *plans_, model_->Input());
  year_->Open();
}

void TForm3::OpenPlans() {
  if (!planWindow_) {
    planWindow_ = std::make_unique<TPlanWindow>(*plans_, model_->Separators());
    vat_.Follow(*planWindow_,
                [this](engine::Vat vat) { planWindow_->Follow(model_->Input().usage.usage, vat); });
  }
  planWindow_->Follow(model_->Input().usage.usage, vat_.Value());
  planWindow_->show();
  planWindow_->raise();
  planWindow_->activateWindow();
}

// The sentences the comparison makes, and what the copy said no longer holds.
void TForm3::ShowSentences() {
  const engine::PlanComparison& comparison = model_->Comparison();
  Summary->setText(FromUtf8(comparison.problem.empty() ? comparison.summary : comparison.problem));
  // A label given a name shows a screen reader only the name: the text goes in its description.
  Ranges->setText(FromUtf8(comparison.cheapestRanges));
  Ranges->setAccessibleDescription(Ranges->text());
  Headroom->setText(FromUtf8(comparison.headroom));
  Headroom->setVisible(!comparison.headroom.empty());
  Working->setAccessibleDescription(Headroom->text());
  ShowWorking(Table->currentIndex().row());
  // A copy made before holds other figures. Clearing an empty label would
  // still lay the whole window out again.
  if (!CopyStatus->text().isEmpty()) CopyStatus->clear();
}

void TForm3::ShowWorking(int row) {
  const engine::PlanComparison& comparison = model_->Comparison();
  QString working;
  if (!comparison.problem.empty()) {
    working = FromUtf8(comparison.problem);
  } else if (row >= 0 && row < model_->rowCount()) {
    working = FromUtf8(engine::PlanWorking(comparison.plans[static_cast<std::size_t>(row)].plan,
                                           comparison.usage, model_->Separators(), comparison.vat));
  }
  // Laying the pane out again is a good part of a keystroke; often its text stays.
  if (working != Working->toPlainText()) Working->setPlainText(working);
}

void TForm3::PreviewEstimate(const engine::EntriesRead& input) {
  model_->Follow(input);
  printing_.Preview(Estimate());
}

bool TForm3::SaveEstimatePdf(const QString& path) { return printing_.SavePdf(Estimate(), path); }

PrintablePage TForm3::Estimate() const {
  return EstimatePage({model_->Input(), model_->Comparison()});
}

// A double-click or Enter on a row chooses that plan: one of the six in the
// main window, one of the file's here and in the year only.
void TForm3::TableActivated(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  const std::optional<std::size_t> filePlan = model_->FilePlan(row);
  plans_->ChooseFilePlan(filePlan);
  if (!filePlan) host_.ChoosePlan(model_->ListRow(row));
}

// Changes made in the plan window and not saved are asked about first.
bool TForm3::MayLetPlansGo() {
  return !plans_->Modified() || !planWindow_ || planWindow_->MayLetGo();
}

// Modal, as the module's other file dialogs.
void TForm3::OpenPlanFile() {
  if (!MayLetPlansGo()) return;
  const std::unique_ptr<QFileDialog> dialog(
      MakeFileDialog(*this, kOpenPlanFileTitle, kPlanFileFilter, FileDialogFor::Opening, {}, {}));
  const bool chosen = dialog->exec() == QDialog::Accepted;
  activateWindow();  // back from the dialog, whatever the window manager does
  if (chosen) OpenPlanFileAt(dialog->selectedFiles().value(0));
}

void TForm3::OpenPlanFile(const QString& path) {
  Open();
  if (MayLetPlansGo()) OpenPlanFileAt(path);
}

// A file refused leaves the plans exactly as they were.
bool TForm3::OpenPlanFileAt(const QString& path) {
  const std::optional<QString> problem = plans_->Open(path);
  if (!problem) return true;
  ShowModalBox(
      QMessageBox::Warning, FromUtf8(engine::kErrorTitle),
      FromUtf8(engine::Filled(kPlanFileOpenFailed, {QDir::toNativeSeparators(path).toStdString(),
                                                    problem->toStdString()})),
      this);
  return false;
}

void TForm3::ClosePlanFile() {
  if (MayLetPlansGo()) plans_->Close();
}

// The line under the table names the file open; 닫기 only with one.
void TForm3::ShowPlanFile() {
  const engine::PlanFile* file = plans_->File();
  PlanFileLine->setText(file ? FromUtf8(engine::PlanFileLine(*file, Today())) : QString());
  PlanFileLine->setAccessibleDescription(PlanFileLine->text());
  PlanFileLine->setVisible(file != nullptr);
  ClosePlansButton->setVisible(file != nullptr);
}

// The working follows the row in hand, by mouse or by arrow keys.
void TForm3::TableCurrentRowChanged(int row) { ShowWorking(row); }

// Ctrl+C or 표 복사: the table for a spreadsheet, and a word that it is done.
void TForm3::CopyTable() {
  CopyComparison(model_->Comparison(), model_->Separators());
  Announce(*CopyStatus, FromUtf8(kCopiedNote));
}

}  // namespace ui
