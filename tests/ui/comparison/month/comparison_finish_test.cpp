// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window finished for every user, driven as a person would:
// by keys alone (Tab through every control and back, Alt+letters, the chart
// zoomed by keys), with VAT in every mark and tip of the chart, columns that
// keep their widths, a narrow window, the headroom to the next switch, and
// a handler that fails showing the general error box.
#include <QAbstractItemView>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QToolTip>
#include <QWheelEvent>
#include <stdexcept>

#include "comparison/chart/chart_probe.h"
#include "comparison/comparison_test.h"

using ui::Form1;

namespace {

template <typename T>
T* Part(const char* name) {
  return Comparison()->findChild<T*>(QString::fromLatin1(name));
}
QCategoryAxis* Axis(Qt::Orientation orientation) {
  return static_cast<QCategoryAxis*>(ComparisonChartView()->chart()->axes(orientation).value(0));
}
QPair<double, double> Range(Qt::Orientation orientation) {
  return {Axis(orientation)->min(), Axis(orientation)->max()};
}
QList<QScatterSeries*> CrossingPoints() {
  QList<QScatterSeries*> points;
  for (QAbstractSeries* series : ComparisonChartView()->chart()->series()) {
    if (auto* point = qobject_cast<QScatterSeries*>(series)) points << point;
  }
  return points;
}

// The pointer into the viewport from a corner, then to `at`: the view hovers
// what lies under it.
void PointAt(QPoint at) {
  QWindow* window = Comparison()->windowHandle();
  QTest::mouseMove(window, ComparisonChartView()->viewport()->mapTo(Comparison(), QPoint(1, 1)));
  QTest::mouseMove(window, ComparisonChartView()->viewport()->mapTo(Comparison(), at));
}

// What has the keyboard, by its name; the chart's view and the legend's
// entries by what they show.
QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return QStringLiteral("(none)");
  if (focus == ComparisonChartView()) return QStringLiteral("chart");
  if (auto* entry = qobject_cast<QCheckBox*>(focus); entry && LegendEntries().contains(entry)) {
    return QStringLiteral("legend ") + entry->text();
  }
  return focus->objectName();
}

// Every control the window has, in the order it reads.
QStringList ReadingOrder() {
  // 요금제 파일 닫기 shows with a file only.
  QStringList order{"Table",       "OpenPlansButton", "PlansButton", "VatBox",  "CopyButton",
                    "PrintButton", "SavePdfButton",   "YearButton",  "Working", "chart"};
  for (QCheckBox* entry : LegendEntries()) order << QStringLiteral("legend ") + entry->text();
  order << "FitAllButton";
  return order;
}

// A comparison window of its own whose host fails at choosing a plan.
class FailingHost : public ui::ComparisonHost {
 public:
  void ChoosePlan(int) override { throw std::runtime_error("선택 실패"); }
};

}  // namespace

class ComparisonFinishTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  // Data 라이트, 40 minutes and 3 MB (the cheapest changes at 3.73 MB),
  // the comparison opened, active and as it opens, VAT off.
  void init() {
    ComparisonTest::init();
    ChoosePlanByKeys(1);
    Retype(Field("Edit2"), "40");
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    Retype(Field("Edit4"), "3");
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
    Comparison()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    Comparison()->resize(760, 720);
    QApplication::processEvents();  // the chart lays its lines out in posted events
    // The plan names' column takes what the others leave, once the header
    // has caught up with the new size (it does so on a timer).
    QHeaderView* header = ComparisonTable()->horizontalHeader();
    QTRY_COMPARE(header->length(), ComparisonTable()->viewport()->width());
  }

  // Tab leaves the table and visits every control once, in reading order,
  // then comes round to the table; Shift+Tab walks the same way back.
  void tabVisitsEveryControlInReadingOrderAndBack() {
    ComparisonTable()->setFocus();
    QStringList forward{FocusName()};
    for (int step = 0; step < ReadingOrder().size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      forward << FocusName();
    }
    QCOMPARE(forward, ReadingOrder() << "Table");
    QStringList backward{FocusName()};
    for (int step = 0; step < ReadingOrder().size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      backward << FocusName();
    }
    QStringList reversed = ReadingOrder();
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(backward, QStringList{"Table"} << reversed);
  }

  // In the table the arrows still move between plans and Enter chooses one.
  void tableKeepsArrowsAndEnter() {
    ComparisonTable()->setFocus();
    ComparisonTable()->setCurrentIndex(CellAt(0, 0));
    QTest::keyClick(ComparisonTable(), Qt::Key_Down);
    QTest::keyClick(ComparisonTable(), Qt::Key_Down);
    QCOMPARE(ComparisonTable()->currentIndex().row(), 2);
    QTest::keyClick(ComparisonTable(), Qt::Key_Return);
    QCOMPARE(PlanList()->currentIndex(), 2);
  }

  // The chart shows it has the keyboard: a frame in the selection colour.
  void focusOnTheChartIsDrawn() {
    const QColor highlight = ComparisonChartView()->palette().color(QPalette::Highlight);
    ComparisonTable()->setFocus();
    QCOMPARE(DrawnAt(ViewportShot(ComparisonChartView()), {1, 1}).rgb() == highlight.rgb(), false);
    ComparisonChartView()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(DrawnAt(ViewportShot(ComparisonChartView()), {1, 1}).rgb(), highlight.rgb());
  }

  // Alt and the underlined letter press a button or the box (as a click
  // shown pressed for a moment).
  void mnemonicsPressTheirControls() {
    QTest::keyClick(Comparison(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(Part<QCheckBox>("VatBox")->isChecked());
    QTest::keyClick(Comparison(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(Part<QLabel>("CopyStatus")->text(), Utf8("표를 복사했습니다."));
    ComparisonChartView()->setFocus();
    QTest::keyClick(ComparisonChartView(), Qt::Key_Plus);
    QVERIFY(Range(Qt::Horizontal) != qMakePair(0.0, 10.0));
    QTest::keyClick(Comparison(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(Range(Qt::Horizontal), qMakePair(0.0, 10.0));
  }

  // By keys the chart zooms in, moves, and zooms out no further than the
  // full view: no amount or money below zero, nothing past the fitted ends.
  void chartZoomsByKeysWithinTheFullView() {
    const auto fullAmounts = Range(Qt::Horizontal), fullTotals = Range(Qt::Vertical);
    ComparisonChartView()->setFocus();
    QTest::keyClick(ComparisonChartView(), Qt::Key_Plus);
    QTest::keyClick(ComparisonChartView(), Qt::Key_Plus);
    const auto zoomed = Range(Qt::Horizontal);
    QVERIFY(zoomed.second - zoomed.first < fullAmounts.second - fullAmounts.first);
    for (int press = 0; press < 5; ++press) QTest::keyClick(ComparisonChartView(), Qt::Key_Left);
    QVERIFY2(Range(Qt::Horizontal).first >= 0,
             qPrintable(QString::number(Range(Qt::Horizontal).first)));
    QVERIFY(Range(Qt::Vertical).first >= 0);
    for (int press = 0; press < 6; ++press) QTest::keyClick(ComparisonChartView(), Qt::Key_Minus);
    QCOMPARE(Range(Qt::Horizontal), fullAmounts);
    QCOMPARE(Range(Qt::Vertical), fullTotals);
    QTest::keyClick(ComparisonChartView(), Qt::Key_Plus);
    QTest::keyClick(ComparisonChartView(), Qt::Key_Home);
    QCOMPARE(Range(Qt::Horizontal), fullAmounts);
  }

  // The wheel turned outwards stops at the full view too.
  void wheelOutStopsAtTheFullView() {
    const auto fullAmounts = Range(Qt::Horizontal), fullTotals = Range(Qt::Vertical);
    const QPoint at = ComparisonChartView()->viewport()->rect().center();
    for (int notch = 0; notch < 4; ++notch) {
      QWheelEvent out(at, ComparisonChartView()->viewport()->mapToGlobal(at), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(ComparisonChartView()->viewport(), &out);
    }
    QCOMPARE(Range(Qt::Horizontal), fullAmounts);
    QCOMPARE(Range(Qt::Vertical), fullTotals);
  }

  // With VAT the crossing point stands at the taxed total and its tip says
  // it; a line's tip gives its taxed total. At 40 minutes 라이트 플러스 and
  // 레귤러 플러스 meet at 26,560원, 29,216원 with VAT; 레귤러 is 37,600원.
  void chartMarksAndTipsIncludeVat() {
    QTest::mouseClick(Part<QCheckBox>("VatBox"), Qt::LeftButton);
    QApplication::processEvents();
    const QList<QScatterSeries*> points = CrossingPoints();
    QCOMPARE(points.size(), 1);
    QCOMPARE(points[0]->at(0).y(), 26560 * 1.1);
    PointAt(OnViewport(ComparisonChartView(), points[0], points[0]->at(0)));
    QTRY_VERIFY2(QToolTip::text().contains(Utf8("3.73 MB부터")), qPrintable(QToolTip::text()));
    QVERIFY2(QToolTip::text().contains(Utf8("29,216.00원")), qPrintable(QToolTip::text()));
    QVERIFY2(QToolTip::text().contains(Utf8("Data 레귤러 플러스")), qPrintable(QToolTip::text()));
    PointAt(OnViewport(ComparisonChartView(), ComparisonChartLine(Utf8("Data 레귤러")),
                       {6, 37600 * 1.1}));
    QTRY_VERIFY2(QToolTip::text().contains(Utf8(" MB: 41,360.00원")), qPrintable(QToolTip::text()));
  }

  // Toggling VAT, on and off again, leaves every column as wide as it was
  // (the figures' columns are made wide enough for VAT's longer figures from
  // the first), and no figure is cut.
  void columnsKeepTheirWidthsWhenVatIsToggled() {
    QHeaderView* header = ComparisonTable()->horizontalHeader();
    const auto widthsNow = [header] {
      QList<int> widths;
      for (int column = 0; column < header->count(); ++column)
        widths << header->sectionSize(column);
      return widths;
    };
    const QList<int> widths = widthsNow();
    QTest::mouseClick(Part<QCheckBox>("VatBox"), Qt::LeftButton);
    QCOMPARE(widthsNow(), widths);
    const QFontMetrics bold = [] {
      QFont font = ComparisonTable()->font();
      font.setBold(true);
      return QFontMetrics(font);
    }();
    for (int row = 0; row < 6; ++row) {
      for (int column = 1; column < header->count(); ++column) {
        const QString text = CellAt(row, column).data().toString();
        QVERIFY2(bold.horizontalAdvance(text) < header->sectionSize(column), qPrintable(text));
      }
    }
    QTest::mouseClick(Part<QCheckBox>("VatBox"), Qt::LeftButton);
    QCOMPARE(widthsNow(), widths);
  }

  // In the narrowest window the plan names give way: 총 사용료 and 비고 keep
  // their widths; the legend lies under the plot, never over it.
  void narrowWindowGivesWayWithThePlanNames() {
    QHeaderView* header = ComparisonTable()->horizontalHeader();
    const int total = header->sectionSize(4), note = header->sectionSize(5);
    const int names = header->sectionSize(0);
    Comparison()->resize(Comparison()->minimumSize());
    QTRY_COMPARE(Comparison()->width(), Comparison()->minimumWidth());
    QVERIFY(header->sectionSize(0) < names);
    QCOMPARE(header->sectionSize(4), total);
    QCOMPARE(header->sectionSize(5), note);
    QVERIFY2(header->sectionViewportPosition(5) + note <= ComparisonTable()->viewport()->width(),
             "비고 is cut off");
    const QRect plot = ComparisonChartView()->geometry();
    for (QCheckBox* entry : LegendEntries()) {
      const QRect where(entry->mapTo(ComparisonChartView()->parentWidget(), QPoint(0, 0)),
                        entry->size());
      QVERIFY(!where.intersects(plot));
    }
  }

  // Under the ranges, how far the amount typed is from the next switch; the
  // working pane tells a screen reader the same.
  void headroomSaysHowFarTheNextSwitchIs() {
    const QString headroom = Part<QLabel>("Headroom")->text();
    QVERIFY2(headroom.startsWith(Utf8("데이터를 0.73 MB 더 쓰면 Data 레귤러 플러스가 더 쌉니다")),
             qPrintable(headroom));
    QVERIFY(Part<QLabel>("Headroom")->isVisible());
    QVERIFY(Part<QLabel>("Headroom")->y() > Part<QLabel>("Ranges")->y());
    QCOMPARE(Part<QPlainTextEdit>("Working")->accessibleDescription(), headroom);
  }

  // A handler of the comparison that fails shows the general error box and
  // the program carries on.
  void aFailingHandlerShowsTheErrorBox() {
    FailingHost host;
    ui::TForm3 window(host);
    window.Follow(engine::ReadEntries(engine::Typed(*Form1), calculator::CurrentPlan,
                                      ui::Application->Separators()));
    window.Open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* table = window.findChild<QTableView*>("Table");
    const QPoint at = table->visualRect(table->model()->index(1, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(Boxes().Take(),
             QStringList{Describe(QMessageBox::Critical, QStringLiteral("pdafee.example.com"),
                                  Utf8("선택 실패."))});
    QVERIFY(window.isVisible());
  }
};

UI_TEST_MAIN(ComparisonFinishTest)
#include "comparison_finish_test.moc"
