// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well each text of a window reads as drawn: the window is grabbed, and
// in the area where a control draws its text the colour most pixels have is
// taken as the background, the pixel that contrasts most with it as the text.
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "ui/kit/contrast.h"

struct DrawnText {
  QColor text;
  QColor background;
  double ratio = 1;
};

// Where `control` draws its text, in its own coordinates: empty where it
// draws none. Glyphs and frames are left out, so that only text and what it
// is drawn on remain.
inline QRect TextArea(const QWidget& control) {
  if (auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return {};
    const QSize text = label->fontMetrics().size(0, label->text());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                               label->contentsRect())
        .intersected(label->contentsRect());
  }
  if (auto* radio = qobject_cast<const QRadioButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
  }
  if (auto* button = qobject_cast<const QPushButton*>(&control)) {
    QRect face = button->rect().adjusted(2, 2, -2, -2);
    if (!button->icon().isNull()) {
      // Icon, a gap of 4 and the text are centred together.
      const int iconAndGap = button->iconSize().width() + 4;
      const int content = iconAndGap + button->fontMetrics().horizontalAdvance(button->text());
      face.setLeft((button->width() - content) / 2 + iconAndGap - 1);
    }
    return face;
  }
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
    return edit->text().isEmpty() ? QRect() : edit->rect().adjusted(2, 2, -2, -2);
  }
  if (auto* list = qobject_cast<const QComboBox*>(&control)) {
    return list->currentText().isEmpty() ? QRect()
                                         : list->rect().adjusted(2, 2, -list->height(), -2);
  }
  return {};
}

// The text and background of `area` (logical pixels of `shot`'s widget).
inline DrawnText MeasureDrawn(const QImage& shot, const QRect& area) {
  const qreal scale = shot.devicePixelRatio();
  const QRect pixels =
      QRect((QPointF(area.topLeft()) * scale).toPoint(), (QSizeF(area.size()) * scale).toSize())
          .intersected(shot.rect());
  QHash<QRgb, int> counts;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) ++counts[shot.pixel(x, y)];
  }
  DrawnText drawn;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most)
      std::tie(most, drawn.background) = std::pair(it.value(), QColor(it.key()));
  }
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = ui::ContrastRatio(QColor(it.key()), drawn.background);
    if (ratio > drawn.ratio) std::tie(drawn.ratio, drawn.text) = std::pair(ratio, QColor(it.key()));
  }
  return drawn;
}

// The visible texts of `window` that read below ui::kTextContrast, each as
// "name: text colour on background reads at ratio:1".
inline QStringList TextsThatReadPoorly(QWidget* window) {
  const QImage shot = window->grab().toImage();
  QStringList poor;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->window() != window || !control->isVisible()) continue;
    const QRect area = TextArea(*control);
    if (area.isEmpty()) continue;
    const DrawnText drawn =
        MeasureDrawn(shot, area.translated(control->mapTo(window, QPoint(0, 0))));
    if (drawn.ratio >= ui::kTextContrast) continue;
    poor << QStringLiteral("%1: %2 on %3 reads at %4:1")
                .arg(control->objectName(), drawn.text.name(), drawn.background.name())
                .arg(drawn.ratio, 0, 'f', 2);
  }
  return poor;
}

inline void VerifyTextsRead(QWidget* window) {
  const QStringList poor = TextsThatReadPoorly(window);
  QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
}
