// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/flat_style.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

#include "ui/kit/contrast.h"

namespace ui {
namespace {

// The flat fields' border; inside it the text has the whole width.
constexpr int kFlatFrameWidth = 1;
// The room QLineEdit always leaves on each side of its text, within the
// contents rectangle the style gives it.
constexpr int kLineEditTextMargin = 2;

}  // namespace

// The settings are copied; of the window only the address is kept, to be compared and never
// followed.
FlatStyle::FlatStyle(const FlatLookSettings& settings, const QWidget* window)
    : settings_(settings), window_(window) {}

// Goes by the top-level window, so controls nested in panels count, while a popup or dialog with a
// window of its own does not. Qt may ask a style without naming a widget; that is out of scope.
bool FlatStyle::InScope(const QWidget* widget) const {
  return settings_.Active && widget != nullptr && widget->window() == window_;
}

void FlatStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  // Makes Qt repaint the control as the mouse enters and leaves; without it the highlight could
  // appear late or stay behind.
  if (InScope(widget) && settings_.DrawSelect) widget->setAttribute(Qt::WA_Hover);
}

// Hover or focus alone is enough, but a disabled control is never highlighted.
bool FlatStyle::Selected(const QStyleOption& option) const {
  return settings_.DrawSelect && (option.state & State_Enabled) &&
         (option.state & (State_MouseOver | State_HasFocus));
}

// A line that shows on the scheme's window colour, whatever the scheme.
QColor FlatStyle::Border(const QStyleOption& option) const {
  // Returned as it is, without the contrast adjustment the other borders get.
  if (!(option.state & State_Enabled)) return settings_.DisabledColor.In(option.palette);
  const QColor line = Selected(option) ? settings_.SelectBorderColor.In(option.palette)
                                       : option.palette.color(QPalette::Dark);
  return ContrastingShade(line, option.palette.color(QPalette::Window), kGraphicContrast);
}

// A pressed face takes twice the selection colour of a highlighted one.
QColor FlatStyle::Face(const QStyleOption& option, QColor rest) const {
  // Sunken is tested apart from Selected(), so a press still shows when DrawSelect is off.
  if (!Selected(option) && !(option.state & State_Sunken)) return rest;
  // With DimLevel 30 a highlighted face takes 30 percent and a pressed one 60. With 60 the doubled
  // 120 is capped at 100, which keeps the resting colour's weight in the mix from going negative.
  const int percent =
      std::min(100, option.state & State_Sunken ? 2 * settings_.DimLevel : settings_.DimLevel);
  const QColor select = settings_.SelectColor.In(option.palette);
  // A weighted average per channel in whole numbers: 200 over 100 at 30 percent gives (6000 +
  // 7000) / 100 = 130.
  auto mix = [&](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
  return QColor(mix(select.red(), rest.red()), mix(select.green(), rest.green()),
                mix(select.blue(), rest.blue()));
}

void FlatStyle::DrawFlatBox(QPainter* painter, const QStyleOption& option, QColor rest) const {
  painter->save();
  painter->setPen(Border(option));
  painter->setBrush(Face(option, rest));
  // A one-pixel outline reaches one pixel past the given width and height, so an 80 by 24 box is
  // drawn as 79 by 23 to keep its right and bottom edges inside the rectangle.
  painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  if (!InScope(widget)) return QProxyStyle::drawPrimitive(element, option, painter, widget);
  switch (element) {
    case PE_PanelButtonCommand:
      DrawFlatBox(painter, *option, settings_.Color.In(option->palette));
      return;
    case PE_PanelLineEdit:
      // A line edit with its frame turned off has line width 0 and gets neither border nor fill
      // here.
      if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
          frame != nullptr && frame->lineWidth > 0) {
        QStyleOption box = *option;
        box.state &= ~State_Sunken;
        painter->save();
        // Not DrawFlatBox(), which would tint the face: in a highlighted entry field only the
        // border changes, and the text keeps its plain base colour behind it.
        painter->setPen(Border(box));
        painter->setBrush(option->palette.color(QPalette::Base));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
      }
      return;
    case PE_FrameLineEdit: return;  // drawn with the panel
    case PE_IndicatorRadioButton: {
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      // Leaves room for the smoothed outline: a 13-pixel indicator gets a circle 10 across.
      const QRectF circle = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
      painter->setPen(Border(*option));
      painter->setBrush(option->palette.color(QPalette::Base));
      painter->drawEllipse(circle);
      if (option->state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ContrastingShade(settings_.CheckedColor.In(option->palette),
                                           option->palette.color(QPalette::Base),
                                           kGraphicContrast));
        // For that circle of 10 the inset is 3 on each side, which leaves a dot 4 across.
        const qreal inset = circle.width() * 0.3;
        painter->drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
      }
      painter->restore();
      return;
    }
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (!InScope(widget) || control != CC_ComboBox || combo == nullptr) {
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
  DrawFlatBox(painter, *combo, option->palette.color(QPalette::Base));
  QStyleOption arrowBox = *combo;
  // Drawn over the right part of the box just painted, where the base style places the arrow.
  arrowBox.rect = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
  // Keyboard focus highlights the field's box only; the arrow's box answers to the mouse.
  arrowBox.state &= ~State_HasFocus;
  DrawFlatBox(painter, arrowBox, settings_.Color.In(option->palette));
  // Keeps the arrow clear of the border: a 16 by 20 box leaves it 10 by 14.
  arrowBox.rect = arrowBox.rect.adjusted(3, 3, -3, -3);
  QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrowBox, painter, widget);
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  // Other widgets ask for this metric too and keep the base style's width.
  if (metric == PM_DefaultFrameWidth && InScope(widget) && qobject_cast<const QLineEdit*>(widget)) {
    return kFlatFrameWidth;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

// A flat field's text starts right inside its one-pixel border, as the
// narrow time fields need for two digits.
QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
  if (element != SE_LineEditContents || !InScope(widget)) {
    return QProxyStyle::subElementRect(element, option, widget);
  }
  // 1 - 2 = -1, so the contents reach one pixel past the field on each side; the margin of 2 that
  // QLineEdit adds then starts the text at pixel 1, next to the border.
  const int side = kFlatFrameWidth - kLineEditTextMargin;
  return option->rect.adjusted(side, kFlatFrameWidth, -side, -kFlatFrameWidth);
}

}  // namespace ui
