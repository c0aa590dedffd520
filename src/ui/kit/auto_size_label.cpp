// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/auto_size_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include "ui/kit/contrast.h"

namespace ui {

void AutoSizeLabel::SetCaption(const QString& text) {
  setText(text);
  Fit();
}

void AutoSizeLabel::SetRoom(const QRect& room) {
  room_ = room;
  lineTop_ = y();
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

QSize AutoSizeLabel::sizeHint() const { return IsFitted() ? fitted_.size : QLabel::sizeHint(); }

// The shade comes from the palette in force at each paint, so that it follows
// the colour scheme as the label's own colour does.
void AutoSizeLabel::paintEvent(QPaintEvent* event) {
  if (!dimmed_ && !IsFitted()) {
    QLabel::paintEvent(event);
    return;
  }
  QPalette drawn = palette();
  if (dimmed_) {
    drawn.setColor(foregroundRole(),
                   DimmedShade(drawn.color(foregroundRole()), drawn.color(backgroundRole())));
  }
  QPainter painter(this);
  const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
  if (!IsFitted()) {
    style()->drawItemText(&painter, contentsRect(), alignment, drawn, isEnabled(), text(),
                          foregroundRole());
    return;
  }
  painter.setFont(fitted_.font);
  painter.setPen(drawn.color(foregroundRole()));
  const QFontMetricsF metrics(fitted_.font);
  qreal baseline = fitted_.baseline;
  for (const QString& line : fitted_.lines) {
    const qreal left = alignment & Qt::AlignRight ? width() - metrics.horizontalAdvance(line) : 0;
    painter.drawText(QPointF(left, baseline), line);
    baseline += fitted_.linePitch;
  }
}

void AutoSizeLabel::Fit() {
  const QRect before = geometry();
  const bool right = alignment() & Qt::AlignRight;
  const int anchor = right ? before.right() + 1 : before.left();
  QSize size = FittedSize();
  fitted_ = {};
  int top = before.top();
  if (!room_.isEmpty()) {
    const int reach = right ? anchor - room_.left() : room_.right() + 1 - anchor;
    if (size.width() > reach) {
      fitted_ = FitText(text(), font(), {reach, room_.height()}, size.height());
      size = fitted_.size;
    }
    // More lines are centred on the room, over it if they must.
    top = fitted_.lines.size() > 1 ? room_.top() + (room_.height() - size.height()) / 2 : lineTop_;
  }
  setGeometry(right ? anchor - size.width() : anchor, top, size.width(), size.height());
}

// QLabel::sizeHint() of a one-line plain caption without frame, margin or
// indent, measured the way QLabel measures it, but once: sizeHint() lays the
// text out three times over, for its minimum and one-line sizes too.
QSize AutoSizeLabel::FittedSize() const {
  const int flags = (alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
  // QLabel's own bound: far past any caption, so that none is cut.
  constexpr int kRoom = 2000;
  return fontMetrics().boundingRect(0, 0, kRoom, kRoom, flags, text()).size();
}

}  // namespace ui
