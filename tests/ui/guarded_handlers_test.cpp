// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers that follow typing and the unit choice, and
// its close, run through the application's Guard too: an error escaping them shows the
// general error box, and the program carries on.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

#include "ui/comparison_loader.h"
#include "ui_test_main.h"

using ui::Form1;

namespace {

// A comparison that fails on every change once it shows.
class FailingComparison : public QWidget, public ui::ComparisonWindow {
 public:
  void Open() override { show(); }
  void Follow(const engine::EntriesRead&) override {
    if (isVisible()) throw std::runtime_error("비교 실패");
  }
  QWidget& Window() override { return *this; }
  void PreviewEstimate(const engine::EntriesRead&) override {
    throw std::runtime_error("비교 실패");
  }
  bool MayQuit() override { throw std::runtime_error("비교 실패"); }
  void OpenPlanFile(const QString&) override { throw std::runtime_error("비교 실패"); }
};

QString FailureBox() {
  return Describe(QMessageBox::Critical, QStringLiteral("pdafee.example.com"), Utf8("비교 실패."));
}

}  // namespace

class GuardedHandlersTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ui::UseComparisonMaker(
        [](ui::ComparisonHost&) -> ui::ComparisonWindow* { return new FailingComparison; });
    QVERIFY(ShowMainWindow());
  }

  // Each function starts with the failing comparison showing.
  void init() {
    MainWindowTest::init();
    QTest::mouseClick(Form1->Find<QPushButton>("Button2"), Qt::LeftButton);
  }

  void typingInAFieldIsGuarded() {
    QTest::keyClick(Form1->Find<QLineEdit>("Edit4"), Qt::Key_5);
    QCOMPARE(Boxes().Take(), QStringList{FailureBox()});
  }

  void choosingAUnitIsGuarded() {
    QTest::mouseClick(Form1->Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
    QCOMPARE(Boxes().Take(), QStringList{FailureBox()});
  }

  void printShortcutIsGuarded() {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(Boxes().Take(), QStringList{FailureBox()});
  }

  // Unsure whether the user's work is saved, the program keeps running.
  void quittingIsGuarded() {
    QVERIFY(!Form1->close());
    QCOMPARE(Boxes().Take(), QStringList{FailureBox()});
    QVERIFY(Form1->isVisible());
  }
};

UI_TEST_MAIN(GuardedHandlersTest)
#include "guarded_handlers_test.moc"
