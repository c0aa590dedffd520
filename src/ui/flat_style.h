// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flat look of one window: its push buttons, OK button, entry fields,
// drop-down list and radio buttons drawn flat, inside its panels too, with
// the selection colours on hover and focus. Every colour comes from the
// scheme in force; borders and the checked mark take the nearest shade that
// shows at 3:1 on what they are drawn next to, so they stay visible on dark
// schemes too. It serves as the application style, so that no control is
// restyled after it is built, and draws every other window as the base style
// does.
#include <QPalette>
#include <QProxyStyle>

namespace ui {

// A colour of the system palette.
struct SystemColor {
  QPalette::ColorGroup group = QPalette::Active;
  QPalette::ColorRole role;
  QColor In(const QPalette& palette) const { return palette.color(group, role); }
};

// The settings of the window's flat-look component that bear on controls.
struct FlatLookSettings {
  bool Active;
  bool DrawSelect;    // highlight the control under the mouse or with the focus
  int DimLevel;       // percent of SelectColor in the highlighted face
  SystemColor Color;  // the face of a control at rest
  SystemColor SelectColor;
  SystemColor SelectBorderColor;
  SystemColor CheckedColor;
  SystemColor DisabledColor;
};

class FlatStyle : public QProxyStyle {
 public:
  FlatStyle(const FlatLookSettings& settings, const QWidget* window);

  void polish(QWidget* widget) override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override;

 private:
  bool InScope(const QWidget* widget) const;
  bool Selected(const QStyleOption& option) const;
  QColor Border(const QStyleOption& option) const;
  QColor Face(const QStyleOption& option, QColor rest) const;
  void DrawFlatBox(QPainter* painter, const QStyleOption& option, QColor rest) const;

  FlatLookSettings settings_;
  const QWidget* window_;
};

}  // namespace ui
