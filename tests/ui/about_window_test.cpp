// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: opened from the main window, brought forward rather than
// duplicated, hidden by its own button and by its close box.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "expected_layout.h"
#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

// Drives the about window through real mouse clicks on the main window's button and checks where
// it opens, how it hides and what it keeps between showings. Form1 is the main window and Form2
// the about window. Tests that look at Form2 after a click first wait until it is exposed, since
// the window system shows it in its own time.
QPushButton* AboutButton() { return Form1->Find<QPushButton>("Button1"); }
int OpenAboutWindows() {
  int count = 0;
  // The top-level widgets include hidden windows and those of other types, so both are filtered
  // out.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (dynamic_cast<ui::TForm2*>(window) != nullptr && window->isVisible()) ++count;
  }
  return count;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. Q_OBJECT in a source file needs
// the moc include at its end, or the class does not link.
class AboutWindowTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  void hiddenUntilAsked() {
    QVERIFY(MakeTheWindowsAnew());
    QVERIFY(!Form2->isVisible());
  }

  void opensCentredAtItsOuterSize() {
    QVERIFY(MakeTheWindowsAnew());  // its first showing
    QTest::mouseClick(AboutButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->windowTitle(), Utf8("제작자 소개"));
    QCOMPARE(Form2->frameGeometry().size(), QSize(279, 201));
    QCOMPARE(Form2->frameGeometry().topLeft(), CentredOnScreen(Form2));
    QVERIFY(Form2->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(Form2->minimumSize() != Form2->maximumSize());  // resizable
  }

  void askingAgainBringsTheSameWindowForward() {
    QTest::mouseClick(AboutButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    Form1->activateWindow();
    // The main window must really be active before the second click. Otherwise the about window
    // could still be active from its first showing, and the last wait would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::mouseClick(AboutButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(Form2));
    QCOMPARE(OpenAboutWindows(), 1);
  }

  void itsButtonHidesIt() {
    QTest::mouseClick(AboutButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QTest::mouseClick(Form2->Find<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(!Form2->isVisible());
    QVERIFY(Form1->isVisible());
  }

  // Whichever about window it is on.
  void itsButtonHidesItsOwnWindow() {
    // A second window besides Form2: a button that hid the global one would leave this one
    // visible.
    ui::TForm2 other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::mouseClick(other.Find<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(!other.isVisible());
  }

  void cannotBeMadeSmallerThanItsControlsNeed() {
    QCOMPARE(Form2->minimumSize(), QSize(269, 175));
    // Qt holds a resize to the minimum size, so asking for 100 by 50 gives the minimum.
    Form2->resize(100, 50);
    QCOMPARE(Form2->size(), QSize(269, 175));
  }

  void laterShowingsKeepWhereTheUserLeftIt() {
    QTest::mouseClick(AboutButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // Larger than the minimum size, so it can come back unchanged. Set and read without the window
    // frame, unlike the outer size checked at the first showing.
    const QRect moved(40, 50, 320, 240);
    Form2->setGeometry(moved);
    QVERIFY(Form2->close());  // the close box hides it
    QVERIFY(!Form2->isVisible());
    QVERIFY(Form1->isVisible());
    QTest::mouseClick(AboutButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->geometry(), moved);
  }

  void creditsSitWhereDrawn() {
    for (const expected::Place& row : expected::kAboutWindow) {
      const QString name = Utf8(row.name);
      auto* control = Form2->findChild<QWidget*>(name);
      QVERIFY2(control != nullptr, qPrintable(name));
      QCOMPARE(control->pos(), row.place.topLeft());
      // Only controls anchored as a box have their size compared; for the others the position
      // alone counts.
      if (row.anchor == expected::Anchor::Box) QCOMPARE(control->size(), row.place.size());
    }
    // Just the four characters of the caption are compared, not the name after them.
    QCOMPARE(Form2->Find<QLabel>("Label1")->text().left(4), Utf8("이름: "));
  }
};

UI_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
