#pragma once
// Checks of a window built from its table: every caption fits its control
// and every control lies inside its parent.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <span>

#include "ui/auto_size_label.h"
#include "ui/control_table.h"
#include "ui/utf8.h"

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
        QVERIFY2(list->width() - arrow >=
                     list->fontMetrics().horizontalAdvance(list->itemText(row)) + 8,
                 qPrintable(list->itemText(row)));
      }
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
      QStyleOptionButton option;
      option.initFrom(radio);
      const QRect caption =
          radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
      QVERIFY2(caption.left() + radio->fontMetrics().horizontalAdvance(radio->text()) <=
                   radio->width(),
               qPrintable(name));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                         (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
      QVERIFY2(button->width() >= needed + 4, qPrintable(name));
    }
  }
}
