#pragma once
// A label that sizes itself to its text, keeping its left edge or, when
// right-aligned, its right edge, as the layout tables expect.
#include <QLabel>

namespace ui {

class AutoSizeLabel : public QLabel {
 public:
  // Plain text: captions and figures are never markup.
  explicit AutoSizeLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
  void SetCaption(const QString& text);

 protected:
  // A font that still reaches the label measures it again, so nothing is cut.
  void changeEvent(QEvent* event) override;

 private:
  void Fit();
  QSize FittedSize() const;
};

}  // namespace ui
