// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/Unit4.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/comparison/plan_chart.h"
#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "engine/year/year_start.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/file_dialog.h"
#include "ui/comparison/save_question.h"
#include "ui/comparison/scrolled_content.h"
#include "ui/comparison/table_copy.h"
#include "ui/comparison/window_parts.h"
#include "ui/comparison/year/year_page.h"
#include "ui/kit/guard.h"
#include "ui/kit/korean_font.h"
#include "ui/kit/message_box.h"
#include "ui/kit/table_height.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

constexpr engine::DataUnit kUnits[] = {engine::DataUnit::Packets, engine::DataUnit::Kilobytes,
                                       engine::DataUnit::Megabytes};

int UnitRow(engine::DataUnit unit) {
  return static_cast<int>(std::find(std::begin(kUnits), std::end(kUnits), unit) -
                          std::begin(kUnits));
}

QComboBox* MakeUnitBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName("UnitBox");
  for (engine::DataUnit unit : kUnits) box->addItem(FromUtf8(engine::UnitWord(unit)));
  return box;
}

// All twelve months show; the month and its cheapest plans take the width
// they need, the two cells share the rest.
MonthsView* MakeMonthsTable(QWidget* parent, YearModel* model) {
  auto* table = new MonthsView(parent);
  table->setObjectName("Months");
  table->setAccessibleName(FromUtf8(kMonthsTableName));
  table->setModel(model);
  QHeaderView* header = table->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Stretch);
  header->setSectionResizeMode(YearModel::Cheapest, QHeaderView::ResizeToContents);
  // The months' names never change: measured once.
  header->setSectionResizeMode(YearModel::Month, QHeaderView::Fixed);
  table->resizeColumnToContents(YearModel::Month);
  MakeRowsOneLine(*table);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FitHeightToRows(*table);
  return table;
}

// Each figure as wide as it needs, the plan's name the rest.
QTableView* MakeYearPlansTable(QWidget* parent, YearPlansModel* model) {
  QTableView* table = MakePlansTable(parent, model, "Plans", kYearTableName);
  QHeaderView* header = table->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  return table;
}

QString Filled(std::string_view pattern, const QString& first, const QString& second) {
  return FromUtf8(engine::Filled(pattern, {first.toStdString(), second.toStdString()}));
}

}  // namespace

TForm4::TForm4(VatChoice& vat, PlanDocument& plans, const engine::EntriesRead& entries)
    : TForm(Spec()),
      vat_(vat),
      plans_(plans),
      model_(new YearModel(this, entries.separators)),
      plansModel_(new YearPlansModel(this, *model_)),
      document_(*model_),
      printing_(*this) {
  BuildControls();
  UnitLabel = new QLabel(FromUtf8(kUnitCaption), this);
  UnitBox = MakeUnitBox(this);
  UnitLabel->setBuddy(UnitBox);
  OpenButton = MakeButton(this, kOpenCsvCaption, "OpenButton");
  SaveButton = MakeButton(this, kSaveCsvCaption, "SaveButton");
  Months = MakeMonthsTable(this, model_);
  Status = new QLabel(this);
  Status->setObjectName("Status");
  Status->setWordWrap(true);
  vatControls_ =
      std::make_unique<VatControls>(*this, vat_, [this](engine::Vat vat) { model_->SetVat(vat); });
  CopyButton = MakeButton(this, kCopyButtonCaption, "CopyButton");
  PrintButton = MakeButton(this, kPrintCaption, "PrintButton");
  SavePdfButton = MakeButton(this, kSavePdfCaption, "SavePdfButton");
  Plans = MakeYearPlansTable(this, plansModel_);
  Sentence = new QLabel(this);
  Sentence->setObjectName("Sentence");
  Sentence->setTextFormat(Qt::PlainText);
  Sentence->setWordWrap(true);
  Sentence->setAccessibleName(FromUtf8(kYearSentenceName));
  Chart = new YearChart(this, *model_);
  BuildLayout();
  ConnectHandlers();
  vatControls_->Show(vat_.Value());
  StartFrom(entries);
}

// Top to bottom as it reads, in the order Tab visits: the unit and the file;
// the months; the VAT choice, the copy and printing; the answer; the chart's
// legend.
void TForm4::BuildLayout() {
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(UnitLabel);
  fileRow->addWidget(UnitBox);
  fileRow->addStretch();
  fileRow->addWidget(OpenButton);
  fileRow->addWidget(SaveButton);
  QHBoxLayout* actions = ActionsRow(*vatControls_, {CopyButton, PrintButton, SavePdfButton});
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addLayout(fileRow);
  layout->addWidget(Months);
  layout->addWidget(Status);
  layout->addLayout(actions);
  layout->addWidget(Plans);
  layout->addWidget(Sentence);
  layout->addWidget(Chart, 1);
  ShowScrolled(*this, content);
}

void TForm4::ConnectHandlers() {
  connect(model_, &QAbstractItemModel::dataChanged, this, Guarded([this] {
            ShowAnswer();
            ShowTitle();
          }));
  connect(UnitBox, &QComboBox::activated, this,
          Guarded([this](int index) { UnitBoxChange(index); }));
  // In the months only: an open cell takes a paste as any text field does.
  auto* paste = new QShortcut(QKeySequence::Paste, Months);
  paste->setContext(Qt::WidgetShortcut);
  connect(paste, &QShortcut::activated, this, Guarded([this] { PasteBlock(); }));
  ConnectCopying(*this, *CopyButton, [this] { CopyYear(); });
  ConnectPrinting(*this, printing_, *PrintButton, *SavePdfButton, [this] { return Page(); });
  connect(OpenButton, &QPushButton::clicked, this, Guarded([this] { OpenCsv(); }));
  connect(SaveButton, &QPushButton::clicked, this, Guarded([this] { SaveCsvAs(); }));
  connect(&plans_, &PlanDocument::changed, this,
          Guarded([this] { model_->SetPlans(plans_.Choices()); }));
  model_->SetPlans(plans_.Choices());
  HideOnEscape(*this);
}

void TForm4::Open() {
  if (!Months->currentIndex().isValid()) {
    Months->setCurrentIndex(model_->index(0, YearModel::Talk));
    Months->setFocus();
  }
  show();
  raise();
  activateWindow();
}

void TForm4::StartFrom(const engine::EntriesRead& entries) {
  model_->SetChosen(entries.chosen);
  document_.StartFrom(engine::SameEveryMonth(entries.usage, entries.separators));
  ShowTitle();
}

void TForm4::FollowChosen(const engine::TRatePlan& chosen) { model_->SetChosen(chosen); }

bool TForm4::MayQuit() { return ChangesSavedOrDropped(); }

// Asked over the year, so that the user sees what would be lost.
bool TForm4::ChangesSavedOrDropped() {
  if (!document_.Modified()) return true;
  Open();
  switch (AskToSave(*this, FromUtf8(engine::kYearWindowTitle), FromUtf8(kSaveYearQuestion))) {
    case SaveAnswer::Save: return Save();
    case SaveAnswer::DontSave: return true;
    case SaveAnswer::Cancel: return false;
  }
  return false;
}

void TForm4::UnitBoxChange(int index) {
  if (index >= 0 && index < static_cast<int>(std::size(kUnits))) {
    model_->SetUnit(kUnits[static_cast<std::size_t>(index)]);
  }
}

// Ctrl+V in the months: a block that does not fit changes nothing and says why.
void TForm4::PasteBlock() {
  const std::string problem =
      model_->Paste(QApplication::clipboard()->text().toStdString(), Months->currentIndex());
  if (!problem.empty()) Announce(*Status, FromUtf8(problem));
}

void TForm4::CopyYear() {
  ui::CopyYear(model_->Comparison(), model_->Separators());
  Announce(*Status, FromUtf8(kCopiedNote));
}

// Months not saved are saved or let go first, as on quitting.
void TForm4::OpenCsv() {
  if (!ChangesSavedOrDropped()) return;
  const QString path = AskForPath(FileDialogFor::Opening);
  if (!path.isEmpty()) OpenCsvFile(path);
}

void TForm4::SaveCsvAs() {
  const QString path = AskForPath(FileDialogFor::Saving);
  if (!path.isEmpty()) SaveCsvFile(path);
}

bool TForm4::OpenCsvFile(const QString& path) {
  return ShowFileDone(document_.Open(path), kCsvOpenFailed, path);
}

bool TForm4::SaveCsvFile(const QString& path) {
  return ShowFileDone(document_.SaveAs(path), kCsvSaveFailed, path);
}

bool TForm4::SaveYearPdf(const QString& path) { return printing_.SavePdf(Page(), path); }

PrintablePage TForm4::Page() const { return YearPage({model_->Input(), model_->Comparison()}); }

bool TForm4::Save() {
  const QString path =
      document_.Path().isEmpty() ? AskForPath(FileDialogFor::Saving) : document_.Path();
  return !path.isEmpty() && SaveCsvFile(path);
}

// Modal: the quit question waits for its answer. Saving offers the file's
// own name, or the year's usual one.
QString TForm4::AskForPath(FileDialogFor use) {
  const bool saving = use == FileDialogFor::Saving;
  const QString name = !saving                      ? QString()
                       : document_.Path().isEmpty() ? FromUtf8(kYearFileName)
                                                    : QFileInfo(document_.Path()).fileName();
  const std::unique_ptr<QFileDialog> dialog(MakeFileDialog(
      *this, saving ? kSaveCsvTitle : kOpenCsvTitle, kCsvFilter, use, name, FromUtf8(kCsvSuffix)));
  const bool chosen = dialog->exec() == QDialog::Accepted;
  activateWindow();  // back from the dialog, whatever the window manager does
  return chosen ? dialog->selectedFiles().value(0) : QString();
}

bool TForm4::ShowFileDone(const std::optional<QString>& failure, std::string_view failedPattern,
                          const QString& path) {
  if (failure) {
    ShowModalBox(QMessageBox::Warning, FromUtf8(engine::kErrorTitle),
                 Filled(failedPattern, QDir::toNativeSeparators(path), *failure));
    return false;
  }
  ShowTitle();
  return true;
}

// The sentence, and the unit the months are in; a note about an earlier
// copy or paste no longer holds.
void TForm4::ShowAnswer() {
  const engine::YearComparison& year = model_->Comparison();
  Sentence->setText(FromUtf8(year.problem.empty() ? year.summary : year.problem));
  // A label given a name shows a screen reader only the name: the text goes in its description.
  Sentence->setAccessibleDescription(Sentence->text());
  UnitBox->setCurrentIndex(UnitRow(model_->Input().unit));
  Status->clear();
}

// Qt's convention for a document: the file's name first, and "[*]" where
// Qt shows "*" while the months are not saved.
void TForm4::ShowTitle() {
  const QString& path = document_.Path();
  const QString title = FromUtf8(engine::kYearWindowTitle);
  const QString marked = QStringLiteral("[*]");
  setWindowFilePath(path);
  setWindowTitle(path.isEmpty()
                     ? title + marked
                     : Filled(kTitleWithFile, QFileInfo(path).fileName() + marked, title));
  setWindowModified(document_.Modified());
}

}  // namespace ui
