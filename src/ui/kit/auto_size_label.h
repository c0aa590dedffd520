// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that sizes itself to its text, keeping its left edge or, when
// right-aligned, its right edge, as the layout tables expect. Given a room,
// a text too wide for it is drawn narrower, smaller or on more lines
// (FitText), whole, and the label keeps within the room.
#include <QLabel>

#include "ui/kit/fitted_text.h"

namespace ui {

class AutoSizeLabel : public QLabel {
 public:
  // Plain text: captions and figures are never markup.
  explicit AutoSizeLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
  void SetCaption(const QString& text);
  // The box, in the parent's coordinates, that the label may take from its
  // anchored edge on: its row, widened away from that edge. Set once the
  // label stands at its place; the place's top stays the top of one line.
  void SetRoom(const QRect& room);
  // A dimmed label draws its text in DimmedShade of its colour, still readable.
  void SetDimmed(bool dimmed);
  bool IsDimmed() const { return dimmed_; }

  // How the text is drawn: the label's own font and the text itself, unless
  // it had to be fitted to the room.
  QFont DrawnFont() const { return IsFitted() ? fitted_.font : font(); }
  QStringList DrawnLines() const { return IsFitted() ? fitted_.lines : QStringList{text()}; }

  QSize sizeHint() const override;

 protected:
  // A font that still reaches the label measures it again, so nothing is cut.
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool IsFitted() const { return !fitted_.lines.isEmpty(); }
  void Fit();
  QSize FittedSize() const;

  bool dimmed_ = false;
  QRect room_;
  int lineTop_ = 0;
  FittedText fitted_;  // no lines: drawn as a plain QLabel draws it
};

}  // namespace ui
