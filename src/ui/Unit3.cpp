/*
 * Shows the compared plans in a table with a summary and a chart, and hands a picked plan back to
 * the host. Data comes in through Follow, which stores the input, compares the plans, refills the
 * rows and then shows either the figures or the problem. The print and PDF actions read the stored
 * input through Estimate, so they work on whatever Follow was last given.
 */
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
  // The fixed height is the size hint, which AdjustToContents derives from the rows; with the
  // scroll bar off, a shorter table would cut rows out of reach.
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
  Chart = new QChartView(new QChart, this);
  Chart->chart()->setMargins(QMargins(12, 8, 36, 8));  // room for the last amount's label
  Chart->setRenderHint(QPainter::Antialiasing);
  Chart->setAccessibleName(FromUtf8(kChartName));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table);
  layout->addWidget(Summary);
  layout->addWidget(Chart, 1);
  auto* print = new QPushButton(FromUtf8(engine::kPrintButton), this);
  auto* save = new QPushButton(FromUtf8(engine::kSavePdfButton), this);
  layout->addLayout(PrintButtonsRow(print, save));

  connect(Table, &QTableWidget::activated, this,
          [this](const QModelIndex& index) { TableActivated(index.row()); });
  // A shortcut is tried before the table's own key handling, which would copy the current cell
  // alone.
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          [this] { CopyTable(); });
  connect(print, &QPushButton::clicked, this, [this] { printing_.Print(Estimate()); });
  connect(save, &QPushButton::clicked, this, [this] { printing_.SavePdfAs(Estimate()); });
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          [this] { printing_.Preview(Estimate()); });
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::hide);
}

// show() does nothing for a window already visible, so one lying behind others needs the other two
// calls.
void TForm3::Open() {
  show();
  raise();
  activateWindow();
}

void TForm3::Follow(const engine::ComparisonInput& input) {
  input_ = input;
  const engine::PlanComparison comparison = engine::ComparePlans(input);
  // The rows are filled even when there is a problem, so a plan can still be chosen from the
  // table.
  ShowRows(comparison.plans);
  if (comparison.problem.empty()) {
    ShowFigures(comparison, input.separators);
  } else {
    ShowProblem(comparison.problem);
  }
}

void TForm3::ShowRows(const std::vector<engine::ComparedPlan>& plans) {
  Table->setRowCount(static_cast<int>(plans.size()));
  for (int row = 0; row < Table->rowCount(); ++row) {
    const engine::ComparedPlan& plan = plans[static_cast<std::size_t>(row)];
    for (int column = 0; column < Table->columnCount(); ++column) {
      // The first and last columns hold words and align left; with five columns, 1 to 3 would be
      // figures.
      const bool figure = column > 0 && column + 1 < Table->columnCount();
      Table->setItem(row, column,
                     Cell(plan.cells[static_cast<std::size_t>(column)], plan.cheapest, figure));
    }
    // The table's order need not be the plan list's, so the list row travels with the item and
    // TableActivated reads it back. This has to follow the loop above, which replaces the items of
    // the row.
    Table->item(row, 0)->setData(kListRowRole, plan.listRow);
  }
}

void TForm3::ShowFigures(const engine::PlanComparison& comparison,
                         const engine::Separators& separators) {
  // Measures the texts ShowRows has just set, so it must run after it; on a problem the widths
  // stay as they were.
  Table->resizeColumnsToContents();
  Summary->setText(FromUtf8(comparison.summary));
  ShowTotals(*Chart->chart(), comparison, separators);
  Chart->setAccessibleDescription(FromUtf8(comparison.chartDescription));
}

// The calculator's own message in place of the figures; no box.
void TForm3::ShowProblem(const std::string& problem) {
  // The old totals and their spoken description go too, or they would contradict the message.
  Summary->setText(FromUtf8(problem));
  ClearTotals(*Chart->chart());
  Chart->setAccessibleDescription(FromUtf8(problem));
}

// The main window's print shortcut may call this on a window just made, which Follow has not
// reached, so it goes by the input given and leaves input_ as it was.
void TForm3::PreviewEstimate(const engine::ComparisonInput& input) {
  printing_.Preview({input, engine::Vat::Excluded});
}

bool TForm3::SaveEstimatePdf(const QString& path) { return printing_.SavePdf(Estimate(), path); }

// The comparison does not show VAT yet: the estimate is without it.
EstimateEntries TForm3::Estimate() const { return {input_, engine::Vat::Excluded}; }

// A double-click or Enter on a row chooses that plan in the main window.
void TForm3::TableActivated(int row) {
  if (const QTableWidgetItem* plan = Table->item(row, 0)) {
    host_.ChoosePlan(plan->data(kListRowRole).toInt());
  }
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
      // A missing item still gives an empty field, which keeps later fields under their headers.
      cells << (item != nullptr ? item->text() : QString());
    }
    lines << cells.join(u'\t');
  }
  // The last line is ended as well: a header and two rows give three lines and three line ends.
  QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

}  // namespace ui
