/*
 * Resizes a label to its new text, holding its top and its aligned side edge still.
 */
#include "ui/auto_size_label.h"

namespace ui {

void AutoSizeLabel::SetCaption(const QString& text) {
  const QRect before = geometry();
  setText(text);
  const QSize fitted = sizeHint();
  const int left = alignment() & Qt::AlignRight ? before.right() + 1 - fitted.width() : before.left();
  setGeometry(left, before.top(), fitted.width(), fitted.height());
}

}  // namespace ui
