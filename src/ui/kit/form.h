// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of the program shares: it is made from its own data
// (caption, size, border, title-bar flags and control rows) in the program's
// font, its controls are found by name, and it is centred on the desktop the
// first time it shows.
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>

#include "ui/kit/control_spec.h"

namespace ui {

enum class FormBorder {
  Fixed,     // `size` is the client area, and the window cannot be resized
  Sizeable,  // `size` is the outer size it opens with; the user may resize it
};

// Where a window opens the first time it shows.
enum class Opening {
  CentredOnDesktop,
  // Beside the window that was active when it opened, inside the screen's
  // available area: it never hides the window it follows.
  BesideActiveWindow,
};

struct FormSpec {
  std::string_view caption;
  QSize size;
  FormBorder border;
  Qt::WindowFlags flags;
  std::span<const ControlSpec> rows;
  QSize minimumClient{};  // sizeable windows: room the controls need
  Opening opening = Opening::CentredOnDesktop;
  std::string_view description{};  // what a screen reader says of the window
};

class TForm : public QWidget {
 public:
  // The control of that name, for handlers and tests; throws std::logic_error
  // when there is none of that kind.
  template <typename T>
  T* Find(std::string_view name) const {
    return Control<T>(controls_, name);
  }

 protected:
  // Sets the caption, border and flags; the controls come with BuildControls,
  // so that a window can set up what they need first.
  explicit TForm(const FormSpec& spec);
  void BuildControls();

  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The first showing's size and place, for a frame of `frame`, beside
  // `anchor` where the window opens beside another.
  void PlaceFirstShowing(QMargins frame, const QWidget* anchor);

  const FormSpec& spec_;
  ControlMap controls_;
  bool placed_ = false;
  // The frame the first placing took the window to have, while a window
  // manager may still tell the real one.
  std::optional<QMargins> frameTaken_;
  QPointer<const QWidget> anchor_;  // the window it first opened beside
};

}  // namespace ui
