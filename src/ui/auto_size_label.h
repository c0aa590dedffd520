#pragma once
// A label that sizes itself to its text, keeping its left edge or, when
// right-aligned, its right edge, as the layout tables expect.
#include <QLabel>

namespace ui {

class AutoSizeLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void SetCaption(const QString& text);
};

}  // namespace ui
