// The main window driven as a person would: keys and mouse clicks on the
// live controls, message boxes dismissed by clicking OK.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "engine/rate_plan.h"
#include "message_box_watcher.h"
#include "ui/auto_size_label.h"
#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

QString LabelText(const char* name) { return Form1->Find<QLabel>(name)->text(); }
QLineEdit* Edit(const char* name) { return Form1->Find<QLineEdit>(name); }
QComboBox* PlanList() { return Form1->Find<QComboBox>("ComboBox1"); }

// Types into a field the way a person replaces its text: select all, type.
void Retype(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// Opens the list with the mouse and picks a row. The list ignores a release
// that comes quicker than a double click after it opened, as a drag-select.
void ClickPlanRow(int row) {
  QComboBox* list = PlanList();
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QRect rowRect = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
}

QStringList DetailTexts() {
  QStringList texts;
  for (const char* name : {"dbasiclabel", "ddosulabel", "dvoicelabel", "dpacketlabel",
                           "ddatalabel", "Label12", "dtotallabel"}) {
    texts << LabelText(name);
  }
  return texts;
}

QStringList SummaryTexts() {
  return {LabelText("basiclabel"), LabelText("packetlabel"), LabelText("voicelabel"),
          LabelText("freelabel")};
}

// Every label of the window is exactly as large as QLabel measures its text.
void VerifyLabelsFitTheirTexts() {
  for (QLabel* control : Form1->findChildren<QLabel*>()) {
    if (auto* label = dynamic_cast<ui::AutoSizeLabel*>(control)) {
      QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->objectName()));
    }
  }
}

QStringList Utf8List(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << Utf8(text);
  return list;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(ShowMainWindow()); }

  void init() {
    watcher_.Take();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
  }

  // Runs first: nothing has been touched yet.
  void startsWithTheInitialTexts() {
    QCOMPARE(PlanList()->currentIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), PlanList());
    QCOMPARE(SummaryTexts(), Utf8List({"0원", "0원", "0원", "0 패킷"}));
    QCOMPARE(DetailTexts(),
             Utf8List({"0원", "0 도수", "0원", "0 패킷", "0원", "0 원", "0원"}));
    QCOMPARE(Edit("Edit1")->text(), "0");
    QCOMPARE(Edit("Edit2")->text(), "00");
    QCOMPARE(Edit("Edit3")->text(), "00");
    QCOMPARE(Edit("Edit4")->text(), "0");
    QVERIFY(Form1->Find<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(PlanList()->count(), 7);
    QCOMPARE(PlanList()->itemText(3), QString(35, u'='));
  }

  void enterBeforeAnyPlanIsRefused() {
    QTest::keyClick(PlanList(), Qt::Key_Return);
    QCOMPARE(watcher_.Take(),
             Warning("경고", "요금제를 정확히 선택하세요"));
    QCOMPARE(DetailTexts(),
             Utf8List({"0원", "0 도수", "0원", "0 패킷", "0원", "0 원", "0원"}));
  }

  void keyboardChoiceAndEnterFillTheDetail() {
    PlanList()->setFocus();
    QTest::keyClick(PlanList(), Qt::Key_Down);  // row 0
    QTest::keyClick(PlanList(), Qt::Key_Down);  // row 1
    QCOMPARE(PlanList()->currentIndex(), 1);
    QCOMPARE(SummaryTexts(), Utf8List({"15,000원", "1.20원", "65원", "15,000 패킷"}));

    QTest::keyClick(PlanList(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Edit("Edit1"));
    QTest::keyClick(Edit("Edit1"), Qt::Key_Tab);
    QTest::keyClick(Edit("Edit2"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit("Edit2"), "30");
    QTest::keyClick(Edit("Edit2"), Qt::Key_Tab);
    QTest::keyClick(Edit("Edit3"), Qt::Key_Tab);
    QTest::keyClick(Edit("Edit4"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit("Edit4"), "20000");
    QTest::keyClick(Edit("Edit4"), Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), Edit("Edit4"));  // Enter does not move the focus
    QCOMPARE(DetailTexts(), Utf8List({"15,000.00원", "1,800 도수", "11,700.00원", "20,000 패킷",
                                      "6,000.00원", "32,700.00원", "32,700.00원"}));
    VerifyLabelsFitTheirTexts();
    QCOMPARE(watcher_.Take(), QStringList());
  }

  void mouseChoiceAndClickFillTheDetail() {
    ClickPlanRow(0);
    QCOMPARE(PlanList()->currentIndex(), 0);
    QCOMPARE(SummaryTexts(), Utf8List({"7,500원", "1.50원", "65원", "0 패킷"}));
    Retype(Edit("Edit1"), "0");
    Retype(Edit("Edit2"), "0");
    Retype(Edit("Edit3"), "5");
    Retype(Edit("Edit4"), "1");
    QTest::mouseClick(Form1->Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
    QTest::mouseClick(Form1->Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(DetailTexts(), Utf8List({"7,500.00원", "5 도수", "32.50원", "2 패킷", "3.00원",
                                      "7,535.50원", "7,535.50원"}));
    QTest::mouseClick(Form1->Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  }

  void sameRowAgainRunsTheChoiceAgain() {
    ClickPlanRow(6);
    QCOMPARE(SummaryTexts(), Utf8List({"42,000원", "0.45원", "18원", "80,000 패킷"}));
    Form1->Find<ui::AutoSizeLabel>("basiclabel")->SetCaption("scribbled");
    ClickPlanRow(6);
    QCOMPARE(LabelText("basiclabel"), Utf8("42,000원"));
  }

  void separatorRowWarnsThenZeroesThenRefuses() {
    ClickPlanRow(3);
    QCOMPARE(watcher_.Take(),
             Warning("경고", "요금제를 잘못 선택하셨습니다"));
    QCOMPARE(PlanList()->currentIndex(), 3);
    QCOMPARE(SummaryTexts(), Utf8List({"0원", "0.00원", "0원", "0 패킷"}));
    const QStringList before = DetailTexts();
    QTest::mouseClick(Form1->Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(watcher_.Take(),
             Warning("경고", "요금제를 정확히 선택하세요"));
    QCOMPARE(DetailTexts(), before);
  }

  void arrowKeysStepThroughTheSeparator() {
    ClickPlanRow(2);
    PlanList()->setFocus();
    QSignalSpy activated(PlanList(), &QComboBox::activated);
    QTest::keyClick(PlanList(), Qt::Key_Down);
    QCOMPARE(watcher_.Take(),
             Warning("경고", "요금제를 잘못 선택하셨습니다"));
    QTest::keyClick(PlanList(), Qt::Key_Down);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(PlanList()->currentIndex(), 4);
    QCOMPARE(SummaryTexts(), Utf8List({"15,000원", "1.20원", "20원", "2,000 패킷"}));
  }

  void emptiedFieldIsRefilledWhenTabbedOut() {
    Retype(Edit("Edit3"), "");
    QTest::keyClick(Edit("Edit3"), Qt::Key_Tab);
    QCOMPARE(Edit("Edit3")->text(), "0");
    QCOMPARE(QApplication::focusWidget(), Edit("Edit4"));
  }

  void emptiedFieldWithEnterWarnsAndStaysEmpty() {
    ClickPlanRow(1);
    Retype(Edit("Edit4"), "5");
    Retype(Edit("Edit3"), "");
    QTest::keyClick(Edit("Edit3"), Qt::Key_Return);
    QCOMPARE(watcher_.Take(), Warning("오류", "입력오류:\n음성 사용시간에 숫자만 입력하세요"));
    QCOMPARE(Edit("Edit3")->text(), "");
    QCOMPARE(Form1->focusWidget(), Edit("Edit3"));
    QCOMPARE(LabelText("dbasiclabel"), Utf8("15,000.00원"));
    // Clicking the button moves the focus first, so the field is refilled before reading.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::mouseClick(Form1->Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(Edit("Edit3")->text(), "0");
    QCOMPARE(watcher_.Take(), QStringList());
  }

  void badDataAmountLeavesTheLaterLabels() {
    ClickPlanRow(1);
    Retype(Edit("Edit1"), "0");
    Retype(Edit("Edit2"), "1");
    Retype(Edit("Edit3"), "0");
    Retype(Edit("Edit4"), "100");
    QTest::keyClick(Edit("Edit4"), Qt::Key_Return);
    const QStringList before = DetailTexts();
    Retype(Edit("Edit2"), "2");
    Retype(Edit("Edit4"), Utf8("1 MB"));
    QTest::keyClick(Edit("Edit4"), Qt::Key_Return);
    QCOMPARE(watcher_.Take(), Warning("오류", "입력오류:\n데이터 사용량에 숫자만 입력하세요"));
    QCOMPARE(DetailTexts().mid(0, 3), Utf8List({"15,000.00원", "120 도수", "780.00원"}));
    QCOMPARE(DetailTexts().mid(3), before.mid(3));
  }

  void overflowReachesTheGeneralErrorBox() {
    ClickPlanRow(1);
    Retype(Edit("Edit2"), "0");
    Retype(Edit("Edit4"), "1e308");
    QTest::mouseClick(Form1->Find<QRadioButton>("RadioButton3"), Qt::LeftButton);
    QTest::mouseClick(Form1->Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    QCOMPARE(watcher_.Take(), QStringList{Describe(QMessageBox::Critical, "pdafee.example.com",
                                                   "Floating point overflow.")});
    QCOMPARE(LabelText("dvoicelabel"), Utf8("0.00원"));
    QTest::mouseClick(Form1->Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
    QVERIFY(Form1->isVisible());  // and the program carries on
  }

  // Pasted texts a person could leave in the data field: each is read or
  // refused as a number, never half-read.
  void hostilePastesInTheDataField() {
    ClickPlanRow(1);
    Retype(Edit("Edit1"), "0");
    Retype(Edit("Edit2"), "0");
    Retype(Edit("Edit3"), "0");
    const QString dataWarning = Warning("오류", "입력오류:\n데이터 사용량에 숫자만 입력하세요")[0];
    const std::pair<QString, QString> cases[] = {
        {QString(1 << 20, u'7'), dataWarning},                            // 7.7e1048575
        {QStringLiteral("1e") + QString(1 << 20, u'9'), dataWarning},
        {QStringLiteral("0.") + QString(1 << 20, u'0') + u'1', Utf8("0 패킷")},
        {Utf8("１２"), dataWarning},
        {Utf8("열두"), dataWarning},
        {QStringLiteral("\t12"), dataWarning},
        {QStringLiteral("1\0002"), dataWarning},
        {QString::fromUtf8("12\xff\xfe"), dataWarning},
        {QStringLiteral("1e-400"), Utf8("0 패킷")},
        {QStringLiteral("1e400"), dataWarning},
        {QStringLiteral("  20000  "), Utf8("20,000 패킷")},
    };
    for (const auto& [pasted, outcome] : cases) {
      QApplication::clipboard()->setText(pasted);
      QTest::mouseClick(Edit("Edit4"), Qt::LeftButton);
      QTest::keyClick(Edit("Edit4"), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(Edit("Edit4"), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(Edit("Edit4")->text(), pasted);
      QTest::keyClick(Edit("Edit4"), Qt::Key_Return);
      const QStringList boxes = watcher_.Take();
      QCOMPARE(boxes.isEmpty() ? LabelText("dpacketlabel") : boxes.join(u'|'), outcome);
    }
  }

  void fieldsKeepTheirLengthLimits() {
    Retype(Edit("Edit1"), "1234");
    QCOMPARE(Edit("Edit1")->text(), "123");
    Retype(Edit("Edit2"), "123");
    QCOMPARE(Edit("Edit2")->text(), "12");
    Retype(Edit("Edit4"), QString(300, u'9'));
    QCOMPARE(Edit("Edit4")->text().size(), 300);
  }

  void focusOrderFollowsTheWindow() {
    QTest::mouseClick(Form1->Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
    PlanList()->setFocus();
    QStringList order;
    for (int i = 0; i < 8; ++i) {
      order << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"ComboBox1", "Edit1", "Edit2", "Edit3", "Edit4", "RadioButton2",
                                 "BitBtn1", "Button1"}));
    QTest::mouseClick(Form1->Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  }

  void enterOnTheAboutButtonPressesIt() {
    auto* about = Form1->Find<QPushButton>("Button1");
    about->setFocus();
    const QStringList before = DetailTexts();
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(Form2->isVisible());
    QCOMPARE(DetailTexts(), before);
    Form2->hide();
  }

  void layoutFollowsTheTable() {
    QCOMPARE(Form1->size(), QSize(538, 253));
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (const ui::ControlSpec& row : ui::TForm1::Layout()) {
      const QString name = ui::FromUtf8(row.name);
      auto* control = Form1->findChild<QWidget*>(name);
      QVERIFY2(control != nullptr, qPrintable(name));
      const QString parent = row.parent.empty()
                                 ? QString()
                                 : ui::FromUtf8(row.parent);
      QCOMPARE(control->parentWidget() == Form1 ? QString() : control->parentWidget()->objectName(),
               parent);
      QCOMPARE(control->y(), row.place.y());
      if (row.kind == ui::ControlKind::RadioButton) {
        // Widened to its caption where the font needs it, never narrowed.
        QCOMPARE(control->pos(), row.place.topLeft());
        QCOMPARE(control->height(), row.place.height());
        QVERIFY(control->width() >= std::max(row.place.width(), control->sizeHint().width()));
      } else if (row.kind != ui::ControlKind::Label) {
        QCOMPARE(control->geometry(), row.place);
      } else if (row.align == ui::TextAlign::Right) {
        QCOMPARE(control->geometry().right(), row.place.right());
      } else {
        QCOMPARE(control->x(), row.place.x());
      }
      QCOMPARE(control->font().bold(), row.bold);
      if (row.textColor) {
        QCOMPARE(control->palette().color(QPalette::WindowText).rgb(), 0xFF000000 | *row.textColor);
      }
      if (row.background) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window).rgb(), 0xFF000000 | *row.background);
      }
    }
  }

  // A one-pixel border in the shadow colour at rest, in the highlight colour
  // with the focus.
  void entryFieldsAreDrawnFlat() {
    QLineEdit* field = Edit("Edit4");
    Edit("Edit1")->setFocus();
    const QColor rest = field->grab().toImage().pixelColor(0, 0);
    QCOMPARE(rest.rgb(), field->palette().color(QPalette::Dark).rgb());
    field->setFocus();
    const QColor focused = field->grab().toImage().pixelColor(0, 0);
    QCOMPARE(focused.rgb(), field->palette().color(QPalette::Highlight).rgb());
  }

  void windowCarriesTheProgramIcon() {
    QCOMPARE(Form1->windowIcon().availableSizes(), QList<QSize>({{32, 32}, {64, 64}}));
  }

  void valueLabelsSpeakTheirFigure() {
    auto* total = Form1->Find<QLabel>("dtotallabel");
    QCOMPARE(total->accessibleDescription(), Utf8("총 사용료"));
    QCOMPARE(Edit("Edit3")->accessibleName(), Utf8("초"));
    QCOMPARE(PlanList()->accessibleName(), Utf8("요금제"));
  }

  void errorBoxTextGetsAFullStopAfterALetterOrDigit() {
    const std::pair<const char*, const char*> cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Disk 2", "Disk 2."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"trailing ", "trailing "},
        {"", ""},
        {"한글", "한글."},
    };
    for (const auto& [message, shown] : cases) {
      QCOMPARE(ui::ErrorBoxText(Utf8(message)), Utf8(shown));
    }
  }

  // Last: closing the main window ends the event loop even with the about window open.
  void closingTheMainWindowEndsTheProgram() {
    Form2->show();
    bool aboutWasShowing = false;
    QTimer::singleShot(0, Form1, [&] {
      aboutWasShowing = Form2->isVisible();
      Form1->close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // a hang fails
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutWasShowing);
  }

 private:
  MessageBoxWatcher watcher_;
};

UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
