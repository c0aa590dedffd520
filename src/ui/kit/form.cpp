// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/form.h"

#include <QApplication>
#include <QTimer>

#include "ui/kit/control_table.h"
#include "ui/kit/korean_font.h"
#include "ui/kit/utf8.h"
#include "ui/kit/window_placement.h"

namespace ui {
namespace {

// How long a window manager may take to tell a new window's frame.
constexpr int kFrameToldWithinMs = 2000;

}  // namespace

TForm::TForm(const FormSpec& spec) : spec_(spec) {
  setWindowFlags(spec.flags);
  setWindowTitle(FromUtf8(spec.caption));
  setAccessibleDescription(FromUtf8(spec.description));
  // Set on the window, the font holds in every control against a theme's
  // application font and its fonts per control class, at start and when its
  // settings change: the fixed pixel layout is drawn for this one. To make
  // the windows larger a user sets the scale factor instead.
  setFont(KoreanFont());
  if (spec.border == FormBorder::Fixed) {
    setFixedSize(spec.size);
  } else {
    resize(spec.size);
    setMinimumSize(spec.minimumClient);
  }
}

void TForm::BuildControls() { controls_ = ui::BuildControls(*this, spec_.rows); }

// The first showing takes the window's size, no larger than the screen's
// available area, and places it; later ones keep what the user left. A
// sizeable window's size is its outer one, frame included. The frame is
// known only once a window manager has framed the window: until then it is
// taken to be a title bar of the style's height, and once the real one is
// told, within a moment, the window is sized and placed again by it.
void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (std::exchange(placed_, true)) return;
  const QWidget* active = QApplication::activeWindow();
  if (spec_.opening == Opening::BesideActiveWindow && active != this) anchor_ = active;
  frameTaken_ = FrameOf(*this);
  PlaceFirstShowing(*frameTaken_, anchor_);
  QTimer::singleShot(kFrameToldWithinMs, this, [this] { frameTaken_.reset(); });
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // A window manager frames a window before it shows it: by its first
  // paint or activation Qt knows the frame, though it tells no move.
  const QEvent::Type type = event->type();
  if (frameTaken_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint ||
                      type == QEvent::WindowActivate)) {
    const QMargins frame = FrameOf(*this);
    if (frame != *frameTaken_) {
      frameTaken_.reset();
      PlaceFirstShowing(frame, anchor_);
    }
  }
  return handled;
}

void TForm::PlaceFirstShowing(QMargins frame, const QWidget* anchor) {
  if (spec_.border == FormBorder::Sizeable) {
    const QSize sides(frame.left() + frame.right(), frame.top() + frame.bottom());
    resize(WithinAvailableArea(*this, spec_.size) - sides);  // no smaller than its minimum
  }
  if (anchor != nullptr) {
    PlaceBeside(*this, *anchor, frame);
  } else {
    CenterOnDesktop(*this, frame);
  }
}

}  // namespace ui
