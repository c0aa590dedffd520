// SPDX-License-Identifier: GPL-3.0-or-later
// A bounded run of random key presses and clicks on the live main window:
// typing all sorts of text, Tab and Enter, picking rows (the separator too),
// the unit buttons, 계산, 제작자 소개 and 요금제 비교 (whose window then follows
// every event), one 1 MB paste. After every event
// each value label shows a text of its display pattern, the talk-time fields
// hold no more than their limits, and only the calculator's own warnings and
// error have appeared. MONKEY_SEED and MONKEY_EVENTS replay or lengthen a run.
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <random>

#include "message_box_watcher.h"
#include "ui/comparison/month/Unit3.h"
#include "ui/comparison_loader.h"
#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

struct LabelRule {
  std::string_view name;
  QRegularExpression pattern;
};

std::vector<LabelRule> LabelRules() {
  std::vector<LabelRule> rules;
  for (const expected::LabelShape& shape : expected::kLabelShapes) {
    rules.push_back({shape.label, QRegularExpression(Utf8(shape.shown))});
  }
  return rules;
}

QStringList AllowedBoxes() {
  return {WarningBox(expected::kWrongPlan), WarningBox(expected::kNoPlan),
          WarningBox(expected::kBadTalkTime), WarningBox(expected::kBadDataAmount),
          ErrorBox(expected::kOverflow)};
}

// What a person might type into a field.
const QStringList kTypedPieces = {
    "0",        "1",        "2",     "5",      "9",           "00", "30", "100", "a",
    "x",        "E",        "e",     "+",      "-",           ".",  ",",  " ",   Utf8("가"),
    Utf8("원"), Utf8("１"), "1e308", "1e-400", "99999999999", "1e", "\t"};

// Latin-1 text as key presses; Hangul and full-width text as an input
// method commits it.
void Type(QLineEdit* field, const QString& text) {
  bool latin1 = true;
  for (QChar c : text) latin1 = latin1 && c.unicode() < 0x100;
  if (latin1) {
    QTest::keyClicks(field, text);
    return;
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(field, &commit);
}

int EnvOr(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

}  // namespace

class MonkeyTest : public WindowTest {
  Q_OBJECT

 private slots:
  // Enter on 요금제 비교 opens the comparison, which then follows every event.
  void initTestCase() {
    ui::UseComparisonMaker(
        [](ui::ComparisonHost& host) -> ui::ComparisonWindow* { return new ui::TForm3(host); });
    QVERIFY(ShowMainWindow());
  }

  void randomEventsKeepTheWindowSound() {
    const auto seed = static_cast<unsigned>(EnvOr("MONKEY_SEED", 20261215));
    const int events = EnvOr("MONKEY_EVENTS", 3000);
    const int pasteAt = events / 3;
    qInfo("monkey: seed %u, %d events (MONKEY_SEED replays)", seed, events);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    const std::vector<LabelRule> rules = LabelRules();
    const QStringList allowed = AllowedBoxes();
    QLineEdit* const fields[] = {Form1->Find<QLineEdit>("Edit1"), Form1->Find<QLineEdit>("Edit2"),
                                 Form1->Find<QLineEdit>("Edit3"), Form1->Find<QLineEdit>("Edit4")};
    const int limits[] = {3, 2, 2};
    QRadioButton* const units[] = {Form1->Find<QRadioButton>("RadioButton1"),
                                   Form1->Find<QRadioButton>("RadioButton2"),
                                   Form1->Find<QRadioButton>("RadioButton3")};
    auto* list = Form1->Find<QComboBox>("ComboBox1");
    auto* calculate = Form1->Find<QPushButton>("BitBtn1");
    auto* about = Form1->Find<QPushButton>("Button1");
    int boxes = 0;

    for (int event = 0; event < events; ++event) {
      if (!Form1->isActiveWindow()) {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
      }
      QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
      if (event == pasteAt) {
        QApplication::clipboard()->setText(QString(1 << 20, u'7'));
        QTest::mouseClick(fields[3], Qt::LeftButton);
        QTest::keyClick(fields[3], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(fields[3], Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fields[3]->text().size(), 1 << 20);
        QTest::keyClick(fields[3], Qt::Key_Return);
        QTest::keyClick(fields[3], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(fields[3], Qt::Key_Delete);
      }
      switch (pick(12)) {
        case 0:
        case 1:
        case 2: {
          QLineEdit* field = fields[pick(4)];
          QTest::mouseClick(field, Qt::LeftButton);
          Type(field, kTypedPieces[pick(kTypedPieces.size())]);
          break;
        }
        case 3: QTest::keyClick(focus, Qt::Key_Tab); break;
        case 4: QTest::keyClick(focus, Qt::Key_Tab, Qt::ShiftModifier); break;
        case 5: QTest::keyClick(focus, pick(2) ? Qt::Key_Return : Qt::Key_Enter); break;
        case 6:
          list->setFocus();
          QTest::keyClick(list, pick(2) ? Qt::Key_Down : Qt::Key_Up);
          break;
        case 7: QTest::mouseClick(units[pick(3)], Qt::LeftButton); break;
        case 8: QTest::mouseClick(calculate, Qt::LeftButton); break;
        case 9:
          QTest::mouseClick(about, Qt::LeftButton);
          if (pick(2)) QTest::mouseClick(Form2->Find<QPushButton>("Button1"), Qt::LeftButton);
          break;
        case 10: QTest::keyClick(focus, Qt::Key_Backspace); break;
        case 11: {
          QLineEdit* field = fields[pick(4)];
          QTest::mouseClick(field, Qt::LeftButton);
          QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(field, Qt::Key_Delete);
          break;
        }
      }
      const QStringList shown = Boxes().Take();
      boxes += shown.size();
      for (const QString& box : shown) {
        QVERIFY2(allowed.contains(box),
                 qPrintable(QStringLiteral("event %1: unexpected box %2").arg(event).arg(box)));
      }
      for (const LabelRule& rule : rules) {
        const QString text = Form1->Find<QLabel>(rule.name)->text();
        QVERIFY2(
            rule.pattern.match(text).hasMatch(),
            qPrintable(
                QStringLiteral("event %1: %2 shows '%3'").arg(event).arg(Utf8(rule.name), text)));
      }
      for (int i = 0; i < 3; ++i) QVERIFY(fields[i]->text().size() <= limits[i]);
    }
    QVERIFY(Form1->isVisible());
    qInfo("monkey: %d events, %d message boxes dismissed", events, boxes);
  }
};

UI_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
