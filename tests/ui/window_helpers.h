#pragma once
// Small things the window tests do alike.
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "message_box_watcher.h"

inline QStringList Utf8List(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << Utf8(text);
  return list;
}

// Types into a field the way a person replaces its text: select all, type.
inline void Retype(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// Where a window centred on its screen by its outer size lies.
inline QPoint CentredOnScreen(const QWidget* window) {
  const QRect desktop = window->screen()->geometry();
  const QSize outer = window->frameGeometry().size();
  return {(desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2};
}
