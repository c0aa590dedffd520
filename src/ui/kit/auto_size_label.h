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
  // A dimmed label draws its text in DimmedShade of its colour, still readable.
  void SetDimmed(bool dimmed);
  bool IsDimmed() const { return dimmed_; }

 protected:
  // A font that still reaches the label measures it again, so nothing is cut.
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fit();
  QSize FittedSize() const;

  bool dimmed_ = false;
};

}  // namespace ui
