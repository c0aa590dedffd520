// SPDX-License-Identifier: GPL-3.0-or-later
// The plan comparison window, opened from the main window and driven with
// keys and clicks: its table, sentence and chart follow what is typed in the
// main window, bad entries show inline without a box, a row chosen becomes
// the main window's plan, and Ctrl+C copies the table.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QValueAxis>

#include "comparison/comparison_test.h"
#include "ui/comparison/month/Unit3.h"

using ui::Form1;

namespace {

QTableView* Table() { return ComparisonTable(); }
QString Sentence() { return ComparisonSentence(); }
QPushButton* CompareButton() { return Button("Button2"); }

QChart* Chart() { return Comparison()->findChild<QChartView*>()->chart(); }

// A plan's line by its name; the usage marker is the one line without a name.
QLineSeries* Line(const QString& name) {
  for (QAbstractSeries* series : Chart()->series()) {
    if (series->name() == name) return qobject_cast<QLineSeries*>(series);
  }
  return nullptr;
}

QValueAxis* Axis(Qt::Orientation orientation) {
  return qobject_cast<QValueAxis*>(Chart()->axes(orientation).value(0));
}

// Opens the comparison by clicking 요금제 비교, then gives the main window
// the keyboard back, as a person typing there would.
void OpenComparison() {
  QTest::mouseClick(CompareButton(), Qt::LeftButton);
  QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
  Form1->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form1));
}

QStringList Row(int row) { return ComparisonRow(row); }

QString Describe(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

// The screens the tests set up are named by their size in pixels,
// "1920x1200"; the platform's own screen is not.
QSize ScreenPixels(const QScreen& screen) {
  const QStringList size = screen.name().split(u'x');
  return {size.value(0).toInt(), size.value(1).toInt()};
}

}  // namespace

class ComparisonWindowTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  // Each function starts from the worked example typed afresh, the main
  // window active and the comparison, once made, hidden.
  void init() {
    ComparisonTest::init();
    TypeTheWorkedExample();
  }

  // Tab reaches the button last; Enter on it opens the window inside the
  // screen's available area, beside the main window where there is room for
  // both, so that it never hides what it follows. The window is made the
  // first time it is asked for.
  void opensByTabAndEnterBesideTheMainWindow() {
    QVERIFY(MakeTheWindowsAnew());
    TypeTheWorkedExample();
    QVERIFY(Comparison() == nullptr);
    Button("Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), CompareButton());
    QTest::keyClick(CompareButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "ComboBox1");
    CompareButton()->setFocus();
    QTest::keyClick(CompareButton(), Qt::Key_Return);
    QVERIFY(Comparison() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
    QCOMPARE(Comparison()->windowTitle(), Utf8("요금제 비교"));
    const QRect area = Comparison()->screen()->availableGeometry();
    const QRect opened = Comparison()->frameGeometry();
    const QRect main = Form1->frameGeometry();
    const QString where = Describe(opened) + QStringLiteral(" beside ") + Describe(main) +
                          QStringLiteral(" on ") + Describe(area);
    QVERIFY2(area.contains(opened), qPrintable(where));
    // In the screen's own pixels too, as Qt rounds the window's: at a
    // fractional scale its figure for the area is rounded.
    const qreal scale = Comparison()->devicePixelRatioF();
    const QRect openedInPixels(qRound(opened.x() * scale), qRound(opened.y() * scale),
                               qRound(opened.width() * scale), qRound(opened.height() * scale));
    const QRect screenInPixels({}, ScreenPixels(*Comparison()->screen()));
    QVERIFY2(
        screenInPixels.isEmpty() || screenInPixels.contains(openedInPixels),
        qPrintable(Describe(openedInPixels) + QStringLiteral(" on ") + Describe(screenInPixels)));
    if (main.width() + opened.width() < area.width()) {
      QVERIFY2(!opened.intersects(main), qPrintable(where));
    }
    QVERIFY(Comparison()->minimumSize() != Comparison()->maximumSize());  // resizable
  }

  void enterElsewhereStillCalculates() {
    OpenComparison();
    Field("Edit4")->setFocus();
    QTest::keyClick(Field("Edit4"), Qt::Key_Return);
    QCOMPARE(LabelText("dtotallabel"), Utf8("32,700.00원"));
  }

  // Every plan's figures as the fee detail shows them; the cheapest marked and bold.
  void tableShowsEveryPlanForTheUsage() {
    OpenComparison();
    QCOMPARE(Table()->model()->rowCount(), 6);
    QStringList headers;
    for (int column = 0; column < Table()->model()->columnCount(); ++column) {
      headers << Table()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headers,
             Utf8List({"요금제", "기본료", "음성 통화료", "데이터 사용", "총 사용료", "비고"}));
    QCOMPARE(Row(0), Utf8List({"[데이터 중심] Data 슬림형", "7,500.00원", "11,700.00원",
                               "30,000.00원", "49,200.00원", ""}));
    QCOMPARE(Row(1), Utf8List({"[데이터 중심] Data 라이트", "15,000.00원", "11,700.00원",
                               "6,000.00원", "32,700.00원", "선택"}));
    QCOMPARE(Row(2), Utf8List({"[데이터 중심] Data 레귤러", "22,000.00원", "11,700.00원", "0원",
                               "33,700.00원", ""}));
    QCOMPARE(Row(4), Utf8List({"[데이터 음성 혼합형] Data 레귤러 플러스", "22,000.00원",
                               "3,420.00원", "3,750.00원", "29,170.00원", "최저"}));
    for (int row = 0; row < 6; ++row) {
      QCOMPARE(CellIsBold(row, 4), row == 4);
    }
    QVERIFY2(Sentence().contains(Utf8("Data 레귤러 플러스")), qPrintable(Sentence()));
    QVERIFY2(Sentence().contains(Utf8("29,170.00원")), qPrintable(Sentence()));
    QVERIFY2(Sentence().contains(Utf8("3,530.00원")), qPrintable(Sentence()));  // saved on 라이트
  }

  void chartDrawsEveryPlanAndSaysWhereTheCheapestChanges() {
    OpenComparison();
    auto* view = Comparison()->findChild<QChartView*>();
    QStringList names;
    for (QAbstractSeries* series : view->chart()->series()) {
      if (!series->name().isEmpty()) names << series->name();
    }
    QCOMPARE(names, Utf8List({"Data 슬림형", "Data 라이트", "Data 레귤러", "Data 라이트 플러스",
                              "Data 레귤러 플러스", "Data 프리미엄"}));
    QStringList titles;
    for (QAbstractAxis* axis : view->chart()->axes()) titles << axis->titleText();
    QCOMPARE(titles, Utf8List({"데이터 사용량 (패킷)", "총 사용료 (원)"}));
    QVERIFY(!view->accessibleName().isEmpty());
    const QString description = view->accessibleDescription();
    QVERIFY2(description.contains(Utf8("Data 레귤러 플러스")), qPrintable(description));
    QVERIFY2(description.contains(Utf8("패킷")), qPrintable(description));
  }

  void followsTheMainWindowLive() {
    OpenComparison();
    Retype(Field("Edit4"), "0");
    QCOMPARE(Row(0).at(3), Utf8("0원"));
    QCOMPARE(Row(0).at(4), Utf8("19,200.00원"));
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    Retype(Field("Edit4"), "1");
    QCOMPARE(Row(0).at(3), Utf8("3,072.00원"));  // 2,048 packets at 1.5원
    QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
    Retype(Field("Edit4"), "20000");
    QCOMPARE(Row(4).at(5), Utf8("최저"));
  }

  // Each line runs through the plan's totals along the amount axis (each
  // line's own dash: comparison_chart_test).
  void chartLinesFollowEachPlan() {
    OpenComparison();
    // 42,000원 and 180 call units at 18원; 0.45원 a packet past 80,000,
    // inside the axis once the amount typed is 60,000.
    Retype(Field("Edit4"), "60000");
    const QList<QPointF> premium = Line(Utf8("Data 프리미엄"))->points();
    QCOMPARE(premium.size(), 3);
    QCOMPARE(premium[0], QPointF(0, 45240));
    QCOMPARE(premium[1], QPointF(80000, 45240));
    QCOMPARE(premium[2].x(), Axis(Qt::Horizontal)->max());
    QCOMPARE(premium[2].y(), 45240 + 0.45 * (premium[2].x() - 80000));
  }

  // A dashed upright line at the amount typed, in the unit chosen, as high
  // as the total axis; it moves as the amount or the unit changes.
  void usageMarkerStandsAtTheTypedAmount() {
    OpenComparison();
    const qreal top = Axis(Qt::Vertical)->max();
    QCOMPARE(Line({})->points(), QList<QPointF>({{20000, 0}, {20000, top}}));
    QVERIFY(top >= 54240);
    Retype(Field("Edit4"), "35000");
    QCOMPARE(Line({})->at(0).x(), 35000);
    QTest::mouseClick(Radio("RadioButton2"), Qt::LeftButton);
    QCOMPARE(Line({})->points().constFirst(), QPointF(35000, 0));
    QCOMPARE(Axis(Qt::Horizontal)->titleText(), Utf8("데이터 사용량 (KB)"));
  }

  // Choosing another plan in the main window retells the saving against it.
  void followsThePlanChosenInTheMainWindow() {
    OpenComparison();
    ChoosePlanByKeys(0);
    QVERIFY2(Sentence().contains(Utf8("Data 슬림형")), qPrintable(Sentence()));
    QVERIFY2(Sentence().contains(Utf8("20,030.00원")), qPrintable(Sentence()));
  }

  void currentRowFollowsTheChosenPlan_data() {
    QTest::addColumn<int>("listRow");
    QTest::addRow("the first plan") << 0;
    QTest::addRow("the last plan") << 6;
  }

  // The highlighted row moves with 선택 when the main window chooses another plan.
  void currentRowFollowsTheChosenPlan() {
    QFETCH(int, listRow);
    OpenComparison();
    ChoosePlanByKeys(listRow);
    const int row = Table()->currentIndex().row();
    QVERIFY(row >= 0);
    QVERIFY2(Row(row).at(5).contains(Utf8("선택")), qPrintable(Row(row).join(u'|')));
    QCOMPARE(Table()->selectionModel()->selectedRows(),
             QModelIndexList{Table()->model()->index(row, 0)});
  }

  void entriesThatAreNotNumbersShowInline_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::addRow("talk time") << "Edit2" << Utf8(expected::kBadTalkTime.text);
    QTest::addRow("data amount") << "Edit4" << Utf8(expected::kBadDataAmount.text);
  }

  // Typing never brings up a box (the test fails on one); the figures clear.
  void entriesThatAreNotNumbersShowInline() {
    QFETCH(QString, field);
    QFETCH(QString, message);
    OpenComparison();
    const QString kept = Field(qPrintable(field))->text();
    Retype(Field(qPrintable(field)), "x");
    QCOMPARE(Sentence(), message);
    QCOMPARE(Row(1), QStringList({Row(1).at(0), "", "", "", "", ""}));
    QVERIFY(Chart()->series().isEmpty());
    Retype(Field(qPrintable(field)), kept);
    QCOMPARE(Row(4).at(5), Utf8("최저"));
  }

  void overflowingAmountShowsADash() {
    OpenComparison();
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    Retype(Field("Edit4"), "1e308");
    QCOMPARE(Row(0).mid(1, 4), Utf8List({"7,500.00원", "11,700.00원", "—", "—"}));
  }

  void choosingARowMakesItThePlan_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("listRow");
    QTest::addColumn<QString>("basic");
    QTest::addRow("double-click") << 0 << false << 0 << Utf8("7,500원");
    QTest::addRow("Enter") << 5 << true << 6 << Utf8("42,000원");
  }

  void choosingARowMakesItThePlan() {
    OpenComparison();
    QFETCH(int, row);
    QFETCH(bool, byEnter);
    QFETCH(int, listRow);
    QFETCH(QString, basic);
    Comparison()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    QWidget* cells = Table()->viewport();
    const QPoint at = CellCentre(row, 0);
    if (byEnter) {
      QTest::mouseClick(cells, Qt::LeftButton, {}, at);
      QTest::keyClick(Table(), Qt::Key_Return);
    } else {  // a double click arrives as a click, then a second press
      QTest::mouseClick(cells, Qt::LeftButton, {}, at);
      QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
    }
    QCOMPARE(PlanList()->currentIndex(), listRow);
    QCOMPARE(LabelText("basiclabel"), basic);
  }

  void ctrlCCopiesTheTableForASpreadsheet() {
    OpenComparison();
    Comparison()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    // A line of what the figures are for, the header, then a line per plan.
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[1],
             Utf8("요금제\t기본료(원)\t음성 통화료(원)\t데이터 사용(원)\t총 사용료(원)\t비고"));
    QCOMPARE(lines[6].split(u'\t').at(0), Row(4).at(0));
  }

  void escapeHidesItAndItComesBackWhereLeft() {
    OpenComparison();
    Comparison()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    const QRect moved(30, 40, 700, 560);
    Comparison()->setGeometry(moved);
    QTest::keyClick(Comparison(), Qt::Key_Escape);
    QVERIFY(!Comparison()->isVisible());
    QTest::mouseClick(CompareButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
    QCOMPARE(Comparison()->geometry(), moved);
    QVERIFY(Comparison()->close());  // the close box hides it too
    QVERIFY(!Comparison()->isVisible());
    QVERIFY(Form1->isVisible());
  }
};

UI_TEST_MAIN(ComparisonWindowTest)
#include "comparison_window_test.moc"
