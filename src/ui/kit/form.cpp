#include "ui/kit/form.h"

#include "ui/kit/control_table.h"
#include "ui/kit/utf8.h"
#include "ui/kit/window_placement.h"

namespace ui {

TForm::TForm(const FormSpec& spec) : spec_(spec) {
  setWindowFlags(spec.flags);
  setWindowTitle(FromUtf8(spec.caption));
  if (spec.border == FormBorder::Fixed) {
    setFixedSize(spec.size);
  } else {
    resize(spec.size);
  }
}

void TForm::BuildControls() { controls_ = ui::BuildControls(*this, spec_.rows); }

// The first showing takes the window's size and centres it; later ones keep
// what the user left. A sizeable window's size is its outer one, frame
// included, known only once it shows.
void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (std::exchange(placed_, true)) return;
  if (spec_.border == FormBorder::Sizeable) {
    const QSize frame = frameGeometry().size() - size();
    resize((spec_.size - frame).expandedTo(spec_.minimumClient));
  }
  CenterOnDesktop(*this);
}

}  // namespace ui
