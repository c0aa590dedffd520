// The main and about windows at the scale QT_SCALE_FACTOR sets (the test runs
// at 1, 1.5 and 2): the layout stays in 96-dpi logical pixels, renders at the
// device scale, and no caption is clipped or covered.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/auto_size_label.h"
#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

qreal ExpectedScale() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }

// Every caption of the window's controls fits its control, and every control
// lies inside its parent.
void CheckCaptionsFit(QWidget* window, std::span<const ui::ControlSpec> layout) {
  for (const ui::ControlSpec& row : layout) {
    const QString name = ui::FromUtf8(row.name);
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
    if (auto* label = dynamic_cast<ui::AutoSizeLabel*>(control)) {
      QVERIFY2(label->size() == label->sizeHint(), qPrintable(name));
    } else if (auto* panel = qobject_cast<QLabel*>(control)) {
      QVERIFY2(panel->width() >= panel->fontMetrics().horizontalAdvance(panel->text()),
               qPrintable(name));
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      for (int row = 0; row < list->count(); ++row) {
        const int arrow = list->height();  // the drop-down button is about square
        QVERIFY2(list->width() - arrow >=
                     list->fontMetrics().horizontalAdvance(list->itemText(row)) + 8,
                 qPrintable(list->itemText(row)));
      }
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
      QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(name));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                         (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
      QVERIFY2(button->width() >= needed + 4, qPrintable(name));
    }
  }
}

}  // namespace

class ScaledLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(ShowMainWindow()); }

  void rendersAtTheDeviceScale() {
    QCOMPARE(Form1->size(), QSize(538, 253));
    QCOMPARE(Form1->devicePixelRatioF(), ExpectedScale());
    const QPixmap shot = Form1->grab();
    QCOMPARE(shot.devicePixelRatio(), ExpectedScale());
    QCOMPARE(shot.size(), (QSizeF(538, 253) * ExpectedScale()).toSize());
  }

  void mainWindowCaptionsFit() { CheckCaptionsFit(Form1, ui::TForm1::Layout()); }

  void valueLabelsDoNotOverlap() {
    const char* const names[] = {"basiclabel",  "packetlabel", "voicelabel",   "freelabel",
                                 "dbasiclabel", "ddosulabel",  "dvoicelabel",  "dpacketlabel",
                                 "ddatalabel",  "Label12",     "dtotallabel"};
    QList<QPair<QString, QRect>> placed;
    for (const char* name : names) {
      auto* label = Form1->Find<QLabel>(name);
      placed.append({name, QRect(label->mapTo(Form1, QPoint(0, 0)), label->size())});
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
      for (qsizetype j = i + 1; j < placed.size(); ++j) {
        QVERIFY2(!placed[i].second.intersects(placed[j].second),
                 qPrintable(placed[i].first + u' ' + placed[j].first));
      }
    }
  }

  void aboutWindowCaptionsFit() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    CheckCaptionsFit(Form2, ui::TForm2::Layout());
  }
};

UI_TEST_MAIN(ScaledLayoutTest)
#include "scaled_layout_test.moc"
