#pragma once
// A window's controls as data: one row per control, in creation order, built
// by one function. Later rows lie above earlier ones; a row's parent must
// come before it.
#include <QRect>
#include <QRgb>
#include <QWidget>
#include <map>
#include <optional>
#include <span>
#include <string_view>

namespace ui {

enum class ControlKind { Label, Edit, ComboBox, RadioButton, Button, BitBtn, Panel, Bevel };
enum class TextAlign { Left, Right, Center };
enum class BevelEdge { Top, Left };

struct ControlSpec {
  ControlKind kind;
  std::string_view name;        // the control's name, also its objectName
  std::string_view parent{};     // empty: the window itself
  QRect place{};                 // left, top, width, height within the parent's client area
  std::string_view text{};       // caption or initial text
  TextAlign align = TextAlign::Left;
  bool bold = false;
  std::optional<QRgb> textColor{};   // default: the window text colour
  std::optional<QRgb> background{};  // default: the parent's
  bool raised = false;             // panels: a raised outer bevel
  BevelEdge bevelEdge = BevelEdge::Top;
  int maxLength = 0;               // edits: 0 means no limit at all
  bool checked = false;            // radio buttons
  std::string_view accessibleName{};         // for inputs: what a screen reader calls it
  std::string_view accessibleDescription{};  // for value labels: what the figure is
};

// The controls built for a window, by name.
using ControlMap = std::map<std::string_view, QWidget*>;

// Builds every row's control on `window`, in the program's font (bold where
// the row says). Throws std::logic_error on a parent that is not built yet.
ControlMap BuildControls(QWidget& window, std::span<const ControlSpec> rows);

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
