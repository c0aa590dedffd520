// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a plan and calculating, driven as a person would: keys and mouse
// clicks on the live controls, message boxes dismissed by clicking OK.
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/kit/auto_size_label.h"
#include "ui/kit/guard.h"
#include "ui_test_main.h"

using ui::Form1;

namespace {

// Every label of the window is exactly as large as QLabel measures its text.
void VerifyLabelsFitTheirTexts() {
  // Plain QLabels fail the cast and are skipped. A failing QVERIFY2 returns from this helper
  // alone, so the failure is recorded but the calling test runs on.
  for (QLabel* control : Form1->findChildren<QLabel*>()) {
    if (auto* label = dynamic_cast<ui::AutoSizeLabel*>(control)) {
      QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->objectName()));
    }
  }
}

}  // namespace

// Each slot acts on the live window, then takes the box texts and compares the labels. A slot
// ending in _data supplies the rows for the slot of the same name.
class MainWindowCalculationTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  // Qt's own button in the program's box is Korean from the first box.
  void qtsOwnButtonIsKoreanFromTheFirstBox() {
    QString ok;
    // The hook holds a reference to the local `ok`, so it is removed below before any check can
    // return and leave it dangling.
    Boxes().InspectEachBox([&ok](QMessageBox& box) { ok = box.button(QMessageBox::Ok)->text(); });
    PlanList()->setFocus();
    QTest::keyClick(PlanList(), Qt::Key_Return);
    Boxes().InspectEachBox(nullptr);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kNoPlan)});
    QCOMPARE(ok, Utf8("확인"));
  }

  void enterBeforeAnyPlanIsRefused() {
    PlanList()->setFocus();
    QTest::keyClick(PlanList(), Qt::Key_Return);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kNoPlan)});
    QCOMPARE(DetailTexts(), Utf8List(expected::kInitialDetail));
  }

  // Thirty minutes are 1,800 seconds, charged as 180 units: 180 × 65 = 11,700. Of 20,000 packets
  // 15,000 are free: 5,000 × 1.20 = 6,000. With the basic 15,000 the total is 32,700.
  void keyboardChoiceAndEnterFillTheDetail() {
    ChoosePlanByKeys(1);
    QCOMPARE(SummaryTexts(), Utf8List({"15,000원", "1.20원", "65원", "15,000 패킷"}));
    TypeTheWorkedEntries();
    PressEnter();
    QCOMPARE(QApplication::focusWidget(), Field("Edit4"));  // Enter does not move the focus
    QCOMPARE(DetailTexts(), Utf8List({"15,000.00원", "1,800 도수", "11,700.00원", "20,000 패킷",
                                      "6,000.00원", "32,700.00원", "32,700.00원"}));
    VerifyLabelsFitTheirTexts();
  }

  // Fractions of a unit are charged: 5 seconds are half a unit, 0.5 × 65 = 32.50. In this button's
  // unit an entry of 1 makes 2 packets, 2 × 1.50 = 3.00, so the total is 7,500 + 32.50 + 3.00 =
  // 7,535.50.
  void mouseChoiceAndClickFillTheDetail() {
    ClickPlanRow(0);
    QCOMPARE(PlanList()->currentIndex(), 0);
    QCOMPARE(SummaryTexts(), Utf8List({"7,500원", "1.50원", "65원", "0 패킷"}));
    Retype(Field("Edit1"), "0");
    Retype(Field("Edit2"), "0");
    Retype(Field("Edit3"), "5");
    Retype(Field("Edit4"), "1");
    QTest::mouseClick(Radio("RadioButton2"), Qt::LeftButton);
    ClickCalculate();
    QCOMPARE(DetailTexts(), Utf8List({"7,500.00원", "5 도수", "32.50원", "2 패킷", "3.00원",
                                      "7,535.50원", "7,535.50원"}));
  }

  void sameRowAgainRunsTheChoiceAgain() {
    ClickPlanRow(6);
    QCOMPARE(SummaryTexts(), Utf8List({"42,000원", "0.45원", "18원", "80,000 패킷"}));
    // Without this overwrite the label would already read 42,000원, and the second click would
    // prove nothing.
    Form1->Find<ui::AutoSizeLabel>("basiclabel")->SetCaption("scribbled");
    ClickPlanRow(6);
    QCOMPARE(LabelText("basiclabel"), Utf8("42,000원"));
  }

  // The separator can be selected and stays current, but it counts as no plan: its rates show as
  // zero and calculating stops before any detail figure is written.
  void separatorRowWarnsThenZeroesThenRefuses() {
    ClickPlanRow(3);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kWrongPlan)});
    QCOMPARE(PlanList()->currentIndex(), 3);
    QCOMPARE(SummaryTexts(), Utf8List({"0원", "0.00원", "0원", "0 패킷"}));
    const QStringList before = DetailTexts();
    ClickCalculate();
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kNoPlan)});
    QCOMPARE(DetailTexts(), before);
  }

  void arrowKeysStepThroughTheSeparator() {
    ClickPlanRow(2);
    PlanList()->setFocus();
    // Created after the click on row 2, so it counts just the two key steps, 2 to 3 and 3 to 4.
    QSignalSpy activated(PlanList(), &QComboBox::activated);
    QTest::keyClick(PlanList(), Qt::Key_Down);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kWrongPlan)});
    QTest::keyClick(PlanList(), Qt::Key_Down);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(PlanList()->currentIndex(), 4);
    QCOMPARE(SummaryTexts(), Utf8List({"15,000원", "1.20원", "20원", "2,000 패킷"}));
  }

  void badDataAmountLeavesTheLaterLabels() {
    // A first, valid calculation with 1 minute gives the labels known figures. The second, with 2
    // minutes, must then change the talk time to 120 and its fee to 12 × 65 = 780.
    ClickPlanRow(1);
    Retype(Field("Edit1"), "0");
    Retype(Field("Edit2"), "1");
    Retype(Field("Edit3"), "0");
    Retype(Field("Edit4"), "100");
    PressEnter();
    const QStringList before = DetailTexts();
    Retype(Field("Edit2"), "2");
    Retype(Field("Edit4"), Utf8("1 MB"));
    PressEnter();
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kBadDataAmount)});
    // Figures are written in order as they are worked out, so the first three are new when the
    // data amount is refused and the other four keep the earlier result.
    QCOMPARE(DetailTexts().mid(0, 3), Utf8List({"15,000.00원", "120 도수", "780.00원"}));
    QCOMPARE(DetailTexts().mid(3), before.mid(3));
  }

  void overflowReachesTheGeneralErrorBox() {
    ClickPlanRow(1);
    Retype(Field("Edit2"), "0");
    // Still a finite double, whose limit is about 1.8e308, so the entry is read as a number and it
    // is the arithmetic on it that overflows.
    Retype(Field("Edit4"), "1e308");
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    ClickCalculate();
    QCOMPARE(Boxes().Take(), QStringList{ErrorBox(expected::kOverflow)});
    QCOMPARE(LabelText("dvoicelabel"), Utf8("0.00원"));
    QVERIFY(Form1->isVisible());  // and the program carries on
  }

  // Pasted texts a person could leave in the data field: each is read or
  // refused as a number, never half-read.
  void hostilePastesInTheDataField_data() {
    QTest::addColumn<QString>("pasted");
    // Either the text of the expected warning box or, where the entry is accepted, the packet
    // figure.
    QTest::addColumn<QString>("outcome");
    const QString refused = WarningBox(expected::kBadDataAmount);
    QTest::addRow("a million digits") << QString(1 << 20, u'7') << refused;
    QTest::addRow("a million-digit exponent")
        << QStringLiteral("1e") + QString(1 << 20, u'9') << refused;
    QTest::addRow("a million-digit fraction")
        << QStringLiteral("0.") + QString(1 << 20, u'0') + u'1' << Utf8("0 패킷");
    QTest::addRow("full-width digits") << Utf8("１２") << refused;
    QTest::addRow("Hangul numerals") << Utf8("열두") << refused;
    QTest::addRow("a tab before") << QStringLiteral("\t12") << refused;
    // An octal escape takes at most three digits, so this is 1, NUL, 2. QStringLiteral takes its
    // length from the array and does not stop at the NUL.
    QTest::addRow("a NUL inside") << QStringLiteral("1\0002") << refused;
    QTest::addRow("bytes that are not UTF-8") << QString::fromUtf8("12\xff\xfe") << refused;
    // Too small for a double, it is read as 0 and accepted, whereas too large a number is refused.
    QTest::addRow("below the smallest double") << QStringLiteral("1e-400") << Utf8("0 패킷");
    QTest::addRow("above the largest double") << QStringLiteral("1e400") << refused;
    QTest::addRow("spaces around") << QStringLiteral("  20000  ") << Utf8("20,000 패킷");
  }

  void hostilePastesInTheDataField() {
    QFETCH(QString, pasted);
    QFETCH(QString, outcome);
    // With no plan chosen, calculating would stop at that warning and never reach the data amount.
    ChoosePlanByKeys(1);
    QApplication::clipboard()->setText(pasted);
    QTest::mouseClick(Field("Edit4"), Qt::LeftButton);
    QTest::keyClick(Field("Edit4"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Field("Edit4"), Qt::Key_V, Qt::ControlModifier);
    // Makes sure the whole paste arrived: a QLineEdit holds 32,767 characters by default, far
    // fewer than the 1,048,576 digits pasted here.
    QCOMPARE(Field("Edit4")->text(), pasted);
    PressEnter();
    const QStringList boxes = Boxes().Take();
    // Boxes come first, since after a refusal the label may still show an older figure. Joining
    // them makes an unexpected second box fail the comparison.
    QCOMPARE(boxes.isEmpty() ? LabelText("dpacketlabel") : boxes.join(u'|'), outcome);
  }

  void errorBoxTextGetsAFullStopAfterALetterOrDigit_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::addRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::addRow("digit") << "Disk 2"
                           << "Disk 2.";
    QTest::addRow("full stop") << "Done."
                               << "Done.";
    QTest::addRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::addRow("space") << "trailing "
                           << "trailing ";
    // There is no last character to look at, so nothing is added.
    QTest::addRow("empty") << ""
                           << "";
    // Letters outside ASCII count as letters too.
    QTest::addRow("Hangul") << Utf8("한글") << Utf8("한글.");
  }

  void errorBoxTextGetsAFullStopAfterALetterOrDigit() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ui::ErrorBoxText(message), shown);
  }
};

// The .moc include must follow because the Q_OBJECT class is defined in this .cpp, not in a
// header.
UI_TEST_MAIN(MainWindowCalculationTest)
#include "main_window_calculation_test.moc"
