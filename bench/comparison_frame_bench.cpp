// How long the comparison window takes to redo itself for one keystroke in
// the main window's data field: the key, the comparison worked out again,
// its table, sentences and chart rebuilt and painted. One frame is 16 ms.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
//   comparison_frame_bench [KEYSTROKES]
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/Unit1.h"
#include "ui/comparison/Unit3.h"
#include "ui/comparison_loader.h"
#include "ui/start_up.h"

namespace {

ui::ComparisonWindow* MakeComparison(ui::ComparisonHost& host) { return new ui::TForm3(host); }

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::TApplication application(argc, argv);
  ui::StartUp(application);
  const int keystrokes = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  ui::UseComparisonMaker(&MakeComparison);
  ui::Form1->show();
  (void)QTest::qWaitForWindowExposed(ui::Form1);

  // 40 minutes of talk and a data amount in MB, the comparison open beside it.
  ui::Form1->Find<QLineEdit>("Edit2")->setText(QStringLiteral("40"));
  ui::Form1->Find<QRadioButton>("RadioButton3")->setChecked(true);
  QLineEdit* amount = ui::Form1->Find<QLineEdit>("Edit4");
  amount->setText(QStringLiteral("3"));
  QTest::mouseClick(ui::Form1->Find<QPushButton>("Button2"), Qt::LeftButton);
  QWidget* comparison = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<ui::TForm3*>(window) != nullptr) comparison = window;
  }
  if (comparison == nullptr || !QTest::qWaitForWindowExposed(comparison)) {
    std::fprintf(stderr, "the comparison window did not open\n");
    return 1;
  }

  // Typing "12" and taking it back again, one key at a time: each key
  // changes the amount, so each redoes the comparison. A grab paints it.
  const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Backspace};
  std::vector<double> milliseconds;
  QElapsedTimer timer;
  for (int stroke = 0; stroke < keystrokes; ++stroke) {
    timer.start();
    QTest::keyClick(amount, keys[stroke % 4]);
    QApplication::processEvents();
    (void)comparison->grab();
    milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::printf(
      "comparison redone per keystroke over %d keystrokes: median %.2f ms, "
      "90th percentile %.2f ms, worst %.2f ms (one frame: 16 ms)\n",
      keystrokes, Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.9),
      *std::max_element(milliseconds.begin(), milliseconds.end()));
  return 0;
}
