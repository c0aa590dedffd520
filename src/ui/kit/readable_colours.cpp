// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/readable_colours.h"

#include <QEvent>
#include <map>

#include "ui/kit/contrast.h"

namespace ui {
namespace {

// What a control's text is drawn on, and whether the table fixed it.
struct Backdrop {
  QColor colour;
  bool fixed = false;
};

void SetColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = control.palette();
  palette.setColor(role, colour);
  control.setPalette(palette);
}

}  // namespace

// `rows` is kept as a span, not copied, so the table behind it must outlive this object.
ReadableColours::ReadableColours(QWidget& window, std::span<const ControlSpec> rows,
                                 ControlMap controls)
    : QObject(&window), window_(window), rows_(rows), controls_(std::move(controls)) {
  Apply();
  window.installEventFilter(this);
}

bool ReadableColours::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::PaletteChange) Apply();
  return false;
}

// Works from the table and the window's palette on each run, not from shades set earlier, so
// repeated scheme changes do not pile up.
void ReadableColours::Apply() {
  const QPalette& scheme = window_.palette();
  std::map<std::string_view, Backdrop> backdrops;
  for (const ControlSpec& row : rows_) {
    Backdrop behind{scheme.color(QPalette::Window)};
    // A panel's row must come before the rows of its children; a parent not yet met leaves the
    // window colour as the backdrop.
    if (const auto parent = backdrops.find(row.parent); parent != backdrops.end()) {
      behind = parent->second;
    }
    QColor text = row.textColor ? QColor(*row.textColor) : scheme.color(QPalette::WindowText);
    if (row.background) {
      behind = {QColor(*row.background), true};
      if (row.textColor) behind.colour = ContrastingShade(behind.colour, text, kShadedTextContrast);
    }
    if (!row.textColor || !row.background) {
      text = ContrastingShade(text, behind.colour, kShadedTextContrast);
    }
    // Keeps the colour as drawn, after shading, so that children are measured against it. A row
    // without a background passes on its parent's, fixed flag included.
    backdrops[row.name] = behind;
    if (!row.textColor && !behind.fixed) continue;  // the scheme's own pair
    QWidget& control = *controls_.at(row.name);
    SetColour(control, QPalette::WindowText, text);
    if (row.background) {
      SetColour(control, QPalette::Window, behind.colour);
      // Without this a plain child widget leaves its Window colour unpainted.
      control.setAutoFillBackground(true);
    }
  }
}

}  // namespace ui
