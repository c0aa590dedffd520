// SPDX-License-Identifier: GPL-3.0-or-later
// The year's window opened from the comparison and driven with keys: the
// two examples typed in, the same year pasted from a spreadsheet, cells that
// do not read marked with their reason, Tab through the cells and out, the
// VAT choice shared with the comparison, the chart of each month, the copy
// for a spreadsheet, and the first opening agreeing with the comparison.
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QMimeData>
#include <QScatterSeries>
#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>

#include "alt_letters.h"
#include "comparison/comparison_test.h"
#include "comparison/year/year_driver.h"

using ui::Form1;

namespace {

QStringList Cheapest(std::initializer_list<std::string_view> names) { return Utf8List(names); }

// Example 1's cheapest plan month by month.
QStringList FirstExampleCheapest() {
  const char* light = "Data 라이트 플러스";
  const char* regular = "Data 레귤러 플러스";
  return Cheapest({light, regular, light, light, regular, light, regular, regular, light, regular,
                   light, regular});
}

QChart* YearChartOf() { return Year()->findChild<QChartView*>()->chart(); }

std::vector<QLineSeries*> PlanLines() {
  std::vector<QLineSeries*> lines;
  for (QAbstractSeries* series : YearChartOf()->series()) {
    if (auto* line = qobject_cast<QLineSeries*>(series)) lines.push_back(line);
  }
  return lines;
}

QScatterSeries* CheapestPoints() {
  for (QAbstractSeries* series : YearChartOf()->series()) {
    if (auto* points = qobject_cast<QScatterSeries*>(series)) return points;
  }
  return nullptr;
}

constexpr int kWindowGap = 8;  // the kit's between windows, and a frame's sides

QString Describe(const QRect& rect) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

}  // namespace

class YearWindowTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  // The year's window is made the first time here, from the worked example
  // (Data 라이트, 30 minutes, 20,000 packets), and what it first shows is kept
  // for firstOpeningAgreesWithTheComparison.
  void initTestCase() {
    ComparisonTest::initTestCase();
    ResetMainWindow();
    TypeTheWorkedExample();
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
    QVERIFY(Year() == nullptr);
    QTest::mouseClick(Comparison()->findChild<QPushButton*>("YearButton"), Qt::LeftButton);
    QVERIFY(Year() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Year()));
    firstMonths_ = {MonthColumn(YearModel::Talk), MonthColumn(YearModel::Data)};
    firstPlans_ = Rows(Plans());
    firstSentence_ = YearSentence()->text();
    firstComparison_ = ComparisonRow(4);
    firstPlace_ = Year()->frameGeometry();
    firstOthers_ = {Form1->frameGeometry(), Comparison()->frameGeometry()};
  }

  // Each function starts from the main window as start-up leaves it, and the
  // year as it first opens for that: every month 0 minutes and 0 packets.
  void init() {
    ComparisonTest::init();
    OpenYearAfresh();
  }

  // Every month as the main window holds it; the year's answer is the
  // comparison's, twelve times over.
  void firstOpeningAgreesWithTheComparison() {
    QCOMPARE(firstMonths_.at(0), QStringList(12, QStringLiteral("30")));
    QCOMPARE(firstMonths_.at(1), QStringList(12, QStringLiteral("20000")));
    QCOMPARE(firstComparison_, Utf8List({"[데이터 음성 혼합형] Data 레귤러 플러스", "22,000.00원",
                                         "3,420.00원", "3,750.00원", "29,170.00원", "최저"}));
    QCOMPARE(firstPlans_.at(4), Utf8List({"[데이터 음성 혼합형] Data 레귤러 플러스", "350,040.00원",
                                          "29,170.00원", "12개월", "최저"}));
    QCOMPARE(firstPlans_.at(1), Utf8List({"[데이터 중심] Data 라이트", "392,400.00원",
                                          "32,700.00원", "0개월", "선택"}));
    QCOMPARE(firstSentence_,
             Utf8("12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (350,040.00원)입니다. 지금 "
                  "고른 Data 라이트보다 12개월 동안 42,360.00원 아낍니다."));
  }

  // It opens within the screen's available area by its frame, beside the
  // main window and the comparison rather than over them where the screen
  // has room for the three, made narrower to fit where it must.
  void firstOpensBesideTheOtherWindows() {
    const QRect area = Year()->screen()->availableGeometry();
    const QString where = QStringLiteral("%1 beside %2 and %3 on %4")
                              .arg(Describe(firstPlace_), Describe(firstOthers_.at(0)),
                                   Describe(firstOthers_.at(1)), Describe(area));
    QVERIFY2(area.contains(firstPlace_), qPrintable(where));
    const int sideBySide = firstOthers_.at(0).width() + firstOthers_.at(1).width() +
                           Year()->minimumSizeHint().width() + 4 * kWindowGap;
    if (sideBySide > area.width()) return;  // no room: it has to cover one
    for (const QRect& other : firstOthers_) {
      QVERIFY2(!firstPlace_.intersects(other), qPrintable(where));
    }
  }

  // Every label of the chart reads whole, at any scale: none cut short.
  void chartLabelsReadWhole() {
    auto* view = Year()->findChild<QChartView*>();
    QVERIFY(view != nullptr);
    QTest::qWait(0);  // the chart lays itself out when the events are through
    QStringList labels;
    for (QGraphicsItem* item : view->scene()->items()) {
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
        labels << text->toPlainText();
      }
    }
    QVERIFY(!labels.isEmpty());
    for (const QString& label : labels) {
      QVERIFY2(!label.contains(QStringLiteral("...")) && !label.contains(QChar(0x2026)),
               qPrintable(labels.join(u'|')));
    }
  }

  // Tab from the comparison's last printing button reaches 1년 비교…, and
  // Space on it brings the year's window forward.
  void opensFromTheComparisonByKeys() {
    Comparison()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    auto* savePdf = Comparison()->findChild<QPushButton*>("SavePdfButton");
    savePdf->setFocus();
    QTest::keyClick(savePdf, Qt::Key_Tab);
    auto* yearButton = Comparison()->findChild<QPushButton*>("YearButton");
    QCOMPARE(QApplication::focusWidget(), yearButton);
    QCOMPARE(yearButton->text(), Utf8("1년 비교(&Y)…"));
    QTest::keyClick(yearButton, Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(Year()));
    QCOMPARE(ShownTitle(), Utf8("1년 요금 비교"));
  }

  // Each Alt+letter presses one control in its window: the year's and the
  // comparison's, which share the printing buttons' captions.
  void altLettersAreEachOnesOwn() {
    QCOMPARE(CaptionsSharingAltLetters(*Year()), QStringList());
    QCOMPARE(CaptionsSharingAltLetters(*Comparison()), QStringList());
  }

  void examplesTypedByKeys_data() {
    QTest::addColumn<QStringList>("talk");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QList<QStringList>>("plans");  // the rows checked, by position
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("cheapest");  // each month's
    QTest::addColumn<QString>("sentence");
    QTest::addRow("Example 1") << kFirstTalk << kFirstData << FirstExamplePlans()
                               << QList<int>{0, 1, 2, 3, 4, 5} << FirstExampleCheapest()
                               << Utf8(
                                      "12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 "
                                      "(340,398.00원)입니다.");
    QStringList secondData(12, QStringLiteral("2"));
    secondData[5] = QStringLiteral("30");
    QStringList secondCheapest(12, Utf8("Data 라이트 플러스"));
    secondCheapest[5] = Utf8("Data 프리미엄");
    QTest::addRow("Example 2")
        << QStringList(12, QStringLiteral("30")) << secondData
        << QList<QStringList>{Utf8List({"[데이터 음성 혼합형] Data 라이트 플러스", "322,195.20원",
                                        "26,849.60원", "11개월", "최저"}),
                              Utf8List({"[데이터 음성 혼합형] Data 레귤러 플러스", "339,870.00원",
                                        "28,322.50원", "0개월", ""})}
        << QList<int>{3, 4} << secondCheapest
        << Utf8(
               "12개월 동안 가장 싼 요금제는 Data 라이트 플러스 (322,195.20원)입니다. 한 달 "
               "평균 사용량(통화 30분, 데이터 4.33 MB)에서 가장 싼 요금제는 Data 레귤러 "
               "플러스이지만, 달마다 계산하면 12개월 동안 17,674.80원 더 듭니다.");
  }

  // The answer as the engine gives it: each plan's row, the lowest sum in
  // bold, each month's cheapest, the sentence and its description alike.
  void examplesTypedByKeys() {
    QFETCH(QStringList, talk);
    QFETCH(QStringList, data);
    QFETCH(QList<QStringList>, plans);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, cheapest);
    QFETCH(QString, sentence);
    ChooseUnit("MB");
    TypeMonths(talk, data);
    QCOMPARE(MonthColumn(YearModel::Talk), talk);
    QCOMPARE(MonthColumn(YearModel::Data), data);
    QCOMPARE(MonthColumn(YearModel::Month).first(), Utf8("1월"));
    QCOMPARE(MonthColumn(YearModel::Month).last(), Utf8("12월"));
    QCOMPARE(MonthColumn(YearModel::Cheapest), cheapest);
    for (qsizetype i = 0; i < positions.size(); ++i) {
      QCOMPARE(Rows(Plans()).at(positions[i]), plans[i]);
    }
    for (int row = 0; row < 6; ++row) {
      const bool lowest = Rows(Plans()).at(row).at(4).contains(Utf8("최저"));
      QCOMPARE(Plans()->model()->index(row, 1).data(Qt::FontRole).value<QFont>().bold(), lowest);
    }
    QCOMPARE(YearSentence()->text(), sentence);
    QCOMPARE(YearSentence()->accessibleDescription(), sentence);
    QCOMPARE(YearSentence()->accessibleName(), Utf8("1년 비교 결과"));
    QCOMPARE(Months()->accessibleName(), Utf8("월별 사용량"));
    QCOMPARE(Plans()->accessibleName(), Utf8("요금제별 합계"));
  }

  void headersNameTheColumns() {
    QStringList months, plans;
    for (int column = 0; column < 4; ++column) {
      months << Months()->model()->headerData(column, Qt::Horizontal).toString();
    }
    for (int column = 0; column < 5; ++column) {
      plans << Plans()->model()->headerData(column, Qt::Horizontal).toString();
    }
    // No packets in the main window: the year starts in MB, as bills give it.
    QCOMPARE(months, Utf8List({"월", "통화 시간 (분)", "데이터 사용량 (MB)", "그 달 최저"}));
    QCOMPARE(plans, Utf8List({"요금제", "합계", "한 달 평균", "가장 싼 달", "비고"}));
    ChooseUnit("KB");
    QCOMPARE(Months()->model()->headerData(YearModel::Data, Qt::Horizontal).toString(),
             Utf8("데이터 사용량 (KB)"));
  }

  void aHeadingRowIsReadByItsNames_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("unit");
    QStringList kilobytes;
    for (const QString& megabytes : kFirstData) {
      kilobytes << QLocale(QLocale::English).toString(megabytes.toInt() * 1024);
    }
    QTest::addRow("our own headings")
        << Utf8("통화 시간(분)\t데이터 사용량(MB)\r\n") + Block(kFirstTalk, kFirstData) << "MB";
    // In another order, beside a month column, grouped as a spreadsheet copies it.
    QString sheet = Utf8("데이터(KB)\t월\t통화(분)\n");
    for (int month = 11; month >= 0; --month) {
      sheet += kilobytes[month] + u'\t' + QString::number(month + 1) + Utf8("월\t") +
               kFirstTalk[month] + u'\n';
    }
    QTest::addRow("a sheet's own headings, in KB") << sheet << "KB";
  }

  // A block copied with its heading row: the row places the columns and
  // names the unit, and is no month.
  void aHeadingRowIsReadByItsNames() {
    QFETCH(QString, block);
    QFETCH(QString, unit);
    ChooseUnit("패킷");
    PasteIntoMonths(block, 0, YearModel::Data);
    QCOMPARE(YearStatus()->text(), QString());
    QCOMPARE(MonthColumn(YearModel::Talk), kFirstTalk);
    QCOMPARE(YearControl<QComboBox>("UnitBox")->currentText(), unit);
    QCOMPARE(Rows(Plans()), FirstExamplePlans());
    QVERIFY(Year()->Model().Edited());
  }

  void samePastedAsTyped_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("column");
    QTest::addRow("two columns from the talk time")
        << Block(kFirstTalk, kFirstData) << int(YearModel::Talk);
    // A column at a time, the data first, lines ending in "\n".
    QTest::addRow("one column at a time") << kFirstData.join(u'\n') + u'\n' << int(YearModel::Data);
  }

  // Pasted from January down, the year reads as typed: the same months, the
  // same answer, worked out once for the whole block.
  void samePastedAsTyped() {
    QFETCH(QString, block);
    QFETCH(int, column);
    ChooseUnit("MB");
    const QSignalSpy workedOut(Months()->model(), &QAbstractItemModel::dataChanged);
    PasteIntoMonths(block, 0, column);
    QCOMPARE(workedOut.count(), 1);
    if (column == YearModel::Data) PasteIntoMonths(kFirstTalk.join(u'\n'), 0, YearModel::Talk);
    QCOMPARE(MonthColumn(YearModel::Talk), kFirstTalk);
    QCOMPARE(MonthColumn(YearModel::Data), kFirstData);
    QCOMPARE(Rows(Plans()), FirstExamplePlans());
    QCOMPARE(MonthColumn(YearModel::Cheapest), FirstExampleCheapest());
    QCOMPARE(YearStatus()->text(), QString());
  }

  void pasteThatDoesNotFitChangesNothing_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("problem");
    QTest::addRow("three cells a row") << "1\t2\t3\n"
                                       << 0 << int(YearModel::Talk)
                                       << Utf8(
                                              "3칸짜리 줄은 붙여 넣을 수 없습니다. 통화 시간과 "
                                              "데이터 사용량, 두 칸까지만 붙여 넣을 수 있습니다.");
    QTest::addRow("past December") << "1\n2\n3\n"
                                   << 10 << int(YearModel::Data)
                                   << Utf8(
                                          "3줄을 붙여 넣을 수 없습니다. 11월부터는 2개월만 "
                                          "남았습니다.");
    QTest::addRow("a cell of a megabyte")
        << QStringLiteral("40\t") + QString(1 << 20, u'7') + u'\n' << 0 << int(YearModel::Talk)
        << Utf8(
               "1번째 줄 2번째 칸이 1048576자로 너무 깁니다: \"777777777777777777777777777777…\" "
               "(한 칸에 400자까지)");
  }

  // It says why beside the table, and the months stay as they were.
  void pasteThatDoesNotFitChangesNothing() {
    QFETCH(QString, block);
    QFETCH(int, month);
    QFETCH(int, column);
    QFETCH(QString, problem);
    const QList<QStringList> before = Rows(Months());
    PasteIntoMonths(block, month, column);
    QCOMPARE(YearStatus()->text(), problem);
    QCOMPARE(Rows(Months()), before);
    QVERIFY(!Year()->Model().Edited());
  }

  // Months of two empty cells are left out: the answer is for those filled.
  void monthsLeftEmptyAreLeftOut() {
    ChooseUnit("MB");
    QStringList talk = kFirstTalk, data = kFirstData;
    for (int month = 7; month < 12; ++month) talk[month] = data[month] = QString();
    TypeMonths(talk, data);
    // Data 레귤러 플러스 from January to July: 26,560 + 27,028 + 32,260 +
    // 28,840 + 25,420 + 27,130 + 35,230; the cheapest in February, May and July.
    QCOMPARE(Rows(Plans()).at(4).mid(1, 3), Utf8List({"202,468.00원", "28,924.00원", "3개월"}));
    QVERIFY2(YearSentence()->text().startsWith(
                 Utf8("7개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (202,468.00원)입니다.")),
             qPrintable(YearSentence()->text()));
    QCOMPARE(MonthColumn(YearModel::Cheapest).mid(7), QStringList(5, QString()));
  }

  // Without talk, 5,000 packets cost 15,000원 under both Data 슬림형 and Data
  // 라이트: the month names both, and both count it.
  void aTieNamesEveryPlan() {
    ChooseUnit("패킷");
    PasteIntoMonths(QStringLiteral("0\t5000\n") + QStringLiteral("\t\n").repeated(11), 0,
                    YearModel::Talk);
    QCOMPARE(MonthCell(0, YearModel::Cheapest).data().toString(), Utf8("Data 슬림형, Data 라이트"));
    QCOMPARE(Rows(Plans()).at(0).mid(3), Utf8List({"1개월", "최저"}));
    QCOMPARE(Rows(Plans()).at(1).mid(3), Utf8List({"1개월", "최저"}));
  }

  // A plan chosen in the main window while the year shows: 선택 moves to it
  // and the saving is said against it; the months stay the year's own.
  void theChosenPlanFollowsTheMainWindow() {
    ChooseUnit("MB");
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    ChoosePlanByKeys(6);  // Data 프리미엄
    QStringList notes;
    for (const QStringList& row : Rows(Plans())) notes << row.at(4);
    QCOMPARE(notes, Utf8List({"", "", "", "", "최저", "선택"}));
    QCOMPARE(YearSentence()->text(),
             Utf8("12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (340,398.00원)입니다. 지금 "
                  "고른 Data 프리미엄보다 12개월 동안 231,102.00원 아낍니다."));
    QCOMPARE(MonthColumn(YearModel::Talk), kFirstTalk);
  }

  void cellsThatDoNotRead_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("problem");
    QTest::addRow("not a number") << int(YearModel::Talk) << "9O" << Utf8("숫자만 입력하세요.")
                                  << Utf8("3월 통화 시간을 읽을 수 없습니다");
    QTest::addRow("empty beside a filled cell")
        << int(YearModel::Data) << ""
        << Utf8("같은 달의 다른 칸에 값이 있으면 이 칸도 채워야 합니다.")
        << Utf8("3월 데이터 사용량을 읽을 수 없습니다");
    QTest::addRow("negative") << int(YearModel::Talk) << "-5" << Utf8("0 이상인 수를 입력하세요.")
                              << Utf8("3월 통화 시간을 읽을 수 없습니다");
  }

  // A cell that does not read is marked (a shade and a sign) with its reason
  // as its tip and description; the answer names it and shows no figure.
  void cellsThatDoNotRead() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, problem);
    ChooseUnit("MB");
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    RetypeCell(2, column, typed);
    const QModelIndex bad = MonthCell(2, column);
    QCOMPARE(bad.data(Qt::ToolTipRole).toString(), reason);
    QCOMPARE(bad.data(Qt::AccessibleDescriptionRole).toString(), reason);
    QVERIFY(!bad.data(Qt::DecorationRole).isNull());
    const QModelIndex good = MonthCell(2, 3 - column);
    QVERIFY(good.data(Qt::ToolTipRole).isNull());
    QVERIFY(good.data(Qt::DecorationRole).isNull());
    // Drawn on its shade, unlike the good cell beside it.
    Months()->clearSelection();
    Months()->setCurrentIndex(MonthCell(0, YearModel::Month));
    const QImage shot = Months()->viewport()->grab().toImage();
    const auto colourAt = [&](const QModelIndex& cell) {
      const QRect rect = Months()->visualRect(cell);
      return shot.pixelColor(
          (QPointF(rect.right() - 3, rect.top() + 3) * shot.devicePixelRatio()).toPoint());
    };
    QCOMPARE(colourAt(bad), ui::BadCellBackground(Months()->palette()));
    QVERIFY(colourAt(good) != ui::BadCellBackground(Months()->palette()));
    QCOMPARE(YearSentence()->text(), problem);
    QCOMPARE(YearSentence()->accessibleDescription(), problem);
    for (const QStringList& row : Rows(Plans())) QCOMPARE(row.mid(1), QStringList(4, QString()));
    QCOMPARE(MonthColumn(YearModel::Cheapest), QStringList(12, QString()));
    QVERIFY(PlanLines().empty());
  }

  // Tab goes round the window and back to where it started, stopping only
  // at controls: never at the scrolling frame around them, which shows no
  // focus.
  void tabGoesRoundTheControls() {
    QWidget* start = YearControl<QComboBox>("UnitBox");
    start->setFocus();
    QStringList stops;
    for (int step = 0; step < 80; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      if (focus == start) break;
      if (qobject_cast<QAbstractScrollArea*>(focus) != nullptr &&
          qobject_cast<QTableView*>(focus) == nullptr) {
        stops << QString::fromLatin1(focus->metaObject()->className());
      }
    }
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(stops, QStringList());
  }

  // Tab goes talk, data, next month's talk … and on out of the table after
  // December's data amount, also from an open cell; Shift+Tab comes back and
  // goes on out before January's talk time.
  void tabMovesThroughTheCellsAndOut() {
    const QModelIndex january = MonthCell(0, YearModel::Talk);
    const QModelIndex december = MonthCell(11, YearModel::Data);
    for (int step = 1; step < 24; ++step) {
      QTest::keyClick(Months(), Qt::Key_Tab);
      QCOMPARE(Months()->currentIndex(), MonthCell(step / 2, 1 + step % 2));
    }
    QCOMPARE(Months()->currentIndex(), december);
    TypeKeys(QStringLiteral("7"));  // opens the cell
    QVERIFY(QApplication::focusWidget() != Months());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(MonthCell(11, YearModel::Data).data().toString(), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), YearVatBox());
    QTest::keyClick(YearVatBox(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Months());
    QCOMPARE(Months()->currentIndex(), december);
    for (int step = 22; step >= 0; --step) {
      QTest::keyClick(Months(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(Months()->currentIndex(), MonthCell(step / 2, 1 + step % 2));
    }
    QCOMPARE(Months()->currentIndex(), january);
    QTest::keyClick(Months(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), YearControl<QPushButton>("SaveButton"));
  }

  // Typing opens a cell, F2 opens it with its text, Enter keeps it.
  void cellsEditInPlace() {
    Months()->setCurrentIndex(MonthCell(4, YearModel::Talk));
    TypeKeys(QStringLiteral("12"));
    KeepCellByEnter();
    QCOMPARE(MonthCell(4, YearModel::Talk).data().toString(), QStringLiteral("12"));
    QTest::keyClick(Months(), Qt::Key_F2);
    TypeKeys(QStringLiteral("5"));
    KeepCellByEnter();
    QCOMPARE(MonthCell(4, YearModel::Talk).data().toString(), QStringLiteral("125"));
    QVERIFY(Year()->Model().Edited());
  }

  // One choice: ticked in either window, both boxes show it and both
  // windows' figures include VAT (as the engine taxes each month's total).
  void vatChoiceIsTheComparisons() {
    ChooseUnit("MB");
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    auto* comparisonBox = Comparison()->findChild<QCheckBox*>("VatBox");
    const QString comparisonTotal = ComparisonRow(4).at(4);
    QTest::mouseClick(YearVatBox(), Qt::LeftButton);
    QVERIFY(comparisonBox->isChecked());
    QCOMPARE(Rows(Plans()).at(4).at(1), Utf8("374,437.80원"));
    QVERIFY(ComparisonRow(4).at(4) != comparisonTotal);
    QVERIFY(!YearControl<QLabel>("VatNote")->isVisible());
    QTest::mouseClick(comparisonBox, Qt::LeftButton);
    QVERIFY(!YearVatBox()->isChecked());
    QCOMPARE(Rows(Plans()).at(4).at(1), Utf8("340,398.00원"));
    QCOMPARE(ComparisonRow(4).at(4), comparisonTotal);
    QVERIFY(YearControl<QLabel>("VatNote")->isVisible());
  }

  // The year's window made while VAT is already on shows its figures with VAT
  // from the first: every month 0 minutes and 0 MB, Data 슬림형's 7,500원 a
  // month × 12 × 1.1.
  void firstOpenedWithVatOnShowsVat() {
    ui::VatChoice vat;
    vat.Set(engine::Vat::Included);
    ui::PlanDocument noFile(nullptr);
    const ui::TForm4 year(vat, noFile, Comparison()->Model().Input());
    auto* plans = year.findChild<QTableView*>(QStringLiteral("Plans"));
    QCOMPARE(Rows(plans).at(0).at(1), Utf8("99,000.00원"));
    QVERIFY(year.findChild<QCheckBox*>(QStringLiteral("VatBox"))->isChecked());
    QVERIFY(year.Model().Comparison().vat == engine::Vat::Included);
  }

  // Each month's row tells that month's figures under each plan, the
  // cheapest marked, as its tip and description, following the VAT choice.
  void eachMonthTellsItsFigures() {
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    // March by hand: Data 슬림형 7,500 + 540 call units × 65 + 2,048 packets × 1.5.
    const QString march = Utf8(
        "3월: 통화 90분, 데이터 1 MB (부가세 별도)\n"
        "Data 슬림형: 45,672.00원\n"
        "Data 라이트: 50,100.00원\n"
        "Data 레귤러: 57,100.00원\n"
        "Data 라이트 플러스: 25,857.60원 (최저)\n"
        "Data 레귤러 플러스: 32,260.00원\n"
        "Data 프리미엄: 51,720.00원");
    for (int column : {int(YearModel::Month), int(YearModel::Talk), int(YearModel::Cheapest)}) {
      QCOMPARE(MonthCell(2, column).data(Qt::ToolTipRole).toString(), march);
      QCOMPARE(MonthCell(2, column).data(Qt::AccessibleDescriptionRole).toString(), march);
    }
    QVERIFY(MonthCell(6, YearModel::Data)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith(Utf8("7월: 통화 80분, 데이터 10 MB (부가세 별도)\n")));
    QTest::mouseClick(YearVatBox(), Qt::LeftButton);
    QVERIFY(MonthCell(2, YearModel::Month)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith(Utf8("3월: 통화 90분, 데이터 1 MB (부가세 10% 포함)\n"
                                 "Data 슬림형: 50,239.20원\n")));
    QTest::mouseClick(YearVatBox(), Qt::LeftButton);
  }

  // The pointer on a line's point of a month: the tip tells that month.
  void aPointOfTheChartTellsItsMonth() {
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    auto* view = Year()->findChild<QChartView*>();
    QTRY_VERIFY(view->isVisible());
    QLineSeries* slim = PlanLines()[0];
    for (int month : {2, 9}) {
      const QPointF point = slim->at(month);
      const QPoint at =
          view->mapFromScene(YearChartOf()->mapToScene(YearChartOf()->mapToPosition(point, slim)));
      QTest::mouseMove(view->viewport(), at + QPoint(40, 0));
      QTest::mouseMove(view->viewport(), at);
      QTRY_VERIFY(QToolTip::isVisible());
      QVERIFY2(QToolTip::text().startsWith(Utf8("%1월: ").arg(month + 1)),
               qPrintable(QToolTip::text()));
      QVERIFY(QToolTip::text().contains(
          Utf8("Data 슬림형: ") + QLocale(QLocale::English).toString(point.y(), 'f', 2) + u'원'));
    }
    QToolTip::hideText();
  }

  // One line per plan through its total of each month filled, in the
  // comparison's pens, and a point on the cheapest of each month.
  void chartDrawsEachMonthFilled() {
    ChooseUnit("MB");
    QStringList talk = kFirstTalk, data = kFirstData;
    talk[3] = data[3] = QString();  // April left out
    PasteIntoMonths(Block(talk, data), 0, YearModel::Talk);
    const std::vector<QLineSeries*> lines = PlanLines();
    QCOMPARE(lines.size(), 6u);
    QCOMPARE(lines[4]->name(), Utf8("Data 레귤러 플러스"));
    // March: 90 minutes and 1 MB under Data 라이트 플러스, Data 레귤러 플러스 in May.
    QCOMPARE(lines[3]->count(), 11);
    QCOMPARE(lines[3]->at(2), QPointF(3, 15000 + 540 * 20 + 48 * 1.2));
    QCOMPARE(lines[4]->at(3).x(), 5.0);
    QList<QPointF> cheapest = CheapestPoints()->points();
    QCOMPARE(cheapest.size(), 11);
    QVERIFY(cheapest.contains(lines[3]->at(2)));
    QVERIFY(cheapest.contains(lines[4]->at(3)));
    for (std::size_t plan = 0; plan < lines.size(); ++plan) {
      QCOMPARE(lines[plan]->pen().dashPattern(),
               ui::PlanPen(plan, ui::LookFor(Year()->palette())).dashPattern());
    }
    QStringList monthLabels =
        qobject_cast<QCategoryAxis*>(YearChartOf()->axes(Qt::Horizontal).value(0))
            ->categoriesLabels();
    QCOMPARE(monthLabels.size(), 12);
    QCOMPARE(monthLabels.first(), Utf8("1월"));
    QStringList titles;
    for (QAbstractAxis* axis : YearChartOf()->axes()) titles << axis->titleText();
    QCOMPARE(titles, Utf8List({"월", "총 사용료 (원)"}));
    const QStringList totalLabels =
        qobject_cast<QCategoryAxis*>(YearChartOf()->axes(Qt::Vertical).value(0))
            ->categoriesLabels();
    QCOMPARE(totalLabels.first(), Utf8("0원"));
    QVERIFY2(totalLabels.last().endsWith(Utf8("0,000원")), qPrintable(totalLabels.last()));
  }

  // A scheme changed while the window shows: the chart takes its colours.
  void chartFollowsTheColourScheme() {
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    const QPalette before = Year()->palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    Year()->setPalette(dark);
    const QColor background = YearChartOf()->backgroundBrush().color();
    const QColor line = PlanLines()[0]->pen().color();
    Year()->setPalette(before);
    QCOMPARE(background, QColor(0x20, 0x20, 0x20));
    QCOMPARE(line, ui::PlanPen(0, ui::LookFor(dark)).color());
  }

  // Ctrl+C: the months and the answer for a spreadsheet, as text and HTML.
  void ctrlCCopiesTheMonthsAndTheAnswer() {
    ChooseUnit("MB");
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    QTest::keyClick(Months(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    const QStringList lines = copied->text().split(u'\n');
    QCOMPARE(lines.at(0), Utf8("1년 요금 비교: 12개월 (부가세 별도)"));
    QVERIFY2(lines.contains(Utf8("3월\t90\t1\tData 라이트 플러스")), qPrintable(copied->text()));
    QVERIFY2(lines.contains(
                 Utf8("[데이터 음성 혼합형] Data 레귤러 플러스\t340398.00\t28366.50\t6\t최저")),
             qPrintable(copied->text()));
    QVERIFY(copied->html().contains(Utf8("Data 레귤러 플러스")));
    QCOMPARE(YearStatus()->text(), Utf8("표를 복사했습니다."));
  }

 private:
  QList<QStringList> firstMonths_;
  QList<QStringList> firstPlans_;
  QString firstSentence_;
  QStringList firstComparison_;
  QRect firstPlace_;          // the year's frame as it first opened
  QList<QRect> firstOthers_;  // the main window's and the comparison's then
};

UI_TEST_MAIN(YearWindowTest)
#include "year_window_test.moc"
