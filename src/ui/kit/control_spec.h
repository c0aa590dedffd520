// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's controls as data: one row per control, in creation order. Later
// rows lie above earlier ones; a row's parent must come before it.
#include <QRect>
#include <QRgb>
#include <QWidget>
#include <map>
#include <optional>
#include <string_view>

#include "ui/kit/bevel.h"

namespace ui {

enum class ControlKind { Label, Edit, ComboBox, RadioButton, Button, BitBtn, Panel, Bevel };
enum class TextAlign { Left, Right };

struct ControlSpec {
  ControlKind kind;
  std::string_view name;      // the control's name, also its objectName
  std::string_view parent{};  // empty: the window itself
  QRect place{};              // left, top, width, height within the parent's client area
  std::string_view text{};    // caption or initial text
  TextAlign align = TextAlign::Left;
  // Labels: the box (within the parent) the text keeps within, reached from
  // the anchored edge; a longer text is drawn narrower, smaller or on more
  // lines to stay in it. Empty: the label grows as far as its text.
  QRect room{};
  bool bold = false;
  std::optional<QRgb> textColor{};   // default: the window text colour
  std::optional<QRgb> background{};  // default: the parent's
  bool raised = false;               // panels: a raised outer bevel
  BevelEdge bevelEdge = BevelEdge::Top;
  int maxLength = 0;     // edits: 0 means no limit at all
  bool checked = false;  // radio buttons
  // The label whose caption (less its colon) says what this control is: an
  // input's accessible name, a value label's accessible description.
  std::string_view describedBy{};
  std::string_view accessibleName{};  // for an input no label describes
};

// The controls built for a window, by name.
using ControlMap = std::map<std::string_view, QWidget*>;

[[noreturn]] void ThrowNoSuchControl(std::string_view name);

// The control `name` of `controls` as a T; throws std::logic_error when there
// is none or it is of another kind.
template <typename T>
T* Control(const ControlMap& controls, std::string_view name) {
  const auto found = controls.find(name);
  T* control = found == controls.end() ? nullptr : dynamic_cast<T*>(found->second);
  if (control == nullptr) ThrowNoSuchControl(name);
  return control;
}

}  // namespace ui
