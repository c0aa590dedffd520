// SPDX-License-Identifier: GPL-3.0-or-later
// The year on paper: one A4 page with the months, each plan's total, the
// sentence and the chart drawn as lines, saved through PDF로 저장(&D)… and
// read back with poppler's tools; a year that does not read says so where
// the figures would be; Ctrl+P previews the page.
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include "comparison/comparison_test.h"
#include "comparison/paper/poppler.h"
#include "comparison/year/year_driver.h"

namespace {

// A text with every space and line break taken out: a row of a table, or a
// sentence wrapped anywhere, reads the same as the one expected.
QString Unspaced(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

QStringList SecondExampleData() {
  QStringList data(12, QStringLiteral("2"));
  data[5] = QStringLiteral("30");
  return data;
}

}  // namespace

class YearPageTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ComparisonTest::initTestCase();
    QVERIFY(folder_.isValid());
  }

  void init() {
    ComparisonTest::init();
    OpenYearAfresh();
    ChooseUnit("MB");
  }

  void examplesOnOnePage_data() {
    QTest::addColumn<QStringList>("talk");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<QStringList>("said");  // rows and sentences, as they read
    QTest::addColumn<QStringList>("unsaid");
    QTest::addRow("Example 1")
        << kFirstTalk << kFirstData << false
        << Utf8List({"3월 90 1 Data 라이트 플러스",
                     "[데이터 음성 혼합형] Data 레귤러 플러스 340,398.00원 28,366.50원 6개월 최저",
                     "[데이터 음성 혼합형] Data 라이트 플러스 351,537.60원 29,294.80원 6개월",
                     "12개월 동안 가장 싼 요금제는 Data 레귤러 플러스 (340,398.00원)입니다.",
                     "부가세 별도"})
        << QStringList();
    QTest::addRow("Example 1 with VAT")
        << kFirstTalk << kFirstData << true
        << Utf8List({"[데이터 음성 혼합형] Data 레귤러 플러스 374,437.80원", "부가세 10% 포함"})
        << Utf8List({"340,398.00원", "부가세 별도"});
    QTest::addRow("Example 2")
        << QStringList(12, QStringLiteral("30")) << SecondExampleData() << false
        << Utf8List({"6월 30 30 Data 프리미엄",
                     "[데이터 음성 혼합형] Data 라이트 플러스 322,195.20원 26,849.60원 11개월 최저",
                     "[데이터 음성 혼합형] Data 레귤러 플러스 339,870.00원 28,322.50원 0개월",
                     "12개월 동안 가장 싼 요금제는 Data 라이트 플러스 (322,195.20원)입니다. 한 달 "
                     "평균 사용량(통화 30분, 데이터 4.33 MB)에서 가장 싼 요금제는 Data 레귤러 "
                     "플러스이지만, 달마다 계산하면 12개월 동안 17,674.80원 더 듭니다."})
        << QStringList();
    QTest::addRow("a cell that does not read")
        << Utf8List({"40", "35", "9O"}) << kFirstData.mid(0, 3) << false
        << Utf8List({"3월 9O 1", "3월 통화 시간을 읽을 수 없습니다"})
        << Utf8List({"개월 동안", "원"});  // no sum, no sentence
  }

  // Saved through the file dialog: one A4 page, its text as text, nothing
  // on it as an image (the chart is lines), the figures as the window shows.
  void examplesOnOnePage() {
    QFETCH(QStringList, talk);
    QFETCH(QStringList, data);
    QFETCH(bool, vat);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    PasteIntoMonths(Block(talk, data), 0, YearModel::Talk);
    if (vat) QTest::mouseClick(YearVatBox(), Qt::LeftButton);
    const QString pdf = folder_.filePath(
        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + QStringLiteral(".pdf"));
    {
      const FileDialogAnswer answer(pdf);
      QTest::mouseClick(YearControl<QPushButton>("SavePdfButton"), Qt::LeftButton);
      QTRY_VERIFY(QFile::exists(pdf));
    }
    if (vat) QTest::mouseClick(YearVatBox(), Qt::LeftButton);
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("595 x 842 pts")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(Utf8("Title:\\s+1년 요금 비교\\n"))),
             qPrintable(info));
    const QString images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QCOMPARE(images.split(u'\n', Qt::SkipEmptyParts).size(), 2);  // its header only
    const QString text = Unspaced(Poppler(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    for (const QString& piece : said) {
      QVERIFY2(text.contains(Unspaced(piece)),
               qPrintable(piece + QStringLiteral(" not in:\n") + text));
    }
    for (const QString& piece : unsaid) {
      QVERIFY2(!text.contains(Unspaced(piece)),
               qPrintable(piece + QStringLiteral(" in:\n") + text));
    }
  }

  void buttonsAreThere() {
    QCOMPARE(YearControl<QPushButton>("PrintButton")->text(), Utf8("인쇄(&P)…"));
    QCOMPARE(YearControl<QPushButton>("SavePdfButton")->text(), Utf8("PDF로 저장(&D)…"));
  }

  // Ctrl+P in the year's window: the print preview of its one page, over it.
  void ctrlPPreviewsThePage() {
    PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QPrintPreviewDialog* preview = nullptr;
    QTRY_VERIFY((preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) !=
                nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(pages != nullptr);
    QTRY_COMPARE(pages->pageCount(), 1);
    QCOMPARE(preview->parentWidget(), static_cast<QWidget*>(Year()));
    preview->close();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  }

 private:
  QTemporaryDir folder_;
};

UI_TEST_MAIN(YearPageTest)
#include "year_page_test.moc"
