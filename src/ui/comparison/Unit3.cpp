#include "ui/comparison/Unit3.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "engine/plan_working.h"
#include "engine/texts.h"
#include "ui/comparison/table_copy.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// Where a table row keeps the plan list's row of its plan.
constexpr int kListRowRole = Qt::UserRole;

QTableWidget* MakeTable(QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(engine::kComparisonColumns.size()), parent);
  QStringList headers;
  for (std::string_view header : engine::kComparisonColumns) headers << FromUtf8(header);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // All six rows show; the chart takes the room the window gains.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return table;
}

// Read-only text whose value a screen reader reads whole; a label given a
// name no longer exposes its text.
QPlainTextEdit* MakeWorkingPane(QWidget* parent) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName("Working");
  pane->setReadOnly(true);
  pane->setAccessibleName(FromUtf8(engine::kWorkingPaneName));
  // A few lines at a time, scrolled: the chart below needs the height more.
  pane->setMinimumHeight(pane->fontMetrics().lineSpacing() * 6);
  pane->setMaximumHeight(pane->fontMetrics().lineSpacing() * 8);
  return pane;
}

// Writes `text` into the table's cell, made on first use; a cell that is
// already there is rewritten in place, which costs a keystroke far less than
// a new item.
void SetCell(QTableWidget& table, int row, int column, const std::string& text, bool bold,
             bool figure) {
  QTableWidgetItem* item = table.item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setTextAlignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    table.setItem(row, column, item);
  }
  item->setText(FromUtf8(text));
  if (item->font().bold() != bold) {
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
  }
}

// 인쇄… and PDF로 저장…, at the window's bottom right.
QHBoxLayout* PrintButtonsRow(QPushButton* print, QPushButton* save) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(print);
  row->addWidget(save);
  return row;
}

}  // namespace

TForm3::TForm3(ComparisonHost& host) : TForm(Spec()), host_(host), printing_(*this) {
  BuildControls();
  Table = MakeTable(this);
  Summary = new QLabel(this);
  Summary->setTextFormat(Qt::PlainText);
  Summary->setWordWrap(true);
  VatBox = new QCheckBox(FromUtf8(engine::kVatIncludedChoice), this);
  VatBox->setObjectName("VatBox");
  VatNote = new QLabel(FromUtf8(engine::kVatExcludedNote), this);
  VatNote->setObjectName("VatNote");
  CopyStatus = new QLabel(this);
  CopyStatus->setObjectName("CopyStatus");
  CopyButton = new QPushButton(FromUtf8(engine::kCopyButton), this);
  CopyButton->setObjectName("CopyButton");
  Working = MakeWorkingPane(this);
  Chart = new ComparisonChart(this);
  Ranges = new QLabel(this);
  Ranges->setTextFormat(Qt::PlainText);
  Ranges->setWordWrap(true);
  Ranges->setAccessibleName(FromUtf8(engine::kCheapestRangesName));
  auto* fitAll = new QPushButton(FromUtf8(engine::kFitAllCaption), this);
  auto* choices = new QHBoxLayout;
  choices->addWidget(VatBox);
  choices->addWidget(VatNote);
  choices->addStretch();
  choices->addWidget(CopyStatus);
  choices->addWidget(CopyButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table);
  layout->addLayout(choices);
  layout->addWidget(Summary);
  layout->addWidget(Working);
  layout->addWidget(Chart, 1);
  auto* rangesRow = new QHBoxLayout;
  rangesRow->addWidget(Ranges, 1);
  rangesRow->addWidget(fitAll, 0, Qt::AlignTop);
  layout->addLayout(rangesRow);
  connect(fitAll, &QPushButton::clicked, this, Guarded([this] { Chart->FitAll(); }));
  auto* print = new QPushButton(FromUtf8(engine::kPrintButton), this);
  auto* save = new QPushButton(FromUtf8(engine::kSavePdfButton), this);
  print->setObjectName("PrintButton");
  save->setObjectName("SavePdfButton");
  layout->addLayout(PrintButtonsRow(print, save));

  connect(Table, &QTableWidget::activated, this, [this](const QModelIndex& index) {
    Guard([this, row = index.row()] { TableActivated(row); });
  });
  connect(Table, &QTableWidget::currentCellChanged, this,
          [this](int row) { Guard([this, row] { TableCurrentRowChanged(row); }); });
  connect(VatBox, &QCheckBox::toggled, this,
          [this](bool checked) { Guard([this, checked] { VatBoxClick(checked); }); });
  connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyTable(); }));
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          Guarded([this] { CopyTable(); }));
  connect(print, &QPushButton::clicked, this, Guarded([this] { printing_.Print(Estimate()); }));
  connect(save, &QPushButton::clicked, this, Guarded([this] { printing_.SavePdfAs(Estimate()); }));
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          Guarded([this] { printing_.Preview(Estimate()); }));
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
          Guarded([this] { hide(); }));
}

void TForm3::Open() {
  Table->setCurrentCell(OpeningRow(), 0);
  show();
  raise();
  activateWindow();
}

void TForm3::Follow(const engine::EntriesRead& input) {
  input_ = input;
  Show();
}

// The comparison of what the main window holds, under the VAT chosen here.
void TForm3::Show() {
  comparison_ = engine::ComparePlans(input_, vat_);
  ShowRows(comparison_.plans);
  if (comparison_.problem.empty()) {
    ShowFigures(comparison_, input_.separators);
  } else {
    ShowProblem(comparison_.problem);
  }
  // A label given a name shows a screen reader only the name: the text goes in its description.
  Ranges->setText(FromUtf8(comparison_.cheapestRanges));
  Ranges->setAccessibleDescription(Ranges->text());
  ShowWorking(Table->currentRow());
  CopyStatus->clear();  // a copy made before holds other figures
}

// The chosen plan's row, else the first cheapest one's.
int TForm3::OpeningRow() const {
  const auto& plans = comparison_.plans;
  for (const bool engine::ComparedPlan::*mark :
       {&engine::ComparedPlan::chosen, &engine::ComparedPlan::cheapest}) {
    for (std::size_t row = 0; row < plans.size(); ++row) {
      if (plans[row].*mark) return static_cast<int>(row);
    }
  }
  return 0;
}

void TForm3::ShowWorking(int row) {
  QString working;
  if (!comparison_.problem.empty()) {
    working = FromUtf8(comparison_.problem);
  } else if (row >= 0 && row < static_cast<int>(comparison_.plans.size())) {
    const engine::ComparedPlan& plan = comparison_.plans[static_cast<std::size_t>(row)];
    working = FromUtf8(
        engine::PlanWorking(engine::PlanTable[static_cast<std::size_t>(plan.listRow)].rates,
                            comparison_.usage, input_.separators, comparison_.vat));
  }
  // Laying the pane out again is a good part of a keystroke; often its text stays.
  if (working != Working->toPlainText()) Working->setPlainText(working);
}

void TForm3::ShowRows(const std::vector<engine::ComparedPlan>& plans) {
  Table->setRowCount(static_cast<int>(plans.size()));
  for (int row = 0; row < Table->rowCount(); ++row) {
    const engine::ComparedPlan& plan = plans[static_cast<std::size_t>(row)];
    for (int column = 0; column < Table->columnCount(); ++column) {
      const bool figure = column > 0 && column + 1 < Table->columnCount();
      SetCell(*Table, row, column, plan.cells[static_cast<std::size_t>(column)], plan.cheapest,
              figure);
    }
    Table->item(row, 0)->setData(kListRowRole, plan.listRow);
  }
}

void TForm3::ShowFigures(const engine::PlanComparison& comparison,
                         const engine::Separators& separators) {
  Table->resizeColumnsToContents();
  Summary->setText(FromUtf8(comparison.summary));
  Chart->Show(comparison, separators);
}

// The calculator's own message in place of the figures; no box.
void TForm3::ShowProblem(const std::string& problem) {
  Summary->setText(FromUtf8(problem));
  Chart->ShowProblem(FromUtf8(problem));
}

void TForm3::PreviewEstimate(const engine::EntriesRead& input) { printing_.Preview({input, vat_}); }

bool TForm3::SaveEstimatePdf(const QString& path) { return printing_.SavePdf(Estimate(), path); }

EstimateEntries TForm3::Estimate() const { return {input_, vat_}; }

// A double-click or Enter on a row chooses that plan in the main window.
void TForm3::TableActivated(int row) {
  if (const QTableWidgetItem* plan = Table->item(row, 0)) {
    host_.ChoosePlan(plan->data(kListRowRole).toInt());
  }
}

// The working follows the row in hand, by mouse or by arrow keys.
void TForm3::TableCurrentRowChanged(int row) { ShowWorking(row); }

void TForm3::VatBoxClick(bool checked) {
  vat_ = checked ? engine::Vat::Included : engine::Vat::Excluded;
  VatNote->setVisible(!checked);  // said once while the figures exclude it
  Show();
}

// Ctrl+C or 표 복사: the table for a spreadsheet, and a word that it is done.
void TForm3::CopyTable() {
  CopyComparison(comparison_, input_.separators);
  Announce(FromUtf8(engine::kCopiedNote));
}

// Shows `text` in the status label and tells a screen reader, which reads
// the label's text as its name.
void TForm3::Announce(const QString& text) {
  CopyStatus->setText(text);
  QAccessibleEvent changed(CopyStatus, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace ui
