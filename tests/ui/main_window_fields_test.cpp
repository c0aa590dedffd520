// SPDX-License-Identifier: GPL-3.0-or-later
// The entry fields, the unit buttons and the focus moving between them, with
// keys and mouse clicks on the live controls.
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

// The names of the controls the focus visits from `start`, one key each.
QStringList FocusPath(QWidget* start, Qt::KeyboardModifiers modifiers, int steps) {
  // The start control gets the focus but is not listed; the path holds only where each key press
  // lands.
  start->setFocus();
  QStringList path;
  for (int i = 0; i < steps; ++i) {
    // The key goes to whatever holds the focus now, so each step carries on from the one before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    path << QApplication::focusWidget()->objectName();
  }
  return path;
}

}  // namespace

class MainWindowFieldsTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  // Qt's own context menu of a line is Korean from the first. The menu key
  // as a desktop delivers it.
  void contextMenuIsKoreanFromTheFirst() {
    QLineEdit* line = Field("Edit2");
    const QPoint centre = line->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, line->mapToGlobal(centre));
    QApplication::sendEvent(line, &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList entries;
    for (QAction* action : menu->actions()) entries << action->text();
    menu->close();
    QCOMPARE(entries.value(0).section(u'\t', 0, 0), Utf8("실행 취소(&U)"));
  }

  // From either side, the unit group is entered at its checked button.
  void freshWindowEntersTheUnitGroupAtTheCheckedButton() {
    // Going backwards from the plan list wraps round to the end of the window. RadioButton1 must
    // still be the checked button here, as both expected paths name it.
    QCOMPARE(FocusPath(PlanList(), Qt::ShiftModifier, 5),
             QStringList({"Button2", "Button1", "BitBtn1", "RadioButton1", "Edit4"}));
    QCOMPARE(FocusPath(Field("Edit4"), Qt::NoModifier, 4),
             QStringList({"RadioButton1", "BitBtn1", "Button1", "Button2"}));
  }

  void focusOrderFollowsTheWindow_data() {
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("byProgram");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("path");
    // The empty fifth entry stands for the unit group; each row puts its checked button there
    // through path[4].
    const QStringList forward{"Edit1",   "Edit2",   "Edit3",   "Edit4",    "",
                              "BitBtn1", "Button1", "Button2", "ComboBox1"};
    const std::pair<const char*, bool> changes[] = {{"RadioButton2", false},
                                                    {"RadioButton3", false},
                                                    {"RadioButton3", true},
                                                    {"RadioButton1", false}};
    for (const auto& [checked, byProgram] : changes) {
      QStringList path = forward;
      path[4] = checked;
      // Reversed, the path begins with ComboBox1, where the walk starts, so that entry moves to
      // the end: Button2, Button1, BitBtn1, the checked button, Edit4 down to Edit1, then
      // ComboBox1.
      QStringList back = path;
      std::reverse(back.begin(), back.end());
      back.removeFirst();
      back << "ComboBox1";
      const char* how = byProgram ? "by the program" : "by mouse";
      QTest::addRow("%s checked %s, Tab", checked, how)
          << QString(checked) << byProgram << false << path;
      QTest::addRow("%s checked %s, Shift+Tab", checked, how)
          << QString(checked) << byProgram << true << back;
    }
  }

  // Whatever checks a unit button, the group is one tab stop: the checked one.
  void focusOrderFollowsTheWindow() {
    QFETCH(QString, checked);
    QFETCH(bool, byProgram);
    QFETCH(bool, backwards);
    QFETCH(QStringList, path);
    if (byProgram) {
      // Checking a button that is already checked changes nothing, and an earlier row may have
      // left this one checked. Clicking RadioButton1 first makes setChecked a real change, made
      // without a click or key on the button itself.
      QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
      Radio(checked.toStdString())->setChecked(true);
    } else {
      QTest::mouseClick(Radio(checked.toStdString()), Qt::LeftButton);
    }
    // Nine steps make one full circle: the eight other stops, then the plan list again. A second
    // tab stop in the unit group would shift every later entry.
    QCOMPARE(FocusPath(PlanList(), backwards ? Qt::ShiftModifier : Qt::NoModifier, 9), path);
  }

  void arrowKeysMoveInsideTheUnitGroup() {
    QTest::mouseClick(Radio("RadioButton1"), Qt::LeftButton);
    QTest::keyClick(Radio("RadioButton1"), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), Radio("RadioButton2"));
    QVERIFY(Radio("RadioButton2")->isChecked());
    // RadioButton3 comes next in the group, yet Tab has to skip it and leave for the button after
    // the group.
    QTest::keyClick(Radio("RadioButton2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Button("BitBtn1"));
  }

  void emptiedFieldIsRefilledWhenLeft_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("byMouse");
    const char* const fields[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    // The next field wraps round, so Edit4 is left by clicking Edit1. Only the mouse rows use it;
    // the Tab rows go wherever the focus order leads.
    for (int i = 0; i < 4; ++i) {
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
    QLineEdit* edit = Field(field.toStdString());
    Retype(edit, "");
    // Still empty at this point, which shows that the refill waits for the focus to leave and does
    // not happen while typing.
    QCOMPARE(edit->text(), QString());
    if (byMouse) {
      QTest::mouseClick(Field(next.toStdString()), Qt::LeftButton);
    } else {
      QTest::keyClick(edit, Qt::Key_Tab);
    }
    QCOMPARE(edit->text(), "0");
  }

  void emptiedFieldWithEnterWarnsAndStaysEmpty() {
    ClickPlanRow(1);
    // A valid data amount leaves the emptied seconds as the only entry to warn about.
    Retype(Field("Edit4"), "5");
    Retype(Field("Edit3"), "");
    PressEnter();
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kBadTalkTime)});
    QCOMPARE(Field("Edit3")->text(), "");
    // Asks the window for its own focus control, which it remembers even while another window is
    // active. QApplication::focusWidget() would depend on the activation having come back after
    // the warning.
    QCOMPARE(Form1->focusWidget(), Field("Edit3"));
    // The basic charge is written although the talk time is refused, so the calculation fills it
    // in before it reads the time.
    QCOMPARE(LabelText("dbasiclabel"), Utf8("15,000.00원"));
    // Clicking the button moves the focus first, so the field is refilled before reading.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    ClickCalculate();
    QCOMPARE(Field("Edit3")->text(), "0");
  }

  // The about window taking the focus is not leaving the field: coming back
  // finds it as it was, and only leaving it within the window refills it.
  void focusInAnotherWindowIsNotLeavingTheField() {
    Retype(Field("Edit3"), "");
    Form2->show();
    // Activation can take effect later, so the text is read only after the wait. Read sooner, the
    // field might be empty merely because the focus had not moved yet.
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QCOMPARE(Field("Edit3")->text(), QString());
    Form2->hide();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Field("Edit3"));
    QCOMPARE(Field("Edit3")->text(), QString());
    QTest::keyClick(Field("Edit3"), Qt::Key_Tab);
    QCOMPARE(Field("Edit3")->text(), "0");
  }

  void fieldsKeepTheirLengthLimits_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kept");
    QTest::addRow("hours: 3") << "Edit1"
                              << "1234" << 3;
    QTest::addRow("minutes: 2") << "Edit2"
                                << "123" << 2;
    QTest::addRow("seconds: 2") << "Edit3"
                                << "123" << 2;
    // With no limit to meet, all 300 digits have to stay.
    QTest::addRow("data: any") << "Edit4" << QString(300, u'9') << 300;
  }

  void fieldsKeepTheirLengthLimits() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, kept);
    QLineEdit* edit = Field(field.toStdString());
    Retype(edit, typed);
    // Typing past the limit drops the later characters: "1234" in Edit1 leaves "123".
    QCOMPARE(edit->text(), typed.left(kept));
  }

  void enterOnTheAboutButtonPressesIt() {
    QPushButton* about = Button("Button1");
    about->setFocus();
    // Taken before the key press, so that a calculation set off by Enter would show as changed
    // figures.
    const QStringList before = DetailTexts();
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(Form2->isVisible());
    QCOMPARE(DetailTexts(), before);
  }
};

UI_TEST_MAIN(MainWindowFieldsTest)
#include "main_window_fields_test.moc"
