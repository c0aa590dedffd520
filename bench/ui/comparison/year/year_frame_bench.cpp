// SPDX-License-Identifier: GPL-3.0-or-later
// How long the year's window takes to redo itself for one change of its
// months: a cell typed and kept with Enter, and a block of twelve months
// pasted with Ctrl+V, each from the key until the year has been worked out
// again and its tables, sentence and chart redrawn and painted. One frame is
// 16 ms. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
//   year_frame_bench [CHANGES]
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/Unit1.h"
#include "ui/comparison/month/Unit3.h"
#include "ui/comparison/year/Unit4.h"
#include "ui/comparison_loader.h"
#include "ui/start_up.h"

namespace {

ui::ComparisonWindow* MakeComparison(ui::ComparisonHost& host) { return new ui::TForm3(host); }

template <typename Window>
Window* Opened() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = dynamic_cast<Window*>(window)) return found;
  }
  return nullptr;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void Report(const char* what, int changes, const std::vector<double>& milliseconds) {
  std::printf(
      "year redone per %s over %d changes: median %.2f ms, 90th percentile %.2f ms, "
      "worst %.2f ms (one frame: 16 ms)\n",
      what, changes, Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.9),
      *std::max_element(milliseconds.begin(), milliseconds.end()));
}

// Example 1 and Example 2 of the year, as a spreadsheet copies them (MB).
const char* const kBlocks[] = {
    "40\t2\n35\t8\n90\t1\n60\t3\n30\t5\n45\t2\n80\t10\n50\t6\n40\t1\n70\t4\n30\t2\n55\t7\n",
    "30\t2\n30\t2\n30\t2\n30\t2\n30\t2\n30\t30\n30\t2\n30\t2\n30\t2\n30\t2\n30\t2\n30\t2\n"};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::TApplication application(argc, argv);
  ui::StartUp(application);
  const int changes = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  ui::UseComparisonMaker(&MakeComparison);
  ui::Form1->show();
  (void)QTest::qWaitForWindowExposed(ui::Form1);
  // The comparison, then the year's window from its button, MB chosen.
  QTest::mouseClick(ui::Form1->Find<QPushButton>("Button2"), Qt::LeftButton);
  auto* comparison = Opened<ui::TForm3>();
  if (comparison == nullptr) return std::fprintf(stderr, "no comparison window\n"), 1;
  QTest::mouseClick(comparison->findChild<QPushButton*>("YearButton"), Qt::LeftButton);
  auto* year = Opened<ui::TForm4>();
  if (year == nullptr || !QTest::qWaitForWindowActive(year)) {
    return std::fprintf(stderr, "the year's window did not open\n"), 1;
  }
  year->UnitBoxChange(2);
  auto* months = year->findChild<QTableView*>("Months");
  months->setFocus();

  // March's talk time typed as 9 or 90 in turn, then Enter: each keeps a
  // new value, so each redoes the year. The time runs from Enter to the paint.
  std::vector<double> edits;
  QElapsedTimer timer;
  for (int change = 0; change < changes; ++change) {
    months->setCurrentIndex(months->model()->index(2, 1));
    QTest::keyClick(months, Qt::Key_9);
    if (change % 2 == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    timer.start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the cell is kept once Enter is handled
    (void)year->grab();
    edits.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  Report("cell kept with Enter", changes, edits);

  // The two examples pasted over the twelve months in turn.
  std::vector<double> pastes;
  for (int change = 0; change < changes; ++change) {
    QApplication::clipboard()->setText(QString::fromLatin1(kBlocks[change % 2]));
    months->setCurrentIndex(months->model()->index(0, 1));
    timer.start();
    QTest::keyClick(months, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    (void)year->grab();
    pastes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  Report("12-month paste", changes, pastes);
  return 0;
}
