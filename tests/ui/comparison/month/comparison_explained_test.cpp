// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window explains itself, driven with keys and clicks: the
// plan chosen in the main window is marked and current on opening, the
// working of the current row follows the mouse and the arrow keys and
// reaches a screen reader, VAT goes into every money figure when asked, and
// the table goes to the clipboard for a spreadsheet.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLineSeries>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "comparison/comparison_test.h"
#include "ui/comparison/month/Unit3.h"

using ui::Form1;

namespace {

template <typename T>
T* Part(const char* name) {
  return Comparison()->findChild<T*>(QString::fromLatin1(name));
}
QTableView* Table() { return ComparisonTable(); }
QCheckBox* VatBox() { return Part<QCheckBox>("VatBox"); }
QPlainTextEdit* Working() { return Part<QPlainTextEdit>("Working"); }
QString Sentence() { return ComparisonSentence(); }

QStringList Row(int row) { return ComparisonRow(row); }

QStringList Notes() {
  QStringList notes;
  for (int row = 0; row < 6; ++row) notes << Row(row).at(5);
  return notes;
}

// The totals a plan's line passes through on the chart.
QList<qreal> LineTotals(const QString& name) {
  auto* chart = Comparison()->findChild<QChartView*>()->chart();
  QList<qreal> totals;
  for (QAbstractSeries* series : chart->series()) {
    if (series->name() != name) continue;
    for (const QPointF& point : qobject_cast<QLineSeries*>(series)->points()) totals << point.y();
  }
  return totals;
}

// 요금제 비교 by a click; the comparison becomes the active window.
void OpenComparison() {
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
  Comparison()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Comparison()));
}

void ClickRow(int row) {
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, CellCentre(row, 1));
}

}  // namespace

class ComparisonExplainedTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  // Each function starts from the worked example, Data 라이트 chosen, the
  // comparison hidden and without VAT.
  void init() {
    ComparisonTest::init();
    TypeTheWorkedExample();
  }

  void theChosenPlanIsMarkedAndCurrentOnOpening_data() {
    QTest::addColumn<int>("listRow");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<int>("current");
    QTest::addRow("a dearer plan") << 1 << Utf8List({"", "선택", "", "", "최저", ""}) << 1;
    QTest::addRow("the cheapest") << 5 << Utf8List({"", "", "", "", "최저, 선택", ""}) << 4;
    QTest::addRow("after the separator") << 6 << Utf8List({"", "", "", "", "최저", "선택"}) << 5;
    QTest::addRow("no plan") << -1 << Utf8List({"", "", "", "", "최저", ""}) << 4;
    QTest::addRow("the separator") << 3 << Utf8List({"", "", "", "", "최저", ""}) << 4;
  }

  void theChosenPlanIsMarkedAndCurrentOnOpening() {
    QFETCH(int, listRow);
    QFETCH(QStringList, notes);
    QFETCH(int, current);
    ResetMainWindow();
    if (listRow >= 0) ChoosePlanByKeys(listRow);
    if (listRow == 3) QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kWrongPlan)});
    TypeTheWorkedEntries();
    OpenComparison();
    QCOMPARE(Notes(), notes);
    QCOMPARE(Table()->currentIndex().row(), current);
  }

  // Data 라이트 is current on opening; a click on 슬림형, then the arrow keys
  // down to 레귤러, each bring their own working; typing in the main window
  // redoes it.
  void theWorkingFollowsTheCurrentRow() {
    OpenComparison();
    QVERIFY(Working()->toPlainText().startsWith(Utf8("기본료: 15,000.00원\n")));
    QVERIFY(Working()->toPlainText().contains(
        Utf8("(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원")));
    ClickRow(0);
    QVERIFY(
        Working()->toPlainText().contains(Utf8("(20,000 − 무료 0) 패킷 × 1.50원 = 30,000.00원")));
    QTest::keyClick(Table(), Qt::Key_Down);
    QTest::keyClick(Table(), Qt::Key_Down);
    QCOMPARE(Table()->currentIndex().row(), 2);
    QVERIFY(Working()->toPlainText().contains(Utf8("20,000 패킷 ≤ 무료 30,000 패킷 → 0원")));
    Retype(Field("Edit4"), "40000");
    QVERIFY(Working()->toPlainText().contains(
        Utf8("(40,000 − 무료 30,000) 패킷 × 0.75원 = 7,500.00원")));
  }

  // A screen reader finds the pane by its name and reads the whole working.
  void theWorkingReachesAScreenReader() {
    OpenComparison();
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(Working());
    QVERIFY(pane != nullptr);
    QCOMPARE(pane->text(QAccessible::Name), Utf8("계산 근거"));
    const QString working = Working()->toPlainText();
    QVERIFY(working.endsWith(Utf8("15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원")));
    QCOMPARE(pane->text(QAccessible::Value), working);
    QVERIFY(pane->textInterface() != nullptr);
    QCOMPARE(pane->textInterface()->text(0, pane->textInterface()->characterCount()), working);
  }

  // Off, the window says once that VAT is not in its figures; on, each money
  // figure is its own amount × 1.1 in the table, the sentence, the chart and
  // the working. The main window keeps its own figures.
  void vatGoesIntoEveryMoneyFigureWhenAsked() {
    OpenComparison();
    QVERIFY(!VatBox()->isChecked());
    QCOMPARE(VatBox()->text(), Utf8("부가세 10% 포함(&V)"));
    QCOMPARE(Part<QLabel>("VatNote")->text(), Utf8("부가세 별도"));
    QVERIFY(Part<QLabel>("VatNote")->isVisible());
    QCOMPARE(Row(1).mid(1, 4),
             Utf8List({"15,000.00원", "11,700.00원", "6,000.00원", "32,700.00원"}));
    QCOMPARE(LineTotals(Utf8("Data 라이트")), (QList<qreal>{26700, 26700, 68700}));

    QTest::mouseClick(VatBox(), Qt::LeftButton);
    QCOMPARE(Comparison()->Model().Comparison().vat, engine::Vat::Included);
    QVERIFY(!Part<QLabel>("VatNote")->isVisible());
    QCOMPARE(Row(1).mid(1, 4),
             Utf8List({"16,500.00원", "12,870.00원", "6,600.00원", "35,970.00원"}));
    QCOMPARE(Row(4).at(5), Utf8("최저"));
    QVERIFY2(Sentence().contains(Utf8("(32,087.00원)")), qPrintable(Sentence()));
    QVERIFY2(Sentence().contains(Utf8("3,883.00원 아낍니다")), qPrintable(Sentence()));
    const QList<qreal> taxed = LineTotals(Utf8("Data 라이트"));
    QCOMPARE(taxed.size(), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(taxed[i], (QList<qreal>{29370, 29370, 75570})[i]);
    QVERIFY(Working()->toPlainText().startsWith(Utf8("기본료: 16,500.00원\n")));
    QVERIFY(Working()->toPlainText().contains(Utf8("180 도수 × 65원 = 11,700.00원")));
    QVERIFY(
        Working()->toPlainText().endsWith(Utf8("32,700.00원 + 부가세 3,270.00원 = 35,970.00원")));

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    ClickCalculate();
    QCOMPARE(LabelText("dtotallabel"), Utf8("32,700.00원"));

    // The choice lasts while the window is away; Space turns it off again.
    Comparison()->hide();
    OpenComparison();
    QVERIFY(VatBox()->isChecked());
    VatBox()->setFocus();
    QTest::keyClick(VatBox(), Qt::Key_Space);
    QCOMPARE(Row(1).at(4), Utf8("32,700.00원"));
  }

  void theCopyIsForASpreadsheet_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<bool>("withVat");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("liteRow");
    QTest::addColumn<QString>("liteHtml");
    QTest::addRow("표 복사 without VAT")
        << false << false << Utf8("사용량: 통화 0시간 30분 0초, 데이터 20,000 패킷 (부가세 별도)")
        << Utf8("[데이터 중심] Data 라이트\t15000.00\t11700.00\t6000.00\t32700.00\t선택")
        << Utf8("x:num=\"15000.00\" style='mso-number-format:\"0\\.00\"'>15000.00</td>");
    QTest::addRow("Ctrl+C with VAT")
        << true << true << Utf8("사용량: 통화 0시간 30분 0초, 데이터 20,000 패킷 (부가세 10% 포함)")
        << Utf8("[데이터 중심] Data 라이트\t16500.00\t12870.00\t6600.00\t35970.00\t선택")
        << Utf8("x:num=\"35970.00\" style='mso-number-format:\"0\\.00\"'>35970.00</td>");
  }

  // Plain numbers under headers with units, in HTML too with the value a
  // spreadsheet reads, and a confirmation in the window that a screen reader reads.
  void theCopyIsForASpreadsheet() {
    QFETCH(bool, byKeys);
    QFETCH(bool, withVat);
    QFETCH(QString, heading);
    QFETCH(QString, liteRow);
    QFETCH(QString, liteHtml);
    OpenComparison();
    if (withVat) QTest::mouseClick(VatBox(), Qt::LeftButton);
    QApplication::clipboard()->clear();
    QLabel* status = Part<QLabel>("CopyStatus");
    QVERIFY(status->text().isEmpty());
    if (byKeys) {
      QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    } else {
      QTest::mouseClick(Part<QPushButton>("CopyButton"), Qt::LeftButton);
    }

    const QMimeData* copied = QApplication::clipboard()->mimeData();
    const QStringList lines = copied->text().split(u'\n');
    QCOMPARE(lines.size(), 9);  // heading, header, six plans, and the last line's end
    QCOMPARE(lines[0], heading);
    QCOMPARE(lines[1],
             Utf8("요금제\t기본료(원)\t음성 통화료(원)\t데이터 사용(원)\t총 사용료(원)\t비고"));
    QCOMPARE(lines[3], liteRow);
    QVERIFY2(copied->html().contains(liteHtml), qPrintable(copied->html()));

    QCOMPARE(Part<QPushButton>("CopyButton")->text(), Utf8("표 복사(&C)"));
    QCOMPARE(status->text(), Utf8("표를 복사했습니다."));
    // What a screen reader reads of it. (Offscreen, Qt has no accessibility
    // bridge to pass the change on, so the event itself cannot be seen here.)
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name),
             Utf8("표를 복사했습니다."));
  }
};

UI_TEST_MAIN(ComparisonExplainedTest)
#include "comparison_explained_test.moc"
