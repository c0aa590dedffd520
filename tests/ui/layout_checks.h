// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a window built from its table: every caption fits its control,
// entry texts show whole, every control lies inside its parent, and no two
// controls overlap.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>
#include <span>

#include "ui/kit/auto_size_label.h"
#include "ui/kit/bevel.h"
#include "ui/kit/control_table.h"
#include "ui/kit/utf8.h"

// How many pixel columns inside the field's border carry the text's ink.
inline int InkWidth(const QImage& image, QColor base) {
  const int border = qCeil(image.devicePixelRatio());
  int left = image.width();
  int right = -1;
  for (int y = border; y < image.height() - border; ++y) {
    for (int x = border; x < image.width() - border; ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int difference = qAbs(pixel.red() - base.red()) + qAbs(pixel.green() - base.green()) +
                             qAbs(pixel.blue() - base.blue());
      if (difference > 96) {
        left = qMin(left, x);
        right = qMax(right, x);
      }
    }
  }
  return right < left ? 0 : right - left + 1;
}

// `text` shows whole in the field: its ink is as wide as the font draws it.
inline bool ShowsWhole(QLineEdit* field, const QString& text) {
  field->setText(text);
  const QImage image = field->grab().toImage();
  const qreal drawn =
      QFontMetricsF(field->font()).tightBoundingRect(text).width() * image.devicePixelRatio();
  return InkWidth(image, field->palette().color(QPalette::Base)) >= drawn - 2;
}

// Every caption of the window's controls fits its control, and every control
// lies inside its parent. Entry texts are left to ShowsWhole.
inline void CheckCaptionsFit(QWidget* window, std::span<const ui::ControlSpec> layout) {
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
        QVERIFY2(
            list->width() - arrow >= list->fontMetrics().horizontalAdvance(list->itemText(row)) + 8,
            qPrintable(list->itemText(row)));
      }
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
      QStyleOptionButton option;
      option.initFrom(radio);
      const QRect caption =
          radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
      QVERIFY2(
          caption.left() + radio->fontMetrics().horizontalAdvance(radio->text()) <= radio->width(),
          qPrintable(name));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                         (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
      QVERIFY2(button->width() >= needed + 4, qPrintable(name));
    }
  }
}

// No two controls with the same parent overlap; divider lines may.
inline void CheckNoOverlap(QWidget* window) {
  QList<QWidget*> containers{window};
  for (qsizetype next = 0; next < containers.size(); ++next) {
    QList<QWidget*> controls;
    for (QWidget* child : containers[next]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isWindow() || !child->isVisible() || dynamic_cast<ui::Bevel*>(child)) continue;
      controls << child;
      containers << child;
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                 qPrintable(controls[i]->objectName() + u' ' + controls[j]->objectName()));
      }
    }
  }
}
