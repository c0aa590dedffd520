// The main window driven as a person would: keys and mouse clicks on the
// live controls, message boxes dismissed by clicking OK.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <stdexcept>

#include "expected_layout.h"
#include "ui/kit/auto_size_label.h"
#include "ui/kit/contrast.h"
#include "ui/kit/control_table.h"
#include "ui/flat_style.h"
#include "ui_test_main.h"
#include "window_helpers.h"

using ui::Form1;
using ui::Form2;

namespace {

// Drives one live main window with synthetic keys and clicks, then compares what its labels,
// focus, message boxes, layout and painted pixels show with the tables in `expected`. The helpers
// look controls up by name and return their texts as lists, so a test can compare a whole group at
// once. Picking a row in the plan list fills the summary labels, and Enter in a field or a click
// on BitBtn1 fills the detail labels or raises a box, which the tests collect with
// `Boxes().Take()`. The window is never rebuilt between tests, so chosen row, field texts, checked
// unit and old results carry over from one test to the next.
QString LabelText(std::string_view name) { return Form1->Find<QLabel>(name)->text(); }
QLineEdit* Edit(const char* name) { return Form1->Find<QLineEdit>(name); }
QRadioButton* Radio(const char* name) { return Form1->Find<QRadioButton>(name); }
QPushButton* Button(const char* name) { return Form1->Find<QPushButton>(name); }
QComboBox* PlanList() { return Form1->Find<QComboBox>("ComboBox1"); }

// N is deduced from the table, so tables of different lengths can be compared with the label
// lists; a wrong number of texts fails the comparison as well as a wrong text.
template <std::size_t N>
QStringList Texts(const std::array<std::string_view, N>& texts) {
  QStringList list;
  for (std::string_view text : texts) list << Utf8(text);
  return list;
}

// The list has the order of `kDetailLabels`, and tests rely on positions in it: basic fee, units,
// voice cost, packets, data cost and then two totals.
QStringList DetailTexts() {
  QStringList texts;
  for (std::string_view name : expected::kDetailLabels) texts << LabelText(name);
  return texts;
}

// The order is that of `kSummaryLabels`: basic fee, packet price, voice unit price, free packets.
QStringList SummaryTexts() {
  QStringList texts;
  for (std::string_view name : expected::kSummaryLabels) texts << LabelText(name);
  return texts;
}

// Opens the list with the mouse and picks a row. The list ignores a release
// that comes quicker than a double click after it opened, as a drag-select.
void ClickPlanRow(int row) {
  // The list pops up in a window of its own, so the row has to be clicked in that view and not in
  // the combo box. A QVERIFY that fails in here leaves only this helper; the calling test runs on,
  // though it is already marked as failed.
  QComboBox* list = PlanList();
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
  // not to the view itself.
  const QRect rowRect = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
}

// The names of the controls the focus visits from `start`, one key each.
QStringList FocusPath(QWidget* start, Qt::KeyboardModifiers modifiers, int steps) {
  // The path leaves out `start` itself. Each key goes to whichever widget holds the focus at that
  // moment, so the walk follows the window's real tab chain; Tab with Shift walks it backwards.
  start->setFocus();
  QStringList path;
  for (int i = 0; i < steps; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    path << QApplication::focusWidget()->objectName();
  }
  return path;
}

// Every label of the window is exactly as large as QLabel measures its text.
void VerifyLabelsFitTheirTexts() {
  for (QLabel* control : Form1->findChildren<QLabel*>()) {
    // Plain QLabels are passed over, since only an AutoSizeLabel promises to keep the size of its
    // text.
    if (auto* label = dynamic_cast<ui::AutoSizeLabel*>(control)) {
      QVERIFY2(label->size() == label->sizeHint(), qPrintable(label->objectName()));
    }
  }
}

// The colour at the centre of a push-button face the application's style
// draws for `widget` in `state`.
QColor ButtonFace(QWidget* widget, QStyle::State state, const QStyle* style = qApp->style()) {
  // Draws the button panel alone, without its caption, into a 40 by 20 image and reads pixel (20,
  // 10), well away from any border.
  QStyleOptionButton option;
  option.initFrom(widget);
  option.rect = QRect(0, 0, 40, 20);
  // Set after initFrom, which copies the live widget's state; otherwise a real hover or focus
  // would leak into the face being measured.
  option.state = state;
  QImage image(option.rect.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, widget);
  return image.pixelColor(20, 10);
}

// `drawn` is `colour` or another lightness of it.
void VerifyShadeOf(const QColor& drawn, QRgb colour) {
  // Lightness is left out of the comparison on purpose. A grey has hue -1 and saturation 0, so
  // greys of different lightness, black and white included, count as shades of one another.
  QCOMPARE(drawn.hslHue(), QColor(colour).hslHue());
  QCOMPARE(drawn.hslSaturation(), QColor(colour).hslSaturation());
}

// `percent` of `top` over `rest`, channel by channel.
QColor Mix(QColor top, QColor rest, int percent) {
  // Integer division rounds down: 30 % of 255 over 100 is (7650 + 7000) / 100 = 146. The tests
  // compare exact values, so this rounding has to agree with that of the style.
  auto mix = [&](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
  return QColor(mix(top.red(), rest.red()), mix(top.green(), rest.green()),
                mix(top.blue(), rest.blue()));
}

}  // namespace

// Qt Test runs the slots in the order they are declared, and several tests depend on it: the first
// ones need an untouched window, and the last one closes it. A new test should go between them and
// put back the unit, texts and windows it changes.
class MainWindowTest : public WindowTest {
  Q_OBJECT

 private slots:
  // If this fails, Qt Test skips the other tests, which could do nothing without the window.
  void initTestCase() { QVERIFY(ShowMainWindow()); }

  // Runs before each test and before each data row. Without an active window
  // QApplication::focusWidget() is not the control under test, so the focus checks and key clicks
  // would miss their target.
  void init() {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
  }

  // Runs first: nothing has been touched yet.
  void startsCentredWithTheInitialTexts() {
    QCOMPARE(Form1->frameGeometry().topLeft(), CentredOnScreen(Form1));
    // -1 means that no row is chosen yet, a state that the refusal test further down still needs.
    QCOMPARE(PlanList()->currentIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), PlanList());
    QCOMPARE(SummaryTexts(), Texts(expected::kInitialSummary));
    QCOMPARE(DetailTexts(), Texts(expected::kInitialDetail));
    QCOMPARE(Edit("Edit1")->text(), "0");
    QCOMPARE(Edit("Edit2")->text(), "00");
    QCOMPARE(Edit("Edit3")->text(), "00");
    QCOMPARE(Edit("Edit4")->text(), "0");
    QVERIFY(Radio("RadioButton1")->isChecked());
    QCOMPARE(PlanList()->count(), 7);
    // Row 3 is a separator made of 35 equals signs, yet it is an ordinary row that can be picked;
    // later tests do so.
    QCOMPARE(PlanList()->itemText(3), QString(35, u'='));
  }

  // Also early: no unit button has had the focus yet.
  void freshWindowEntersTheUnitGroupAtTheCheckedButton() {
    // Five steps back from the list end on Edit4, and the second walk starts there and goes
    // forward over the same stops. In both directions the group must be entered at RadioButton1,
    // the checked button.
    QCOMPARE(FocusPath(PlanList(), Qt::ShiftModifier, 5),
             QStringList({"Button2", "Button1", "BitBtn1", "RadioButton1", "Edit4"}));
    QCOMPARE(FocusPath(Edit("Edit4"), Qt::NoModifier, 4),
             QStringList({"RadioButton1", "BitBtn1", "Button1", "Button2"}));
  }

  void focusOrderFollowsTheWindow_data() {
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("byProgram");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("path");
    // One full round starting from ComboBox1 and ending on it. The empty fifth entry is the place
    // of the unit group and is filled with the checked button for each case.
    const QStringList forward{"Edit1",   "Edit2",   "Edit3",   "Edit4",    "",
                              "BitBtn1", "Button1", "Button2", "ComboBox1"};
    const std::pair<const char*, bool> changes[] = {
        {"RadioButton2", false}, {"RadioButton3", false}, {"RadioButton3", true},
        {"RadioButton1", false}};
    for (const auto& [checked, byProgram] : changes) {
      QStringList path = forward;
      path[4] = checked;
      QStringList back = path;
      // Reversing puts the start, ComboBox1, first, but a path lists only the stops after the
      // start. So it is taken off the front and added at the end: Button2, Button1, BitBtn1, and
      // so on to Edit1, ComboBox1.
      std::reverse(back.begin(), back.end());
      back.removeFirst();
      back << "ComboBox1";
      const char* how = byProgram ? "by the program" : "by mouse";
      QTest::addRow("%s checked %s, Tab", checked, how) << QString(checked) << byProgram << false
                                                        << path;
      QTest::addRow("%s checked %s, Shift+Tab", checked, how) << QString(checked) << byProgram
                                                              << true << back;
    }
  }

  // Whatever checks a unit button, the group is one tab stop: the checked one.
  void focusOrderFollowsTheWindow() {
    QFETCH(QString, checked);
    QFETCH(bool, byProgram);
    QFETCH(bool, backwards);
    QFETCH(QStringList, path);
    if (byProgram) {
      // The click leaves the focus history of the group on RadioButton1 while setChecked checks
      // another button without focusing it. Tab must still stop at the checked one.
      QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
      Radio(qPrintable(checked))->setChecked(true);
    } else {
      QTest::mouseClick(Radio(qPrintable(checked)), Qt::LeftButton);
    }
    // Nine steps are one full round, so the walk also proves that the group takes a single stop.
    QCOMPARE(FocusPath(PlanList(), backwards ? Qt::ShiftModifier : Qt::NoModifier, 9), path);
  }

  void arrowKeysMoveInsideTheUnitGroup() {
    QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
    // An arrow key moves both the focus and the check mark. The Tab after it must leave the group
    // for BitBtn1 and not go on to RadioButton3.
    QTest::keyClick(Radio("RadioButton1"), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), Radio("RadioButton2"));
    QVERIFY(Radio("RadioButton2")->isChecked());
    QTest::keyClick(Radio("RadioButton2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Button("BitBtn1"));
    // Puts the first unit back, because later tests calculate without choosing a unit themselves.
    QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
  }

  void enterBeforeAnyPlanIsRefused() {
    // Needs the list still at -1 and the detail labels at their initial texts, so it has to stay
    // ahead of the first test that picks a row.
    PlanList()->setFocus();
    QTest::keyClick(PlanList(), Qt::Key_Return);
    // Taken straight after the key, so the box must have opened, been recorded and been dismissed
    // while the key click was still running.
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kNoPlan)});
    QCOMPARE(DetailTexts(), Texts(expected::kInitialDetail));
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
    // Selecting the old text first makes the typing replace it; the field holds at most two
    // characters, so with "00" still in place nothing more would fit.
    QTest::keyClick(Edit("Edit2"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit("Edit2"), "30");
    QTest::keyClick(Edit("Edit2"), Qt::Key_Tab);
    QTest::keyClick(Edit("Edit3"), Qt::Key_Tab);
    QTest::keyClick(Edit("Edit4"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit("Edit4"), "20000");
    QTest::keyClick(Edit("Edit4"), Qt::Key_Return);

    QCOMPARE(QApplication::focusWidget(), Edit("Edit4"));  // Enter does not move the focus
    // Worked through: 30 minutes are 1,800 seconds, at 65원 for ten seconds 180 x 65 = 11,700. Of
    // 20,000 packets 15,000 are free, and 5,000 x 1.20 = 6,000. With the basic 15,000 the total is
    // 32,700.
    QCOMPARE(DetailTexts(), Utf8List({"15,000.00원", "1,800 도수", "11,700.00원", "20,000 패킷",
                                      "6,000.00원", "32,700.00원", "32,700.00원"}));
    VerifyLabelsFitTheirTexts();
  }

  void mouseChoiceAndClickFillTheDetail() {
    ClickPlanRow(0);
    QCOMPARE(PlanList()->currentIndex(), 0);
    QCOMPARE(SummaryTexts(), Utf8List({"7,500원", "1.50원", "65원", "0 패킷"}));
    // Each field is typed anew because the test before this one left its own amounts in them.
    Retype(Edit("Edit1"), "0");
    Retype(Edit("Edit2"), "0");
    Retype(Edit("Edit3"), "5");
    Retype(Edit("Edit4"), "1");
    QTest::mouseClick(Radio("RadioButton2"), Qt::LeftButton);
    QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
    // Five seconds at 65원 for ten cost 32.50. An amount of 1 in the second unit makes 2 packets,
    // none of them free here, so 2 x 1.50 = 3.00, and 7,500 + 32.50 + 3.00 = 7,535.50.
    QCOMPARE(DetailTexts(), Utf8List({"7,500.00원", "5 도수", "32.50원", "2 패킷", "3.00원",
                                      "7,535.50원", "7,535.50원"}));
    QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
  }

  void sameRowAgainRunsTheChoiceAgain() {
    ClickPlanRow(6);
    QCOMPARE(SummaryTexts(), Utf8List({"42,000원", "0.45원", "18원", "80,000 패킷"}));
    // Spoils the label so that the second pick leaves a trace. If the choice ran only when the row
    // changed, "scribbled" would stay.
    Form1->Find<ui::AutoSizeLabel>("basiclabel")->SetCaption("scribbled");
    ClickPlanRow(6);
    QCOMPARE(LabelText("basiclabel"), Utf8("42,000원"));
  }

  void separatorRowWarnsThenZeroesThenRefuses() {
    // Two different warnings are involved: picking the separator reports a wrong plan and zeroes
    // the summary while the row stays selected, and calculating on it then reports that no plan is
    // chosen and leaves the detail labels alone.
    ClickPlanRow(3);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kWrongPlan)});
    QCOMPARE(PlanList()->currentIndex(), 3);
    QCOMPARE(SummaryTexts(), Utf8List({"0원", "0.00원", "0원", "0 패킷"}));
    const QStringList before = DetailTexts();
    QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kNoPlan)});
    QCOMPARE(DetailTexts(), before);
  }

  void arrowKeysStepThroughTheSeparator() {
    ClickPlanRow(2);
    PlanList()->setFocus();
    // Created after the click on row 2, so it counts just the two arrow keys. The count of 2 shows
    // that the separator is activated like any other row instead of being skipped.
    QSignalSpy activated(PlanList(), &QComboBox::activated);
    QTest::keyClick(PlanList(), Qt::Key_Down);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kWrongPlan)});
    QTest::keyClick(PlanList(), Qt::Key_Down);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(PlanList()->currentIndex(), 4);
    QCOMPARE(SummaryTexts(), Utf8List({"15,000원", "1.20원", "20원", "2,000 패킷"}));
  }

  void emptiedFieldIsRefilledWhenLeft_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("byMouse");
    const char* const fields[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    for (int i = 0; i < 4; ++i) {
      // Wraps round, so the field after Edit4 is Edit1. Only the mouse rows use `next`; a Tab goes
      // wherever the window's own order leads.
      const char* next = fields[(i + 1) % 4];
      QTest::addRow("%s by Tab", fields[i]) << QString(fields[i]) << QString(next) << false;
      QTest::addRow("%s by mouse", fields[i]) << QString(fields[i]) << QString(next) << true;
    }
  }

  // The minutes and seconds start as "00" but come back as "0".
  void emptiedFieldIsRefilledWhenLeft() {
    QFETCH(QString, field);
    QFETCH(QString, next);
    QFETCH(bool, byMouse);
    QLineEdit* edit = Edit(qPrintable(field));
    Retype(edit, "");
    // While the field still has the focus it must stay empty; the refill belongs to leaving it,
    // not to the change of text.
    QCOMPARE(edit->text(), QString());
    if (byMouse) {
      QTest::mouseClick(Edit(qPrintable(next)), Qt::LeftButton);
    } else {
      QTest::keyClick(edit, Qt::Key_Tab);
    }
    QCOMPARE(edit->text(), "0");
  }

  void emptiedFieldWithEnterWarnsAndStaysEmpty() {
    ClickPlanRow(1);
    Retype(Edit("Edit4"), "5");
    Retype(Edit("Edit3"), "");
    QTest::keyClick(Edit("Edit3"), Qt::Key_Return);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kBadTalkTime)});
    QCOMPARE(Edit("Edit3")->text(), "");
    // Asks the window and not the application, because the window remembers its focus control even
    // when it has not become active again after the box.
    QCOMPARE(Form1->focusWidget(), Edit("Edit3"));
    // The basic fee is written before the talk time is read, so it shows row 1's 15,000 although
    // the calculation was then refused.
    QCOMPARE(LabelText("dbasiclabel"), Utf8("15,000.00원"));
    // Clicking the button moves the focus first, so the field is refilled before reading.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
    QCOMPARE(Edit("Edit3")->text(), "0");
  }

  // The about window taking the focus is not leaving the field: coming back
  // finds it as it was, and only leaving it within the window refills it.
  void focusInAnotherWindowIsNotLeavingTheField() {
    Retype(Edit("Edit3"), "");
    Form2->show();
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QCOMPARE(Edit("Edit3")->text(), QString());
    Form2->hide();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // The field must have the focus again without any click, or the Tab below would not be leaving
    // it.
    QCOMPARE(QApplication::focusWidget(), Edit("Edit3"));
    QCOMPARE(Edit("Edit3")->text(), QString());
    QTest::keyClick(Edit("Edit3"), Qt::Key_Tab);
    QCOMPARE(Edit("Edit3")->text(), "0");
  }

  void badDataAmountLeavesTheLaterLabels() {
    ClickPlanRow(1);
    // A first, valid calculation gives the later labels known values. The second one changes the
    // minutes as well, so that the labels written before the refusal can be told from those that
    // were not reached.
    Retype(Edit("Edit1"), "0");
    Retype(Edit("Edit2"), "1");
    Retype(Edit("Edit3"), "0");
    Retype(Edit("Edit4"), "100");
    QTest::keyClick(Edit("Edit4"), Qt::Key_Return);
    const QStringList before = DetailTexts();
    Retype(Edit("Edit2"), "2");
    Retype(Edit("Edit4"), Utf8("1 MB"));
    QTest::keyClick(Edit("Edit4"), Qt::Key_Return);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kBadDataAmount)});
    // Two minutes are 120 units, and 12 x 65 = 780, so the first three labels come from the second
    // run. The other four must still hold the first run's texts.
    QCOMPARE(DetailTexts().mid(0, 3), Utf8List({"15,000.00원", "120 도수", "780.00원"}));
    QCOMPARE(DetailTexts().mid(3), before.mid(3));
  }

  void overflowReachesTheGeneralErrorBox() {
    ClickPlanRow(1);
    // Only the minutes are reset here; the hours and seconds are still 0 from the test before,
    // which the voice cost of 0.00 below depends on.
    Retype(Edit("Edit2"), "0");
    // 1e308 is itself a valid double, so it passes as a number. The arithmetic for the third unit
    // then goes past the largest double, about 1.8e308, and ends in the general error box instead
    // of the bad amount warning.
    Retype(Edit("Edit4"), "1e308");
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
    QCOMPARE(Boxes().Take(), QStringList{ErrorBox(expected::kOverflow)});
    QCOMPARE(LabelText("dvoicelabel"), Utf8("0.00원"));
    QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
    QVERIFY(Form1->isVisible());  // and the program carries on
  }

  // Pasted texts a person could leave in the data field: each is read or
  // refused as a number, never half-read.
  void hostilePastesInTheDataField_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("outcome");
    const QString refused = WarningBox(expected::kBadDataAmount);
    // 1 << 20 is 1,048,576 characters. As a number this is far beyond a double, so it counts as a
    // bad amount and not as an overflow in the calculation.
    QTest::addRow("a million digits") << QString(1 << 20, u'7') << refused;
    QTest::addRow("a million-digit exponent") << QStringLiteral("1e") + QString(1 << 20, u'9') << refused;
    QTest::addRow("a million-digit fraction")
        << QStringLiteral("0.") + QString(1 << 20, u'0') + u'1' << Utf8("0 패킷");
    QTest::addRow("full-width digits") << Utf8("１２") << refused;
    QTest::addRow("Hangul numerals") << Utf8("열두") << refused;
    QTest::addRow("a tab before") << QStringLiteral("\t12") << refused;
    // An octal escape takes at most three digits, so this is "1", a NUL and "2". QStringLiteral
    // keeps the whole array, where a plain C string would end at the NUL.
    QTest::addRow("a NUL inside") << QStringLiteral("1\0002") << refused;
    // fromUtf8 turns the bad bytes into replacement characters, so the field receives "12"
    // followed by something that is not a digit.
    QTest::addRow("bytes that are not UTF-8") << QString::fromUtf8("12\xff\xfe") << refused;
    // Too small is treated unlike too large: this reads as zero and is accepted, while 1e400 in
    // the next row is refused.
    QTest::addRow("below the smallest double") << QStringLiteral("1e-400") << Utf8("0 패킷");
    QTest::addRow("above the largest double") << QStringLiteral("1e400") << refused;
    QTest::addRow("spaces around") << QStringLiteral("  20000  ") << Utf8("20,000 패킷");
  }

  void hostilePastesInTheDataField() {
    QFETCH(QString, pasted);
    QFETCH(QString, outcome);
    // Picking a row waits longer than a double click, so it is done only when row 1 is not already
    // chosen, not again for each paste.
    if (PlanList()->currentIndex() != 1) ClickPlanRow(1);
    QApplication::clipboard()->setText(pasted);
    QTest::mouseClick(Edit("Edit4"), Qt::LeftButton);
    QTest::keyClick(Edit("Edit4"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit("Edit4"), Qt::Key_V, Qt::ControlModifier);
    // The paste must arrive whole, with its tab or NUL and at full length; otherwise the outcome
    // below would be about some other text.
    QCOMPARE(Edit("Edit4")->text(), pasted);
    QTest::keyClick(Edit("Edit4"), Qt::Key_Return);
    const QStringList boxes = Boxes().Take();
    // One column covers both results. A recorded box begins with its kind, such as "warning", so
    // it cannot be mistaken for a packet count, and a second, unexpected box would be joined on
    // and fail the comparison.
    QCOMPARE(boxes.isEmpty() ? LabelText("dpacketlabel") : boxes.join(u'|'), outcome);
  }

  void fieldsKeepTheirLengthLimits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kept");
    QTest::addRow("hours: 3") << "Edit1" << "1234" << 3;
    QTest::addRow("minutes: 2") << "Edit2" << "123" << 2;
    QTest::addRow("seconds: 2") << "Edit3" << "123" << 2;
    QTest::addRow("data: any") << "Edit4" << QString(300, u'9') << 300;
  }

  void fieldsKeepTheirLengthLimits() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, kept);
    QLineEdit* edit = Edit(qPrintable(field));
    Retype(edit, typed);
    // Extra characters are dropped at the end: "1234" in the hours field stays as "123". For the
    // data field `kept` is the full length, so nothing may be lost.
    QCOMPARE(edit->text(), typed.left(kept));
    Retype(edit, "0");
  }

  void enterOnTheAboutButtonPressesIt() {
    QPushButton* about = Button("Button1");
    about->setFocus();
    // Enter in a field calculates, but on this button it must press the button and nothing else,
    // so the detail labels may not change.
    const QStringList before = DetailTexts();
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(Form2->isVisible());
    QCOMPARE(DetailTexts(), before);
    Form2->hide();
  }

  void layoutMatchesTheDrawnPlaces() {
    QCOMPARE(Form1->size(), QSize(538, 253));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(Form1->windowTitle().startsWith(Utf8("088(WOLU) PDA 전용 요금제 TORVA 요금 계산기 - ")));
    for (const expected::Place& row : expected::kMainWindow) {
      const QString name = Utf8(row.name);
      auto* control = Form1->findChild<QWidget*>(name);
      QVERIFY2(control != nullptr, qPrintable(name));
      // The table leaves the parent empty for a control that sits directly on the window.
      QCOMPARE(control->parentWidget() == Form1 ? QString() : control->parentWidget()->objectName(),
               Utf8(row.parent));
      QCOMPARE(control->y(), row.place.y());
      // The vertical place is checked above for each row; the anchor says which horizontal edges
      // are fixed. A control whose width follows its text can be held only to the edge it is
      // aligned to.
      switch (row.anchor) {
        case expected::Anchor::Box: QCOMPARE(control->geometry(), row.place); break;
        case expected::Anchor::LeftEdge: QCOMPARE(control->x(), row.place.x()); break;
        case expected::Anchor::RightEdge:
          QCOMPARE(control->geometry().right(), row.place.right());
          break;
        case expected::Anchor::LeftAndWidening:  // never narrower than drawn
          QCOMPARE(control->x(), row.place.x());
          QCOMPARE(control->height(), row.place.height());
          QVERIFY(control->width() >= row.place.width());
          break;
      }
      QCOMPARE(control->font().bold(), row.bold);
      // The table's colours, or shades of them where they would read poorly
      // on the scheme (the theme test measures how they read).
      if (row.textColor) {
        VerifyShadeOf(control->palette().color(QPalette::WindowText), *row.textColor);
      }
      if (row.background) {
        // Without autoFillBackground the palette's window colour would be set but not painted.
        QVERIFY(control->autoFillBackground());
        VerifyShadeOf(control->palette().color(QPalette::Window), *row.background);
      }
    }
  }

  // A one-pixel border in the shadow colour at rest, in the highlight colour
  // with the focus, each shaded where it would not show on the window.
  void entryFieldsAreDrawnFlat() {
    QLineEdit* field = Edit("Edit4");
    const QColor window = Form1->palette().color(QPalette::Window);
    // Moves the focus away so that Edit4 is drawn at rest. Pixel (0, 0) lies on the one-pixel
    // border, so it gives the border colour in both states.
    Edit("Edit1")->setFocus();
    const QColor rest = field->grab().toImage().pixelColor(0, 0);
    VerifyShadeOf(rest, field->palette().color(QPalette::Dark).rgb());
    QVERIFY(ui::ContrastRatio(rest, window) >= ui::kGraphicContrast);
    field->setFocus();
    const QColor focused = field->grab().toImage().pixelColor(0, 0);
    VerifyShadeOf(focused, field->palette().color(QPalette::Highlight).rgb());
    QVERIFY(ui::ContrastRatio(focused, window) >= ui::kGraphicContrast);
  }

  // Hovered, a face takes 30 % of the selection colour; pressed, twice that.
  void flatFacesMixTheSelectionColour_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("percent");
    QTest::addRow("at rest") << int(QStyle::State_Enabled) << 0;
    QTest::addRow("hovered") << int(QStyle::State_Enabled | QStyle::State_MouseOver) << 30;
    QTest::addRow("focused") << int(QStyle::State_Enabled | QStyle::State_HasFocus) << 30;
    QTest::addRow("pressed") << int(QStyle::State_Enabled | QStyle::State_Sunken) << 60;
  }

  void flatFacesMixTheSelectionColour() {
    QFETCH(int, state);
    QFETCH(int, percent);
    QPushButton* button = Button("BitBtn1");
    const QPalette palette = button->palette();
    // The button's own palette supplies both colours, so the test holds under whatever colour
    // scheme the desktop has. At 0 percent the mix is the plain Button colour.
    const QColor expected =
        Mix(palette.color(QPalette::Highlight), palette.color(QPalette::Button), percent);
    // Compared as 8-bit values, because QColor's own equality also looks at the colour model and
    // at finer channel values.
    QCOMPARE(ButtonFace(button, QStyle::State(state)).rgb(), expected.rgb());
  }

  // The faces follow the component's own settings, not fixed numbers: a
  // look set to other levels and colours draws with those.
  void flatFacesFollowTheirSettings() {
    // Starts from the main window's settings and changes the level and three colour roles, so a
    // face still drawn with a built-in 30 % or the Highlight role would show up.
    ui::FlatLookSettings settings = ui::TForm1::FlatLook();
    settings.DimLevel = 45;
    settings.Color = {.role = QPalette::Base};
    settings.SelectColor = {.role = QPalette::Link};
    settings.CheckedColor = {.role = QPalette::Text};
    QWidget window;
    auto* button = new QPushButton(&window);
    // The style is tied to a window, so the button is made a child of the one passed here. It is
    // also handed to ButtonFace directly, as the application's style is never changed.
    ui::FlatStyle look(settings, &window);
    const QPalette palette = button->palette();
    const QColor rest = palette.color(QPalette::Base);
    const QColor select = palette.color(QPalette::Link);
    QCOMPARE(ButtonFace(button, QStyle::State_Enabled | QStyle::State_MouseOver, &look).rgb(),
             Mix(select, rest, 45).rgb());
    QCOMPARE(ButtonFace(button, QStyle::State_Enabled | QStyle::State_Sunken, &look).rgb(),
             Mix(select, rest, 90).rgb());
    // Twice 60 would be 120 %, which is cut to 100 %, so the pressed face is exactly the selection
    // colour.
    settings.DimLevel = 60;  // pressed: twice the level, but never past the colour itself
    ui::FlatStyle deep(settings, &window);
    QCOMPARE(ButtonFace(button, QStyle::State_Enabled | QStyle::State_Sunken, &deep).rgb(),
             select.rgb());

    QStyleOptionButton radio;
    radio.initFrom(button);
    radio.rect = QRect(0, 0, 13, 13);
    radio.state = QStyle::State_Enabled | QStyle::State_On;
    QImage image(radio.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    look.drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, &painter, button);
    painter.end();
    // (6, 6) is the centre of the 13 by 13 indicator and so lies inside the dot.
    QCOMPARE(image.pixelColor(6, 6).rgb(), palette.color(QPalette::Text).rgb());
  }

  // Shaded where it would not show on the field.
  void checkedRadioDotTakesTheHighlight() {
    // Relies on the earlier tests having put the first unit back.
    QRadioButton* checked = Radio("RadioButton1");
    QVERIFY(checked->isChecked());
    QStyleOptionButton option;
    option.initFrom(checked);
    const QRect indicator =
        checked->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, checked);
    const QImage image = checked->grab().toImage();
    // The rectangle is in logical pixels, the grabbed image in device pixels. At a ratio of 2 a
    // centre of (6, 6) is found at (12, 12).
    const QColor dot = image.pixelColor(indicator.center() * image.devicePixelRatio());
    VerifyShadeOf(dot, checked->palette().color(QPalette::Highlight).rgb());
    QVERIFY(ui::ContrastRatio(dot, checked->palette().color(QPalette::Base)) >=
            ui::kGraphicContrast);
  }

  // The flat look belongs to the main window: the about window's button is
  // drawn as the base style draws it.
  void flatLookStaysOnTheMainWindow() {
    const auto* flat = qobject_cast<const QProxyStyle*>(qApp->style());
    QVERIFY(flat != nullptr);
    const QStyle::State hovered = QStyle::State_Enabled | QStyle::State_MouseOver;
    auto* about = Form2->Find<QPushButton>("Button1");
    // A hovered state is used because that is where the two looks differ. The check on BitBtn1
    // below is the counterpart: without it, this comparison would also pass if the flat look were
    // drawn nowhere.
    QCOMPARE(ButtonFace(about, hovered), ButtonFace(about, hovered, flat->baseStyle()));
    QPushButton* calculate = Button("BitBtn1");
    QVERIFY(ButtonFace(calculate, hovered) != ButtonFace(calculate, hovered, flat->baseStyle()));
  }

  void windowCarriesTheProgramIcon() {
    QCOMPARE(Form1->windowIcon().availableSizes(), QList<QSize>({{32, 32}, {64, 64}}));
  }

  void controlsSayWhatTheyAre_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Left empty so that assistive tools fall back to the label's own text, the amount; the
    // description says which amount it is.
    const QString figure;  // a value label's name is its figure
    QTest::addRow("list") << "ComboBox1" << Utf8("요금제") << QString();
    QTest::addRow("hours") << "Edit1" << Utf8("시간") << QString();
    QTest::addRow("minutes") << "Edit2" << Utf8("분") << QString();
    QTest::addRow("seconds") << "Edit3" << Utf8("초") << QString();
    QTest::addRow("data") << "Edit4" << Utf8("데이터 사용 량") << QString();
    QTest::addRow("basic") << "basiclabel" << figure << Utf8("기본요금");
    QTest::addRow("packet price") << "packetlabel" << figure << Utf8("데이터 (패킷)");
    QTest::addRow("unit price") << "voicelabel" << figure << Utf8("음성(도수)");
    QTest::addRow("free") << "freelabel" << figure << Utf8("무료패킷");
    QTest::addRow("large total") << "Label12" << figure << Utf8("계산 된 예상 요금");
    QTest::addRow("detail basic") << "dbasiclabel" << figure << Utf8("기본료");
    QTest::addRow("detail voice") << "dvoicelabel" << figure << Utf8("음성 통화료");
    QTest::addRow("detail data") << "ddatalabel" << figure << Utf8("데이터 사용");
    QTest::addRow("detail packets") << "dpacketlabel" << figure << Utf8("패킷 사용");
    QTest::addRow("detail total") << "dtotallabel" << figure << Utf8("총 사용료");
    QTest::addRow("detail units") << "ddosulabel" << figure << Utf8("도수 사용");
  }

  void controlsSayWhatTheyAre() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto* widget = Form1->Find<QWidget>(control.toStdString());
    QCOMPARE(widget->accessibleName(), name);
    QCOMPARE(widget->accessibleDescription(), description);
  }

  void builderFailsLoudly_data() {
    QTest::addColumn<int>("row");
    QTest::addRow("a parent built after the row") << 0;
    QTest::addRow("a describing label that is not there") << 1;
    QTest::addRow("a kind it does not know") << 2;
  }

  void builderFailsLoudly() {
    using K = ui::ControlKind;
    QFETCH(int, row);
    // Each row holds one fault, and the test passes a span of a single row, so the exception can
    // come only from that fault. They are built on a scratch widget, which keeps the main window
    // out of it.
    const ui::ControlSpec faulty[] = {
        {.kind = K::Label, .name = "orphan", .parent = "PanelX", .text = "?"},
        {.kind = K::Label, .name = "value", .text = "0원", .describedBy = "LabelX"},
        {.kind = static_cast<K>(99), .name = "stranger"},
    };
    QWidget scratch;
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             ui::BuildControls(scratch, std::span(faulty + row, 1)));
  }

  void findingFailsLoudly() {
    // Find throws for a wrong type or an unknown name instead of returning null, which is why the
    // helpers at the top use its result without a check.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Form1->Find<QLineEdit>("Label3"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Form1->Find<QLabel>("Label99"));
  }

  void errorBoxTextGetsAFullStopAfterALetterOrDigit_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::addRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::addRow("digit") << "Disk 2" << "Disk 2.";
    QTest::addRow("full stop") << "Done." << "Done.";
    QTest::addRow("exclamation mark") << "Stop!" << "Stop!";
    QTest::addRow("space") << "trailing " << "trailing ";
    QTest::addRow("empty") << "" << "";
    // A Hangul syllable counts as a letter, so the rule goes by Unicode and not by A to Z. In the
    // row above, an empty text has no last character and stays empty.
    QTest::addRow("Hangul") << Utf8("한글") << Utf8("한글.");
  }

  void errorBoxTextGetsAFullStopAfterALetterOrDigit() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ui::ErrorBoxText(message), shown);
  }

  // Last: closing the main window ends the event loop even with the about window open.
  void closingTheMainWindowEndsTheProgram() {
    Form2->show();
    bool aboutWasShowing = false;
    // A timer of 0 ms fires only once exec() below is running, so the close happens inside the
    // event loop that it has to end.
    QTimer::singleShot(0, Form1, [&] {
      aboutWasShowing = Form2->isVisible();
      Form1->close();
    });
    // If the loop does not end by itself, this makes exec() return 1 after five seconds, so the
    // comparison below fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // a hang fails
    QCOMPARE(QApplication::exec(), 0);
    // Confirms that the about window really was open at that moment; otherwise the loop might have
    // ended merely because no window was left.
    QVERIFY(aboutWasShowing);
  }
};

UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
