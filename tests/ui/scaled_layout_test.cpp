// SPDX-License-Identifier: GPL-3.0-or-later
// The main and about windows at the scale QT_SCALE_FACTOR sets (the test runs
// at 1, 1.5 and 2): the layout stays in 96-dpi logical pixels, renders at the
// device scale, and no caption or figure is clipped or covered.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "figure_checks.h"
#include "layout_checks.h"
#include "ui/kit/auto_size_label.h"
#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

qreal ExpectedScale() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }

}  // namespace

class ScaledLayoutTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  void rendersAtTheDeviceScale() {
    QCOMPARE(Form1->size(), QSize(538, 253));
    QCOMPARE(Form1->devicePixelRatioF(), ExpectedScale());
    const QPixmap shot = Form1->grab();
    QCOMPARE(shot.devicePixelRatio(), ExpectedScale());
    QCOMPARE(shot.size(), (QSizeF(538, 253) * ExpectedScale()).toSize());
  }

  void mainWindowCaptionsFit() { CheckCaptionsFit(Form1, ui::TForm1::Spec().rows); }

  // Two digits show whole in each time field: its default and any minute or
  // second value. A third digit of the hours may scroll.
  void timeFieldsShowTwoDigitsWhole_data() {
    QTest::addColumn<QString>("field");
    QTest::addRow("hours") << "Edit1";
    QTest::addRow("minutes") << "Edit2";
    QTest::addRow("seconds") << "Edit3";
  }

  void timeFieldsShowTwoDigitsWhole() {
    QFETCH(QString, field);
    auto* edit = Form1->Find<QLineEdit>(field.toStdString());
    const QString initial = edit->text();
    QVERIFY2(ShowsWhole(edit, initial), qPrintable(initial));
    for (int value = 0; value < 100; ++value) {
      const QString text = QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
      QVERIFY2(ShowsWhole(edit, text), qPrintable(text));
    }
    edit->setText(initial);
  }

  // At every scale: the worked example's figures as drawn, long ones fitted.
  void figuresFitAsDrawn() { figures::CalculateTheWorkedExample(); }

  void longFiguresStayWholeAndClear_data() { figures::AddLongUsages(); }
  void longFiguresStayWholeAndClear() { figures::CalculateLongUsage(); }

  void valueLabelsDoNotOverlap() {
    const char* const names[] = {"basiclabel",  "packetlabel", "voicelabel",  "freelabel",
                                 "dbasiclabel", "ddosulabel",  "dvoicelabel", "dpacketlabel",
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

  // The comparison button lies in free space, whatever the large total shows.
  void compareButtonOverlapsNothing() {
    auto* button = Form1->Find<QPushButton>("Button2");
    auto* total = Form1->Find<ui::AutoSizeLabel>("Label12");
    const QString shown = total->text();
    for (const QString& text : {shown, QStringLiteral("-1.79769313486232E308"),
                                QString::fromUtf8("-999,999,999,999,999,999.99원")}) {
      total->SetCaption(text);
      for (QWidget* control : Form1->findChildren<QWidget*>()) {
        if (control == button || !control->isVisible()) continue;
        const QRect place(control->mapTo(Form1, QPoint(0, 0)), control->size());
        QVERIFY2(!place.intersects(button->geometry()),
                 qPrintable(control->objectName() + u' ' + text));
      }
    }
    total->SetCaption(shown);
  }

  void aboutWindowCaptionsFit() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    CheckCaptionsFit(Form2, ui::TForm2::Spec().rows);
  }
};

UI_TEST_MAIN(ScaledLayoutTest)
#include "scaled_layout_test.moc"
