// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast ratios against the values the accessibility guidelines publish,
// and the shade that reaches a contrast where a colour does not.
#include <QTest>

#include "ui/kit/contrast.h"

namespace {

// Checks ui::ContrastRatio against known figures, then uses that ratio to judge
// ui::ContrastingShade. The second test relies on the first: if the ratio is wrong, its verdicts
// on shades mean little. WithLightness rebuilds a colour at another HSL lightness with hue and
// saturation kept, which lets the test try the shade one step nearer the original.
QColor WithLightness(const QColor& colour, int lightness) {
  return QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), lightness);
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void ratioMatchesThePublishedFigures_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // Both orders of the pair are listed because the ratio must not depend on which colour comes
    // first.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x12608a) << QColor(0x12608a) << 1.0;
    QTest::newRow("#767676, the lightest grey for text on white")
        << QColor(0x767676) << QColor(Qt::white) << 4.54;
    // Together with the row above this brackets 4.5: one grey level moves the ratio from 4.54 to
    // 4.48.
    QTest::newRow("#777777 just misses") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure red on white") << QColor(0xff0000) << QColor(Qt::white) << 4.0;
    QTest::newRow("pure blue on white") << QColor(0x0000ff) << QColor(Qt::white) << 8.59;
  }

  void ratioMatchesThePublishedFigures() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The expected figures have two decimals, so half a unit of the last one is allowed.
    QVERIFY2(qAbs(ui::ContrastRatio(first, second) - ratio) < 0.005,
             qPrintable(QString::number(ui::ContrastRatio(first, second))));
  }

  void shadeIsTheNearestThatReaches_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("against");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<int>("direction");  // -1 darker, 0 unchanged, 1 lighter
    QTest::newRow("black on white stays") << QColor(Qt::black) << QColor(Qt::white) << 4.5 << 0;
    // Red starts at about 3.5 against this face, short of 4.5, and has to darken; on the dark face
    // below it has to lighten instead.
    QTest::newRow("red total on a light face") << QColor(0xff0000) << QColor(0xefefef) << 4.5 << -1;
    QTest::newRow("red total on a dark face") << QColor(0xff0000) << QColor(0x222020) << 4.5 << 1;
    QTest::newRow("heading blue behind white")
        << QColor(0x0080ff) << QColor(Qt::white) << 4.5 << -1;
    // The ratio starts at 1, and white cannot get lighter, so darker is the one way left.
    QTest::newRow("white text on a white panel")
        << QColor(Qt::white) << QColor(Qt::white) << 4.5 << -1;
    QTest::newRow("dark border on a dark window, as a line")
        << QColor(0x302f2e) << QColor(0x222020) << 3.0 << 1;
    QTest::newRow("line that already shows stays")
        << QColor(0x308cc6) << QColor(0xefefef) << 3.0 << 0;
  }

  void shadeIsTheNearestThatReaches() {
    QFETCH(QColor, colour);
    QFETCH(QColor, against);
    QFETCH(double, minimum);
    QFETCH(int, direction);
    const QColor shade = ui::ContrastingShade(colour, against, minimum);
    QVERIFY(ui::ContrastRatio(shade, against) >= minimum);
    // A grey has no hue and Qt reports -1 for it, so this also holds for the black and white rows.
    QCOMPARE(shade.hslHue(), colour.hslHue());
    QCOMPARE(shade.hslSaturation(), colour.hslSaturation());
    const int moved = shade.lightness() - colour.lightness();
    // Reduces the move to its sign: a change of -12 gives 0 - 1 = -1, darker.
    QCOMPARE((moved > 0) - (moved < 0), direction);
    // An unchanged colour already reaches the minimum, so the check below would fail for it.
    if (direction != 0) {
      // One step back towards the colour no longer reaches the minimum.
      const QColor nearer = WithLightness(colour, shade.lightness() - direction);
      QVERIFY(ui::ContrastRatio(nearer, against) < minimum);
    }
  }
};

QTEST_APPLESS_MAIN(ContrastTest)
#include "contrast_test.moc"
