// SPDX-License-Identifier: GPL-3.0-or-later
// Today's plans from a plan file in the comparison and the year, opened
// through Qt's file dialog: the file's plans after the six in both windows,
// the line that dates it, the saving against the plan it marks mine, a
// refused file leaving everything as it was, a file plan chosen by Enter in
// the module only, an optional discount switched off, closing, and a file of
// thirty plans that still reads.
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolTip>

#include "comparison/chart/chart_probe.h"
#include "comparison/comparison_test.h"
#include "comparison/paper/poppler.h"
#include "comparison/year/year_driver.h"
#include "ui/comparison/chart/plan_legend.h"
#include "ui_test_main.h"

namespace {

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

template <typename Control>
Control* ComparisonControl(const char* name) {
  return Comparison()->findChild<Control*>(QString::fromLatin1(name));
}

QLabel* PlanFileLine() { return ComparisonControl<QLabel>("PlanFileLine"); }

void Write(const QString& path, const QString& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
}

// 요금제 파일 열기… and the dialog answered with `path`.
void OpenPlanFile(const QString& path) {
  const FileDialogAnswer answer(path);
  Click(ComparisonControl<QPushButton>("OpenPlansButton"));
  QCOMPARE(answer.Title(), Utf8("요금제 파일 열기"));
}

QList<QStringList> TableRows() { return Rows(ComparisonTable()); }

// The example file's four plans at 40 minutes and 3 MB (6,144 packets), by
// hand (no data charge reads 0원, as for the six): 33,000 less 25 % is 24,750, unlimited talk and 7
// GB slowed cost nothing; 22,000 less 5,500, 1,024 MB included; 9,900 with 100 minutes and 1 GB
// included; 55,000 less 25 % is 41,250. None reaches its quota.
QList<QStringList> ExampleRows() {
  return {
      Utf8List({"[예시] 예시 LTE 7GB+", "24,750.00원", "0.00원", "0원", "24,750.00원", ""}),
      Utf8List({"[예시] 예시 통화 무제한 1GB", "16,500.00원", "0.00원", "0원", "16,500.00원", ""}),
      Utf8List({"[예시] 예시 알뜰 100분", "9,900.00원", "0.00원", "0원", "9,900.00원", "최저"}),
      Utf8List({"[예시] 예시 선택약정 24개월", "41,250.00원", "0.00원", "0원", "41,250.00원", ""})};
}

// A plan file of `count` plans, each with 100 minutes and a 1 GB quota
// charged past it; plan N costs 10,000 + 100 N.
QString PlansFile(int count, const QString& asOf = QStringLiteral("2026-12-01")) {
  QString text = QStringLiteral("format = 1\ntitle = \"서른 요금제\"\nas_of = %1\n").arg(asOf);
  for (int plan = 1; plan <= count; ++plan) {
    text += QStringLiteral(
                "\n[[plan]]\nname = \"요금제 %1\"\nmonthly_fee = %2\n"
                "voice = { included_minutes = 100, price_per_second = 1.98 }\n"
                "data = { included_gb = 1, price_per_packet = 0.011, charge_cap = 19800 }\n")
                .arg(plan)
                .arg(10000 + 100 * plan);
  }
  return text;
}

QString ErrorBox(const QString& text) { return Describe(QMessageBox::Warning, Utf8("오류"), text); }

QCheckBox* DiscountSwitch(const QString& caption) {
  for (QCheckBox* box : Comparison()->findChildren<QCheckBox*>(QStringLiteral("DiscountSwitch"))) {
    if (box->text() == caption) return box;
  }
  return nullptr;
}

// The comparison in front again, as a person comes back to it from the year.
void BackToTheComparison() {
  Comparison()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Comparison()));
}

const QString kExample = QStringLiteral(PLAN_EXAMPLE);

}  // namespace

class PlanFileWindowTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ComparisonTest::initTestCase();
    QVERIFY(folder_.isValid());
  }

  // Each function starts from Data 라이트, 40 minutes and 3 MB, with the
  // comparison as it first opens: no plan file.
  void init() {
    ComparisonTest::init();
    ChoosePlanByKeys(1);
    Retype(Field("Edit2"), "40");
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    Retype(Field("Edit4"), "3");
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
    BackToTheComparison();
    if (Year() != nullptr) Year()->hide();
  }

  // The example's plans after the six, in the file's order; the line under
  // the table dates them; the saving is against the plan marked mine.
  void theExampleJoinsAfterTheSix() {
    QList<QStringList> six = TableRows();
    QCOMPARE(six.size(), 6);
    OpenPlanFile(kExample);
    // 예시 알뜰 100분 is cheaper than Data 라이트 플러스 (24,772.80원).
    QCOMPARE(six[3].last(), Utf8("최저"));
    six[3].last().clear();
    QCOMPARE(TableRows(), six + ExampleRows());
    QVERIFY(PlanFileLine()->isVisible());
    QCOMPARE(PlanFileLine()->text(),
             Utf8("요금제 파일 예시 · 2026년 12월 1일 기준 · 출처: 예시로 지어낸 요금"));
    QVERIFY2(ComparisonSentence().contains(
                 Utf8("내 요금제 예시 LTE 7GB+보다 한 달에 14,850.00원 아낍니다.")),
             qPrintable(ComparisonSentence()));
    QVERIFY(ComparisonControl<QPushButton>("ClosePlansButton")->isVisible());
    // Tab goes on from the file's buttons to its discounts, then to the VAT box.
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    ComparisonControl<QPushButton>("OpenPlansButton")->setFocus();
    QStringList visited;
    for (int step = 0; step < 5; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      auto* box = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
      visited << (box ? box->text() : QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited,
             Utf8List({"요금제 파일 닫기(&K)", "요금제 편집(&E)…", "예시 LTE 7GB+: 선택약정",
                       "예시 통화 무제한 1GB: 가족 결합", "부가세 10% 포함(&V)"}));
  }

  // Rates taken more than twelve months before today may have changed.
  void anOldFileIsMarked_data() {
    QTest::addColumn<int>("monthsAgo");
    QTest::addColumn<bool>("marked");
    QTest::newRow("eleven months") << 11 << false;
    QTest::newRow("thirteen months") << 13 << true;
  }

  void anOldFileIsMarked() {
    QFETCH(int, monthsAgo);
    QFETCH(bool, marked);
    const QDate asOf = QDate::currentDate().addMonths(-monthsAgo);
    const QString path = folder_.filePath(QStringLiteral("old.toml"));
    Write(path, PlansFile(1, asOf.toString(Qt::ISODate)));
    OpenPlanFile(path);
    const QString dated = Utf8("서른 요금제 · %1년 %2월 %3일 기준")
                              .arg(asOf.year())
                              .arg(asOf.month())
                              .arg(asOf.day());
    QCOMPARE(PlanFileLine()->text(),
             marked ? dated + Utf8(" · 요금이 바뀌었을 수 있습니다") : dated);
  }

  // The line of a file plan tells its total where the pointer is: flat at
  // 9,900원 up to its 1 GB quota. The six run to millions there: a person
  // first drags a rectangle over the bottom of the plot to zoom in.
  void hoveringAFilePlanLineTellsItsTotal() {
    OpenPlanFile(kExample);
    Comparison()->resize(760, 900);
    QApplication::processEvents();
    QApplication::processEvents();
    QLineSeries* thrifty = ComparisonChartLine(Utf8("예시 알뜰 100분"));
    QVERIFY(thrifty != nullptr);
    QWindow* window = Comparison()->windowHandle();
    QWidget* viewport = ComparisonChartView()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {},
                      OnViewport(ComparisonChartView(), thrifty, {50, 60000}));
    const QPoint corner = OnViewport(ComparisonChartView(), thrifty, {2000, 100});
    QTest::mouseMove(viewport, corner);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, corner);
    QApplication::processEvents();
    const QPoint at = OnViewport(ComparisonChartView(), thrifty, {600, 9900});
    QTest::mouseMove(window, viewport->mapTo(Comparison(), QPoint(1, 1)));
    QTest::mouseMove(window, viewport->mapTo(Comparison(), at));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith(Utf8("예시 알뜰 100분\n")), qPrintable(QToolTip::text()));
    QVERIFY2(QToolTip::text().contains(Utf8(" MB: 9,900.00원")), qPrintable(QToolTip::text()));
  }

  // Every month is 40 minutes and 3 MB: twelve times each month's total,
  // and the saving against the plan marked mine.
  void theYearComparesTheSamePlans() {
    OpenPlanFile(kExample);
    QTest::mouseClick(ComparisonControl<QPushButton>("YearButton"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Year()));
    Year()->StartFrom(Comparison()->Model().Input());
    const QList<QStringList> rows = Rows(Plans());
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.at(6),
             Utf8List({"[예시] 예시 LTE 7GB+", "297,000.00원", "24,750.00원", "0개월", ""}));
    QCOMPARE(rows.at(8),
             Utf8List({"[예시] 예시 알뜰 100분", "118,800.00원", "9,900.00원", "12개월", "최저"}));
    QVERIFY2(YearSentence()->text().contains(
                 Utf8("내 요금제 예시 LTE 7GB+보다 12개월 동안 178,200.00원 아낍니다.")),
             qPrintable(YearSentence()->text()));
    // The chart tells each month's figures under every plan, the file's too.
    const QString months = Year()->findChild<QChartView*>()->accessibleDescription();
    QVERIFY2(months.contains(Utf8("예시 알뜰 100분")), qPrintable(months));
  }

  // Refused whole: the plans of the file open before stay, and nothing of
  // the refused one; the box names the line and the column.
  void aRefusedFileLeavesThePlansAsTheyWere_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    const QString head = QStringLiteral("format = 1\ntitle = \"t\"\nas_of = 2026-12-01\n");
    QTest::newRow("a negative fee in the second plan")
        << head + Utf8(
                      "[[plan]]\nname = \"가\"\nmonthly_fee = 1000\n"
                      "[[plan]]\nname = \"나\"\nmonthly_fee = -5\n")
        << Utf8("9행 15열: plan.monthly_fee의 값은 0 이상이어야 합니다.");
    QTest::newRow("a key of no plan file")
        << head + Utf8("[[plan]]\nname = \"가\"\nmonthly_fee = 1000\nprice = 3\n")
        << Utf8("7행 1열: 알 수 없는 키입니다: plan.price");
    // Refused by its size before it is read, whatever it holds.
    QTest::newRow("a file over 1 MB") << head + u'#' + QString(1024 * 1024, u'x') + u'\n'
                                      << Utf8("파일이 너무 큽니다. 1 MB까지 열 수 있습니다.");
  }

  void aRefusedFileLeavesThePlansAsTheyWere() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    OpenPlanFile(kExample);
    const QList<QStringList> before = TableRows();
    const QString line = PlanFileLine()->text();
    const QString path = folder_.filePath(QStringLiteral("refused.toml"));
    Write(path, text);
    OpenPlanFile(path);
    QCOMPARE(Boxes().Take(), QStringList{ErrorBox(Utf8("요금제 파일을 열지 못했습니다.\n") + path +
                                                  u'\n' + problem)});
    QCOMPARE(TableRows(), before);
    QCOMPARE(PlanFileLine()->text(), line);
  }

  // Enter on a file plan makes it 선택 in the comparison and the year; the
  // main window keeps its plan and figures. A plan chosen there since, or
  // Enter on one of the six, is 선택 in its place.
  void aFilePlanChosenByEnterIsChosenInTheModuleOnly() {
    OpenPlanFile(kExample);
    QTest::mouseClick(ComparisonControl<QPushButton>("YearButton"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Year()));
    BackToTheComparison();
    const QStringList summary = SummaryTexts();
    const QStringList detail = DetailTexts();
    ComparisonTable()->setFocus();
    ComparisonTable()->setCurrentIndex(CellAt(7, 0));
    QTest::keyClick(ComparisonTable(), Qt::Key_Return);
    QCOMPARE(ComparisonRow(7).last(), Utf8("선택"));
    QCOMPARE(ComparisonRow(1).last(), QString());
    QCOMPARE(Rows(Plans()).at(7).last(), Utf8("선택"));
    QCOMPARE(PlanList()->currentIndex(), 1);
    QCOMPARE(SummaryTexts(), summary);
    QCOMPARE(DetailTexts(), detail);
    // A plan chosen in the main window since is 선택 in place of the file's.
    ChoosePlanByKeys(2);
    QCOMPARE(ComparisonRow(2).last(), Utf8("선택"));
    QCOMPARE(ComparisonRow(7).last(), QString());
    BackToTheComparison();
    ComparisonTable()->setFocus();
    ComparisonTable()->setCurrentIndex(CellAt(7, 0));
    QTest::keyClick(ComparisonTable(), Qt::Key_Return);
    QCOMPARE(ComparisonRow(7).last(), Utf8("선택"));
    ComparisonTable()->setCurrentIndex(CellAt(0, 0));
    QTest::keyClick(ComparisonTable(), Qt::Key_Return);
    QCOMPARE(ComparisonRow(0).last(), Utf8("선택"));
    QCOMPARE(ComparisonRow(7).last(), QString());
    QCOMPARE(PlanList()->currentIndex(), 0);
  }

  // Switched off, 선택약정 no longer comes off 33,000원, here and in the year.
  void anOptionalDiscountSwitchedOffChangesTheFigures() {
    OpenPlanFile(kExample);
    QTest::mouseClick(ComparisonControl<QPushButton>("YearButton"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Year()));
    Year()->StartFrom(Comparison()->Model().Input());
    BackToTheComparison();
    ComparisonTable()->setCurrentIndex(CellAt(6, 0));
    const auto working = [] { return ComparisonControl<QPlainTextEdit>("Working")->toPlainText(); };
    QVERIFY2(working().contains(Utf8("선택약정 25%: − 8,250.00원")), qPrintable(working()));
    QCheckBox* discount = DiscountSwitch(Utf8("예시 LTE 7GB+: 선택약정"));
    QVERIFY(discount != nullptr);
    QVERIFY(discount->isChecked());
    // The discount of 예시 선택약정 24개월 is not optional: it has no box.
    QVERIFY(DiscountSwitch(Utf8("예시 선택약정 24개월: 선택약정 24개월")) == nullptr);
    discount->setFocus();
    QTest::keyClick(discount, Qt::Key_Space);
    QVERIFY2(working().contains(Utf8("선택약정: 끔 (할인하지 않음)")), qPrintable(working()));
    QCOMPARE(ComparisonRow(6).at(4), Utf8("33,000.00원"));
    QCOMPARE(ComparisonRow(7).at(4), Utf8("16,500.00원"));
    QCOMPARE(Rows(Plans()).at(6).at(1), Utf8("396,000.00원"));
    QVERIFY2(ComparisonSentence().contains(Utf8("한 달에 23,100.00원 아낍니다.")),
             qPrintable(ComparisonSentence()));
    QTest::keyClick(discount, Qt::Key_Space);
    QCOMPARE(ComparisonRow(6).at(4), Utf8("24,750.00원"));
  }

  // The copy for a spreadsheet and the page hold the file's plans too.
  void theCopyAndThePageTakeThePlans() {
    OpenPlanFile(kExample);
    Click(ComparisonControl<QPushButton>("CopyButton"));
    // What the figures are for, the header, then the six and the file's four.
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 12);
    QVERIFY2(lines.at(10).startsWith(Utf8("[예시] 예시 알뜰 100분\t9900")),
             qPrintable(lines.at(10)));
    const QString pdf = folder_.filePath(QStringLiteral("estimate.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString page = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(page.contains(Utf8("[예시] 예시 선택약정 24개월")));
    QVERIFY(page.contains(Utf8("내 요금제 예시 LTE 7GB+보다")));
  }

  // 요금제 파일 닫기 takes the file's plans away from both windows.
  void closingTakesThePlansAway() {
    const QList<QStringList> six = TableRows();
    OpenPlanFile(kExample);
    QTest::mouseClick(ComparisonControl<QPushButton>("YearButton"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Year()));
    BackToTheComparison();
    auto* close = ComparisonControl<QPushButton>("ClosePlansButton");
    Click(close);
    QCOMPARE(TableRows(), six);
    QCOMPARE(Rows(Plans()).size(), 6);
    QVERIFY(!PlanFileLine()->isVisible());
    QVERIFY(!close->isVisible());
    QVERIFY(DiscountSwitch(Utf8("예시 LTE 7GB+: 선택약정")) == nullptr);
  }

  // Thirty plans, opened over the example: the table scrolls in place of
  // pushing the chart away, each line has a look of its own, the legend
  // names all 36 and hides a line, the page holds them on one sheet, and the
  // year has them all.
  void thirtyPlansStayReadable() {
    OpenPlanFile(kExample);
    const QString path = folder_.filePath(QStringLiteral("thirty.toml"));
    Write(path, PlansFile(30));
    OpenPlanFile(path);
    // In place of the example's plans, not after them.
    QCOMPARE(ComparisonTable()->model()->rowCount(), 36);
    QCOMPARE(ComparisonRow(6).first(), Utf8("요금제 1"));
    QVERIFY(DiscountSwitch(Utf8("예시 LTE 7GB+: 선택약정")) == nullptr);
    QCOMPARE(ComparisonRow(35).first(), Utf8("요금제 30"));
    QCOMPARE(ComparisonRow(35).at(4), Utf8("13,000.00원"));
    QVERIFY(ComparisonTable()->verticalScrollBar()->maximum() > 0);
    QVERIFY(ComparisonTable()->height() < ComparisonTable()->verticalHeader()->length());
    // No two of the 36 lines are drawn alike.
    QSet<QString> looks;
    for (QAbstractSeries* series : ComparisonChartView()->chart()->series()) {
      if (series->name().isEmpty()) continue;  // the amount typed, the crossings
      const QPen pen = qobject_cast<QLineSeries*>(series)->pen();
      QString look = pen.color().name();
      for (qreal dash : pen.dashPattern()) look += u' ' + QString::number(dash);
      looks << look;
    }
    QCOMPARE(looks.size(), 36);
    const QList<QCheckBox*> legend = LegendEntries();
    QCOMPARE(legend.size(), 36);
    QCOMPARE(legend.last()->text(), Utf8("요금제 30"));
    Click(legend.last());
    QVERIFY(!ComparisonChartLine(Utf8("요금제 30"))->isVisible());
    QVERIFY(ComparisonChartLine(Utf8("요금제 29"))->isVisible());
    // The page stays one sheet, the last plan and the VAT statement on it.
    const QString pdf = folder_.filePath(QStringLiteral("thirty.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    QVERIFY(Poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages: +1\n")));
    const QString page = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(page.contains(Utf8("요금제 30")));
    QVERIFY(page.contains(Utf8("부가세 별도")));
    QTest::mouseClick(ComparisonControl<QPushButton>("YearButton"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Year()));
    QCOMPARE(Rows(Plans()).size(), 36);
    QVERIFY(Plans()->verticalScrollBar()->maximum() > 0);
  }

 private:
  QTemporaryDir folder_;
};

UI_TEST_MAIN(PlanFileWindowTest)
#include "plan_file_window_test.moc"
