#include "ui/Unit3.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "engine/texts.h"
#include "ui/comparison/comparison_chart.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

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

QTableWidgetItem* Cell(const std::string& text, bool bold, bool figure) {
  auto* item = new QTableWidgetItem(FromUtf8(text));
  item->setTextAlignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  if (bold) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
  }
  return item;
}

// 인쇄… and PDF로 저장…, at the window's bottom right.
QHBoxLayout* MakePrintButtons(EstimatePrinting& printing, QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* print = new QPushButton(FromUtf8(engine::kPrintButton), parent);
  auto* save = new QPushButton(FromUtf8(engine::kSavePdfButton), parent);
  QObject::connect(print, &QPushButton::clicked, parent, [&printing] { printing.Print(); });
  QObject::connect(save, &QPushButton::clicked, parent, [&printing] { printing.SavePdfAs(); });
  row->addWidget(print);
  row->addWidget(save);
  return row;
}

}  // namespace

// The comparison does not show VAT yet: the estimate is without it.
TForm3::TForm3(ComparisonHost& host)
    : TForm(Spec()),
      host_(host),
      printing_(*this, [this] {
        return EstimateEntries{host_.Fields(), host_.NumberSeparators(), host_.ChosenPlan(),
                               engine::Vat::Excluded};
      }) {
  BuildControls();
  Table = MakeTable(this);
  Summary = new QLabel(this);
  Summary->setTextFormat(Qt::PlainText);
  Summary->setWordWrap(true);
  Chart = new QChartView(new QChart, this);
  Chart->chart()->setMargins(QMargins(12, 8, 36, 8));  // room for the last amount's label
  Chart->setRenderHint(QPainter::Antialiasing);
  Chart->setAccessibleName(FromUtf8(kChartName));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table);
  layout->addWidget(Summary);
  layout->addWidget(Chart, 1);
  layout->addLayout(MakePrintButtons(printing_, this));

  for (const engine::PlanRow& row : engine::PlanTable) {
    if (row.isPlan) listRows_.push_back(static_cast<int>(&row - engine::PlanTable.data()));
  }
  Table->setRowCount(static_cast<int>(listRows_.size()));
  connect(Table, &QTableWidget::activated, this,
          [this](const QModelIndex& index) { TableActivated(index.row()); });
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          [this] { CopyTable(); });
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          [this] { printing_.Preview(); });
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::hide);
}

void TForm3::Open() {
  Refresh();
  show();
  raise();
  activateWindow();
}

void TForm3::Refresh() {
  const engine::PlanComparison comparison =
      engine::ComparePlans(host_.Fields(), host_.NumberSeparators(), host_.ChosenPlan());
  if (comparison.problem.empty()) {
    ShowPlans(comparison);
  } else {
    ShowProblem(comparison);
  }
}

void TForm3::ShowPlans(const engine::PlanComparison& comparison) {
  for (int row = 0; row < Table->rowCount(); ++row) {
    const engine::ComparedPlan& plan = comparison.plans[static_cast<std::size_t>(row)];
    Table->setItem(row, 0, Cell(plan.listText, plan.cheapest, false));
    for (int column = 1; column < Table->columnCount(); ++column) {
      const bool figure = column + 1 < Table->columnCount();
      Table->setItem(row, column,
                     Cell(plan.cells[static_cast<std::size_t>(column)], plan.cheapest, figure));
    }
  }
  Table->resizeColumnsToContents();
  Summary->setText(FromUtf8(comparison.summary));
  ShowTotals(*Chart->chart(), comparison, host_.NumberSeparators());
  Chart->setAccessibleDescription(FromUtf8(comparison.chartDescription));
}

// The calculator's own message in place of the figures; no box.
void TForm3::ShowProblem(const engine::PlanComparison& comparison) {
  for (int row = 0; row < Table->rowCount(); ++row) {
    const engine::PlanRow& plan = engine::PlanTable[static_cast<std::size_t>(listRows_[row])];
    Table->setItem(row, 0, Cell(std::string(plan.text), false, false));
    for (int column = 1; column < Table->columnCount(); ++column) {
      Table->setItem(row, column, Cell({}, false, false));
    }
  }
  Summary->setText(FromUtf8(comparison.problem));
  ClearTotals(*Chart->chart());
  Chart->setAccessibleDescription(FromUtf8(comparison.problem));
}

// A double-click or Enter on a row chooses that plan in the main window.
void TForm3::TableActivated(int row) {
  if (row >= 0 && row < static_cast<int>(listRows_.size())) host_.ChoosePlan(listRows_[row]);
}

// The table as tab-separated text with its header row, for a spreadsheet.
void TForm3::CopyTable() {
  QStringList lines;
  QStringList cells;
  for (int column = 0; column < Table->columnCount(); ++column) {
    cells << Table->horizontalHeaderItem(column)->text();
  }
  lines << cells.join(u'\t');
  for (int row = 0; row < Table->rowCount(); ++row) {
    cells.clear();
    for (int column = 0; column < Table->columnCount(); ++column) {
      const QTableWidgetItem* item = Table->item(row, column);
      cells << (item != nullptr ? item->text() : QString());
    }
    lines << cells.join(u'\t');
  }
  QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

}  // namespace ui
