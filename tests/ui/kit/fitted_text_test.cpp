// SPDX-License-Identifier: GPL-3.0-or-later
// A text too wide for its room is fitted whole: never cut, never below the
// least size, broken only where a figure breaks, and taller than the room
// only when nothing else fits.
#include <QFontMetricsF>
#include <QTest>

#include "ui/kit/fitted_text.h"
#include "ui/kit/korean_font.h"

namespace {

// The line break between `before` and `after` falls where a figure may
// break: after a group or decimal separator, at a unit or exponent after a
// digit, or at a space of `text` (left out).
bool BreaksWell(const QString& before, const QString& after, const QString& text) {
  const QChar last = before.back();
  const QChar first = after.front();
  const bool separator = (last == u',' || last == u'.') && first.isDigit();
  const bool unit = last.isDigit() && first.isLetter();
  return separator || unit || text.contains(before + u' ' + after.front());
}

}  // namespace

class FittedTextTest : public QObject {
  Q_OBJECT

 private slots:
  void fitsWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("withinRoom");  // false: nothing fits, it may be taller
    const QString grouped = QString::fromUtf8("999,999,999,983,412,864.00원");
    QTest::addRow("condensed") << QString::fromUtf8("1,550,170.00원") << QSize(78, 19) << true;
    QTest::addRow("grouped") << grouped << QSize(78, 19) << true;
    QTest::addRow("scientific") << QStringLiteral("1.48148146814814E300") << QSize(78, 19) << true;
    QTest::addRow("a count") << QString::fromUtf8("-999,999,999,999,999,872 패킷") << QSize(78, 20)
                             << true;
    QTest::addRow("a tall room") << grouped << QSize(78, 40) << true;
    QTest::addRow("too narrow") << grouped << QSize(40, 19) << false;
    QTest::addRow("nowhere to break")
        << QStringLiteral("123456789012345678901234") << QSize(40, 19) << false;
  }

  void fitsWhole() {
    QFETCH(QString, text);
    QFETCH(QSize, room);
    QFETCH(bool, withinRoom);
    const QFont font = ui::KoreanFont();
    const ui::FittedText fitted = ui::FitText(text, font, room, 14);

    QString shown = fitted.lines.join(QString());
    QCOMPARE(shown.remove(u' '), QString(text).remove(u' '));
    QVERIFY(fitted.font.pixelSize() >= 9);
    QVERIFY(fitted.font.stretch() >= 85);
    QVERIFY(fitted.size.width() <= room.width());
    const QFontMetricsF metrics(fitted.font);
    for (const QString& line : fitted.lines) {
      QVERIFY2(metrics.horizontalAdvance(line) <= fitted.size.width(), qPrintable(line));
    }
    // Stacked lines' ink lies inside their box (one line keeps a label's box).
    for (qsizetype line = 0; fitted.lines.size() > 1 && line < fitted.lines.size(); ++line) {
      const QRectF ink = metrics.tightBoundingRect(fitted.lines[line])
                             .translated(0, fitted.baseline + line * fitted.linePitch);
      QVERIFY2(ink.top() >= 0 && ink.bottom() <= fitted.size.height(),
               qPrintable(fitted.lines[line]));
    }
    QCOMPARE(fitted.size.height() <= room.height(), withinRoom);
    if (!withinRoom) return;
    for (qsizetype line = 1; line < fitted.lines.size(); ++line) {
      QVERIFY2(BreaksWell(fitted.lines[line - 1], fitted.lines[line], text),
               qPrintable(fitted.lines.join(u'|')));
    }
  }
};

QTEST_MAIN(FittedTextTest)
#include "fitted_text_test.moc"
