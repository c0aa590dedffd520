// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's figures after a calculation, typed in as a person would:
// at the design's places and in the design's font where they fit, and
// otherwise each still whole, readable and clear of its caption and of
// everything else beside it.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "expected_layout.h"
#include "ui/kit/auto_size_label.h"
#include "ui/kit/bevel.h"
#include "ui/kit/contrast.h"
#include "window_driver.h"

namespace figures {

// The least a figure may be drawn at to read: a 9-pixel font at 85 % of its
// width.
constexpr int kLeastPixelSize = 9;
constexpr int kLeastStretch = 85;

// Every label that shows a figure: the plan summary and the fee detail.
inline QList<ui::AutoSizeLabel*> Figures() {
  QList<ui::AutoSizeLabel*> figures;
  for (std::string_view name : expected::kSummaryLabels) {
    figures << ui::Form1->Find<ui::AutoSizeLabel>(name);
  }
  for (std::string_view name : expected::kDetailLabels) {
    figures << ui::Form1->Find<ui::AutoSizeLabel>(name);
  }
  return figures;
}

// What a control takes up beside a figure: a divider only its etched line.
inline QRect Footprint(const QWidget& control) {
  if (dynamic_cast<const ui::Bevel*>(&control) == nullptr) return control.geometry();
  const QRect box = control.geometry();
  return box.width() > box.height() ? QRect(box.topLeft(), QSize(box.width(), 2))
                                    : QRect(box.topLeft(), QSize(2, box.height()));
}

// How much `image` differs from its commonest colour, summed over its
// pixels (each channel's difference, 0 to 1), and the box of the pixels
// that differ clearly.
struct Ink {
  double amount = 0;
  QRect box;
};

inline Ink InkOf(const QImage& image) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  const QColor background(std::max_element(counts.cbegin(), counts.cend()).key());
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int difference = qAbs(pixel.red() - background.red()) +
                             qAbs(pixel.green() - background.green()) +
                             qAbs(pixel.blue() - background.blue());
      ink.amount += difference / (3 * 255.0);
      if (difference > 96) ink.box |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The ink of `lines` drawn in `font` and the figure's colours (dimmed if it
// is), each line well apart from the others and from the edges, at the
// window's scale.
inline Ink FreeInk(const QStringList& lines, const QFont& font, const ui::AutoSizeLabel& figure) {
  const qreal scale = figure.devicePixelRatioF();
  const int gap = 3 * font.pixelSize();
  QImage image((QSizeF(2 * figure.width() + 2 * gap, gap * (lines.size() + 1)) * scale).toSize(),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  const QColor background = figure.palette().color(figure.backgroundRole());
  const QColor text = figure.palette().color(figure.foregroundRole());
  image.fill(background);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(figure.IsDimmed() ? ui::DimmedShade(text, background) : text);
  for (qsizetype line = 0; line < lines.size(); ++line) {
    painter.drawText(QPointF(gap, gap * (line + 1)), lines[line]);
  }
  painter.end();
  return InkOf(image);
}

// Each figure lies inside its parent (inside a panel's frame), overlaps
// neither its caption nor any other control beside it, shows every
// character of its text (as much ink as the lines drawn freely, as wide as
// the widest) and draws it at no less than the least size and width.
inline void VerifyFiguresWholeAndClear() {
  for (ui::AutoSizeLabel* figure : Figures()) {
    const QString name = figure->objectName();
    QWidget* parent = figure->parentWidget();
    const QRect inside = parent == ui::Form1 ? parent->rect() : parent->contentsRect();
    QVERIFY2(inside.contains(figure->geometry()), qPrintable(name));
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == figure || !other->isVisible()) continue;
      QVERIFY2(!figure->geometry().intersects(Footprint(*other)),
               qPrintable(name + QStringLiteral(" covers ") + other->objectName()));
    }

    const QFont font = figure->DrawnFont();
    const QStringList lines = figure->DrawnLines();
    QCOMPARE(lines.join(QString()).remove(u' '), figure->text().remove(u' '));
    QVERIFY2(font.pixelSize() >= kLeastPixelSize, qPrintable(name));
    QVERIFY2((font.stretch() == QFont::AnyStretch ? 100 : font.stretch()) >= kLeastStretch,
             qPrintable(name));

    const Ink shown = InkOf(figure->grab().toImage());
    const Ink whole = FreeInk(lines, font, *figure);
    QVERIFY2(
        std::abs(shown.amount - whole.amount) <= 0.01 * whole.amount,
        qPrintable(QStringLiteral("%1: %2 of %3").arg(name).arg(shown.amount).arg(whole.amount)));
    int widest = 0;
    for (const QString& line : lines) {
      widest = std::max(widest, FreeInk({line}, font, *figure).box.width());
    }
    QVERIFY2(shown.box.width() >= widest - 1,
             qPrintable(
                 QStringLiteral("%1: %2 of %3 wide").arg(name).arg(shown.box.width()).arg(widest)));
  }
}

// The rows of expected::kMainWindow that place one of `names`.
template <std::size_t N>
QList<expected::Place> PlacesOf(const std::array<std::string_view, N>& names) {
  QList<expected::Place> places;
  for (const expected::Place& row : expected::kMainWindow) {
    if (std::ranges::find(names, row.name) != names.end()) places << row;
  }
  return places;
}

// Each of the figures `names` stands at its drawn place (its anchored edge
// and top) and is drawn pixel for pixel as a plain label draws its text in
// the window's font: nothing fitted.
template <std::size_t N>
void VerifyFiguresAsDrawn(const std::array<std::string_view, N>& names) {
  for (const expected::Place& row : PlacesOf(names)) {
    auto* figure = ui::Form1->Find<ui::AutoSizeLabel>(row.name);
    const QString name = figure->objectName();
    QLabel plain(figure->text());
    plain.setFont(figure->font());
    plain.setPalette(figure->palette());
    plain.setAlignment(figure->alignment());
    plain.resize(plain.sizeHint());
    QCOMPARE(figure->size(), plain.size());
    QCOMPARE(figure->y(), row.place.y());
    if (row.anchor == expected::Anchor::RightEdge) {
      QCOMPARE(figure->geometry().right(), row.place.right());
    } else {
      QCOMPARE(figure->x(), row.place.x());
    }
    auto pixels = [](QWidget& label) {
      return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY2(pixels(*figure) == pixels(plain), qPrintable(name));
  }
}

// The worked example, typed in and calculated, and its figures as drawn.
inline void CalculateTheWorkedExample() {
  TypeTheWorkedExample();
  PressEnter();
  QCOMPARE(LabelText("dtotallabel"), Utf8("32,700.00원"));
  VerifyFiguresAsDrawn(expected::kSummaryLabels);
  VerifyFiguresAsDrawn(expected::kDetailLabels);
}

// Usages whose figures outgrow their places, each with the figure that
// shows it is what it says: a plan row, the four entries, the unit's button.
inline void AddLongUsages() {
  QTest::addColumn<int>("plan");
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QString>("unit");
  QTest::addColumn<QString>("figure");
  QTest::addColumn<QString>("text");
  const QString packets = QStringLiteral("RadioButton1");
  QTest::addRow("1,000 MB") << 5 << QStringList{"0", "30", "0", "1000"}
                            << QStringLiteral("RadioButton3") << "dtotallabel"
                            << Utf8("1,550,170.00원");
  QTest::addRow("999:99:99") << 1 << QStringList{"999", "99", "99", "20000"} << packets
                             << "dvoicelabel" << Utf8("23,415,853.50원");
  QTest::addRow("the longest grouped figures")
      << 1 << QStringList{"999", "99", "99", "833333333300000000"} << packets << "dtotallabel"
      << Utf8("999,999,999,983,412,864.00원");
  QTest::addRow("a negative count")
      << 1 << QStringList{"-99", "99", "99", "-999999999999999900"} << packets << "dpacketlabel"
      << Utf8("-999,999,999,999,999,872 패킷");
  QTest::addRow("scientific") << 1 << QStringList{"1e9", "99", "99", "1.23456789012345e300"}
                              << packets << "ddatalabel" << QStringLiteral("1.48148146814814E300");
}

// Types the row's usage in, as a person would (the plan by keys, the entries
// by keys, the unit by a click), presses Enter and checks every figure; and
// again once a new data amount leaves most of them dimmed.
inline void CalculateLongUsage() {
  QFETCH(int, plan);
  QFETCH(QStringList, entries);
  QFETCH(QString, unit);
  QFETCH(QString, figure);
  QFETCH(QString, text);
  ChoosePlanByKeys(plan);
  TypeEntries(entries);
  QTest::mouseClick(Radio(unit.toStdString()), Qt::LeftButton);
  PressEnter();
  QCOMPARE(LabelText(figure.toStdString()), text);
  VerifyFiguresWholeAndClear();
  if (QTest::currentTestFailed()) return;
  Retype(Field("Edit4"), QStringLiteral("1"));
  QVERIFY(ui::Form1->Find<ui::AutoSizeLabel>("dpacketlabel")->IsDimmed());
  VerifyFiguresWholeAndClear();
}

}  // namespace figures
