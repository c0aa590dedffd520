// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison's chart and its ranges line, driven as a person would: 40
// minutes of talk and 3 MB typed in the main window, the pointer moved over
// the lines, rectangles dragged, the wheel turned and legend entries clicked.
#include <QAccessible>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QScatterSeries>
#include <QToolTip>
#include <QWheelEvent>

#include "comparison/chart/chart_probe.h"
#include "comparison/comparison_test.h"
#include "ui/comparison/month/Unit3.h"

using ui::Form1;

namespace {

QChartView* View() { return Comparison()->findChild<QChartView*>(); }
QChart* Chart() { return View()->chart(); }

QLabel* RangesLine() {
  for (QLabel* label : Comparison()->findChildren<QLabel*>()) {
    if (label->accessibleName() == Utf8("구간별 최저 요금제")) return label;
  }
  return nullptr;
}

QCategoryAxis* Axis(Qt::Orientation orientation) {
  return static_cast<QCategoryAxis*>(Chart()->axes(orientation).value(0));
}

QLineSeries* Line(const QString& name) {
  for (QAbstractSeries* series : Chart()->series()) {
    if (series->name() == name) return static_cast<QLineSeries*>(series);
  }
  return nullptr;
}

// The usage marker: the one line without a name.
QLineSeries* Marker() {
  for (QAbstractSeries* series : Chart()->series()) {
    if (series->name().isEmpty() && series->type() == QAbstractSeries::SeriesTypeLine) {
      return static_cast<QLineSeries*>(series);
    }
  }
  return nullptr;
}

QCheckBox* LegendEntry(const QString& name) {
  for (QCheckBox* entry : Comparison()->findChildren<QCheckBox*>()) {
    if (entry->text() == name) return entry;
  }
  return nullptr;
}

void ChooseUnit(const char* radio) { QTest::mouseClick(Radio(radio), Qt::LeftButton); }

// The pointer into the viewport from a corner, then to `at`, through the
// window: the view sees it enter and hovers what lies under it.
void PointAt(QPoint at) {
  QWindow* window = Comparison()->windowHandle();
  QTest::mouseMove(window, View()->viewport()->mapTo(Comparison(), QPoint(1, 1)));
  QTest::mouseMove(window, View()->viewport()->mapTo(Comparison(), at));
}

QPair<double, double> Range(QCategoryAxis* axis) { return {axis->min(), axis->max()}; }

// A dark scheme of the kind desktops offer.
QPalette DarkScheme() {
  QPalette dark(QColor(0x424245), QColor(0x222020));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, Qt::white);
  }
  dark.setColor(QPalette::Base, QColor(0x2a2a2a));
  return dark;
}

}  // namespace

class ComparisonChartTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  // Each function starts from Data 라이트, 40 minutes and 3 MB, with the
  // comparison showing as it first opens.
  void init() {
    ComparisonTest::init();
    ChoosePlanByKeys(1);
    Retype(Field("Edit2"), "40");
    ChooseUnit("RadioButton3");
    Retype(Field("Edit4"), "3");
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
    Comparison()->resize(760, 600);
    Comparison()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    // The chart lays its lines out again in posted events: a person points
    // at what has been drawn.
    QApplication::processEvents();
    QApplication::processEvents();
  }

  // At 40 minutes (240 units) 라이트 플러스 gives way to 레귤러 플러스 where
  // 19,800 + 1.2 (p − 2,000) = 26,560: p = 7,633.33 packets, and that to 레귤러
  // where 26,560 + 0.75 (p − 15,000) = 37,600: p = 29,720.
  void rangesLineNamesTheSwitchInEachUnit_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("piece");
    QTest::newRow("MB") << "RadioButton3"
                        << "3"
                        << Utf8(
                               "0 ~ 3.73 MB: Data 라이트 플러스 (지금 사용량) · "
                               "3.73 ~ 14.51 MB: Data 레귤러 플러스 · ");
    QTest::newRow("KB") << "RadioButton2"
                        << "3072"
                        << Utf8(
                               "0 ~ 3,816.67 KB: Data 라이트 플러스 (지금 사용량) · "
                               "3,816.67 ~ 14,860 KB: Data 레귤러 플러스 · ");
    QTest::newRow("packets") << "RadioButton1"
                             << "6144"
                             << Utf8(
                                    "0 ~ 7,633.33 패킷: Data 라이트 플러스 (지금 사용량) · "
                                    "7,633.33 ~ 29,720 패킷: Data 레귤러 플러스 · ");
  }

  void rangesLineNamesTheSwitchInEachUnit() {
    QFETCH(QString, radio);
    QFETCH(QString, amount);
    QFETCH(QString, piece);
    ChooseUnit(qPrintable(radio));
    Retype(Field("Edit4"), amount);
    const QString line = RangesLine()->text();
    QVERIFY2(line.contains(piece), qPrintable(line));
    QCOMPARE(RangesLine()->accessibleDescription(), line);  // what a screen reader reads
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(RangesLine());
    QCOMPARE(heard->text(QAccessible::Description), line);
    QVERIFY(RangesLine()->wordWrap());
  }

  void notANumberShowsTheMessageInTheLineAndTheChart() {
    Retype(Field("Edit4"), "x");
    QCOMPARE(RangesLine()->text(), Utf8(expected::kBadDataAmount.text));
    QVERIFY(Chart()->series().isEmpty());
    QVERIFY(Chart()->title().contains(Utf8("데이터 사용량에 숫자만 입력하세요")));
    Retype(Field("Edit4"), "3");
    QVERIFY(Chart()->title().isEmpty());
  }

  // Fitted to the question: twice 3 MB and past the switch near 3.73 MB, not
  // out to the free packets (레귤러's 30,000 = 14.6 MB).
  void axisEndsNearTenMegabytes() { QCOMPARE(Range(Axis(Qt::Horizontal)), qMakePair(0.0, 10.0)); }

  void crossingsAreMarkedWithTheirAmount() {
    QStringList labels;
    QList<double> amounts;
    for (QAbstractSeries* series : Chart()->series()) {
      auto* point = qobject_cast<QScatterSeries*>(series);
      if (point == nullptr) continue;
      QVERIFY(point->pointLabelsVisible());
      labels << point->pointLabelsFormat();
      amounts << point->at(0).x();
    }
    QCOMPARE(labels, Utf8List({"3.73 MB"}));  // 14.51 MB lies past the axis
    QCOMPARE(amounts.value(0), (7633.0 + 1.0 / 3) / 2048);
  }

  void hoveringALineTellsItsTotalThere() {
    // Flat at 22,000 + 15,600 up to 14.6 MB; at 6 MB the other lines are far from it.
    QLineSeries* regular = Line(Utf8("Data 레귤러"));
    PointAt(OnViewport(View(), regular, {6, 37600}));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith(Utf8("Data 레귤러\n")), qPrintable(QToolTip::text()));
    QVERIFY2(QToolTip::text().contains(Utf8(" MB: 37,600.00원")), qPrintable(QToolTip::text()));
  }

  void hoveringTheMarkerTellsTheCheapestAtTheAmount() {
    const double high = Axis(Qt::Vertical)->max() * 0.97;
    PointAt(OnViewport(View(), Marker(), {3, high}));
    QTRY_COMPARE(QToolTip::text(), Utf8("3 MB에서 가장 싼 요금제는 Data 라이트 플러스입니다."));
  }

  // A drag zooms to the rectangle; a double-click fits the question again.
  void dragZoomsAndDoubleClickFits() {
    QLineSeries* any = Line(Utf8("Data 레귤러"));
    const QPoint from = OnViewport(View(), any, {2, 20000});
    const QPoint to = OnViewport(View(), any, {6, 40000});
    QTest::mousePress(View()->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(View()->viewport(), (from + to) / 2);
    QTest::mouseMove(View()->viewport(), to);
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, to);
    const auto [start, end] = Range(Axis(Qt::Horizontal));
    QVERIFY2(qAbs(start - 2) < 0.1 && qAbs(end - 6) < 0.1,
             qPrintable(QString("%1 %2").arg(start).arg(end)));
    const QStringList ticks = Axis(Qt::Horizontal)->categoriesLabels();
    QVERIFY2(ticks.contains(Utf8("3 MB")) && !ticks.contains(Utf8("10 MB")),
             qPrintable(ticks.join(',')));
    QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, (from + to) / 2);
    QCOMPARE(Range(Axis(Qt::Horizontal)), qMakePair(0.0, 10.0));
  }

  // A notch of the wheel keeps the amount under the pointer; 전체 보기 fits again.
  void wheelZoomsAboutThePointerAndTheButtonFits() {
    const QPoint at = OnViewport(View(), Marker(), {5, Axis(Qt::Vertical)->max() / 2});
    QWheelEvent notch(at, View()->viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View()->viewport(), &notch);
    const auto [start, end] = Range(Axis(Qt::Horizontal));
    QVERIFY2(qAbs(start - 1) < 0.05 && qAbs(end - 9) < 0.05,
             qPrintable(QString("%1 %2").arg(start).arg(end)));
    auto* fitAll = Comparison()->findChild<QPushButton*>("FitAllButton");
    QCOMPARE(fitAll->text(), Utf8("전체 보기(&F)"));
    QTest::mouseClick(fitAll, Qt::LeftButton);
    QCOMPARE(Range(Axis(Qt::Horizontal)), qMakePair(0.0, 10.0));
  }

  // The first and last amount and the top total are drawn whole inside the view.
  void edgeTickLabelsAreWhole_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("amount");
    QTest::newRow("MB") << "RadioButton3"
                        << "3";
    QTest::newRow("packets, 100,000 at the end") << "RadioButton1"
                                                 << "40000";
  }

  void edgeTickLabelsAreWhole() {
    QFETCH(QString, radio);
    QFETCH(QString, amount);
    ChooseUnit(qPrintable(radio));
    Retype(Field("Edit4"), amount);
    const QFontMetrics metrics(Axis(Qt::Horizontal)->labelsFont());
    const QStringList ticks = Axis(Qt::Horizontal)->categoriesLabels();
    QTest::qWait(0);  // the chart lays itself out when the events are through
    const QRectF plot = Chart()->plotArea();
    const QRectF whole = Chart()->rect();
    QVERIFY(plot.left() - metrics.horizontalAdvance(ticks.first()) / 2.0 >= whole.left());
    QVERIFY2(plot.right() + metrics.horizontalAdvance(ticks.last()) / 2.0 <= whole.right(),
             qPrintable(ticks.last()));
    QVERIFY(plot.top() - metrics.height() / 2.0 >= whole.top());
    // Negative amounts and totals lie inside the axes.
    for (QAbstractSeries* series : Chart()->series()) {
      auto* line = static_cast<QXYSeries*>(series);
      if (line->name().isEmpty()) continue;
      for (const QPointF& point : line->points()) {
        QVERIFY(point.x() >= Axis(Qt::Horizontal)->min() && point.y() >= Axis(Qt::Vertical)->min());
      }
    }
  }

  // Unticking an entry hides that plan's line and no other, across keystrokes too.
  void legendEntryHidesItsOwnLine() {
    const QString name = Utf8("Data 라이트 플러스");
    QTest::mouseClick(LegendEntry(name), Qt::LeftButton);
    Retype(Field("Edit4"), "4");
    QStringList hidden;
    for (QAbstractSeries* series : Chart()->series()) {
      if (!series->isVisible()) hidden << series->name();
    }
    QCOMPARE(hidden, QStringList{name});
    QTest::mouseClick(LegendEntry(name), Qt::LeftButton);
    QVERIFY(Line(name)->isVisible());
  }

  // Each entry shows its whole name and its line's dash, in a narrow window too.
  void legendShowsWholeNamesAndDashes() {
    Comparison()->resize(Comparison()->minimumSize());
    QTRY_COMPARE(Comparison()->width(), Comparison()->minimumWidth());
    QStringList styles;
    for (QAbstractSeries* series : Chart()->series()) {
      if (series->name().isEmpty() || series->type() != QAbstractSeries::SeriesTypeLine) continue;
      QCheckBox* entry = LegendEntry(series->name());
      QVERIFY2(entry != nullptr && entry->isVisible(), qPrintable(series->name()));
      QTRY_VERIFY2(entry->width() >= entry->sizeHint().width(), qPrintable(series->name()));
      QVERIFY(entry->mapTo(Comparison(), QPoint(entry->width(), 0)).x() <= Comparison()->width());
      QVERIFY(!entry->icon().isNull());
      const QPen pen = static_cast<QLineSeries*>(series)->pen();
      QString style;
      for (qreal dash : pen.dashPattern()) style += QString::number(dash) + u' ';
      styles << style;
    }
    styles.removeDuplicates();
    QCOMPARE(styles.size(), 6);  // no two lines told apart by colour alone
  }

  // Switched to a dark scheme while showing: a dark chart, a marker that shows.
  void followsADarkSchemeSetAtRunTime() {
    const QPalette start = QApplication::palette();
    QApplication::setPalette(DarkScheme());
    const QColor background = DarkScheme().color(QPalette::Base);
    QTRY_COMPARE(Comparison()->palette().color(QPalette::Base), background);
    const QImage shot = ViewportShot(View());
    const QColor corner = DrawnAt(shot, {2, 2});
    const int markerX = OnViewport(View(), Marker(), {3, 0}).x();
    const double share = VisibleShareOfColumn(View(), markerX, corner);
    QApplication::setPalette(start);
    QCOMPARE(corner, background);
    QVERIFY2(share > 0.3, qPrintable(QString::number(share)));
  }
};

UI_TEST_MAIN(ComparisonChartTest)
#include "comparison_chart_test.moc"
