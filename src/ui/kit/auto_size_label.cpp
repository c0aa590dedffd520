#include "ui/kit/auto_size_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "ui/kit/contrast.h"

namespace ui {

void AutoSizeLabel::SetCaption(const QString& text) {
  setText(text);
  Fit();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) Fit();
}

void AutoSizeLabel::SetDimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  update();
}

// The shade comes from the palette in force at each paint, so that it follows
// the colour scheme as the label's own colour does.
void AutoSizeLabel::paintEvent(QPaintEvent* event) {
  if (!dimmed_) {
    QLabel::paintEvent(event);
    return;
  }
  QPalette drawn = palette();
  drawn.setColor(foregroundRole(),
                 DimmedShade(drawn.color(foregroundRole()), drawn.color(backgroundRole())));
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(),
                        QStyle::visualAlignment(layoutDirection(), alignment()), drawn, isEnabled(),
                        text(), foregroundRole());
}

void AutoSizeLabel::Fit() {
  const QRect before = geometry();
  const QSize fitted = FittedSize();
  const int left =
      alignment() & Qt::AlignRight ? before.right() + 1 - fitted.width() : before.left();
  setGeometry(left, before.top(), fitted.width(), fitted.height());
}

// QLabel::sizeHint() of a one-line plain caption without frame, margin or
// indent, measured the way QLabel measures it, but once: sizeHint() lays the
// text out three times over, for its minimum and one-line sizes too.
QSize AutoSizeLabel::FittedSize() const {
  const int flags = (alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
  return fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text()).size();
}

}  // namespace ui
