// SPDX-License-Identifier: GPL-3.0-or-later
// How long the comparison window takes to redo itself for one keystroke in
// the main window's data field: the key, the comparison worked out again,
// its table, sentences and chart redone and painted as the window's own
// update paints them, which is what a person waits for. One frame is 16 ms.
// Beside it, the same with the whole window painted over again afterwards
// (a grab), as a worst case. Then the same again with a plan file of 30
// plans open beside the six. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
//   comparison_frame_bench [KEYSTROKES]
#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/Unit1.h"
#include "ui/comparison/month/Unit3.h"
#include "ui/comparison_loader.h"
#include "ui/start_up.h"

namespace {

ui::ComparisonWindow* MakeComparison(ui::ComparisonHost& host) { return new ui::TForm3(host); }

double Percentile(std::vector<double> values, double share);

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Types `key` into `field` and returns once the chart has been painted again.
void TypeAndWaitForThePaint(QLineEdit* field, Qt::Key key, const PaintCounter& chart) {
  const int before = chart.paints;
  QTest::keyClick(field, key);
  for (int round = 0; round < 100 && chart.paints == before; ++round) {
    QApplication::processEvents();
  }
}

void Report(const char* what, int keystrokes, const std::vector<double>& milliseconds) {
  std::printf(
      "%s over %d keystrokes: median %.2f ms, 90th percentile %.2f ms, worst %.2f ms "
      "(one frame: 16 ms)\n",
      what, keystrokes, Percentile(milliseconds, 0.5), Percentile(milliseconds, 0.9),
      *std::max_element(milliseconds.begin(), milliseconds.end()));
}

// Typing "12" and taking it back again, one key at a time: each key
// changes the amount, so each redoes the comparison.
void MeasureKeystrokes(const char* what, QLineEdit* amount, QWidget* comparison,
                       const PaintCounter& chart, int keystrokes) {
  const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Backspace};
  std::vector<double> painted, repainted;
  QElapsedTimer timer;
  for (int stroke = 0; stroke < 2 * keystrokes; ++stroke) {
    const bool grab = stroke % 2 == 1;
    timer.start();
    TypeAndWaitForThePaint(amount, keys[(stroke / 2) % 4], chart);
    if (grab) (void)comparison->grab();
    (grab ? repainted : painted).push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::printf("%s\n", what);
  Report("  comparison redone and painted per keystroke", keystrokes, painted);
  Report("  the same, the whole window painted again after it", keystrokes, repainted);
}

// Thirty plans of today's shapes: talk included then charged, a quota
// then charged up to a cap or slowed, an optional discount.
QByteArray ThirtyPlans() {
  QByteArray text = "format = 1\ntitle = \"30\"\nas_of = 2026-12-01\n";
  for (int plan = 1; plan <= 30; ++plan) {
    text += QStringLiteral(
                "[[plan]]\nname = \"plan %1\"\nmonthly_fee = %2\n"
                "voice = { included_minutes = %3, price_per_second = 1.98 }\n"
                "data = { included_mb = %4, %5 }\n"
                "discount = [{ name = \"d\", percent = 25, optional = true }]\n")
                .arg(plan)
                .arg(9000 + 1000 * plan)
                .arg(10 * plan)
                .arg(plan % 7)
                .arg(plan % 2 == 0 ? QStringLiteral("after_quota = \"slow\", slow_kbps = 1000")
                                   : QStringLiteral("price_per_packet = 0.011, charge_cap = 19800"))
                .toUtf8();
  }
  return text;
}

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

  // The chart is the last part a keystroke gets to, and always changes.
  PaintCounter chart;
  comparison->findChild<QChartView*>()->viewport()->installEventFilter(&chart);

  MeasureKeystrokes("the six plans", amount, comparison, chart, keystrokes);

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("30.toml"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(ThirtyPlans()) < 0) return 1;
  file.close();
  auto* window = dynamic_cast<ui::TForm3*>(comparison);
  if (!window->OpenPlanFileAt(path)) return 1;
  QApplication::processEvents();
  std::printf("%d plans compared\n", window->Model().rowCount());
  MeasureKeystrokes("the six and a plan file of 30 plans", amount, comparison, chart, keystrokes);
  return 0;
}
