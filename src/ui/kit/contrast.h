// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well one colour reads against another, by the relative luminance and
// contrast ratio of the Web Content Accessibility Guidelines, and the shade
// of a colour that reads well enough where the colour itself does not.
#include <QColor>

namespace ui {

// The least contrast for text, and for lines and marks a person must see to
// tell a control or its state.
constexpr double kTextContrast = 4.5;
constexpr double kGraphicContrast = 3.0;
// What a text colour made to contrast aims at: glyphs are drawn anti-aliased,
// and the strongest pixel of a thin stroke can miss the text colour by a
// level or two, yet the text as drawn must still reach kTextContrast.
constexpr double kShadedTextContrast = 4.7;

// 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);

// From 1 (the same luminance) to 21 (black against white); symmetric.
double ContrastRatio(const QColor& first, const QColor& second);

// `colour` itself when it reaches `minimum` against `against`; otherwise the
// shade of it (same hue and saturation, another lightness) that does, with
// the least change of lightness.
QColor ContrastingShade(const QColor& colour, const QColor& against, double minimum);

// What dimmed text aims at, unless its own colour reads less: the thin
// strokes of a grey lose more to anti-aliasing than black ones do, and a
// dimmed text as drawn must still reach kTextContrast.
constexpr double kDimmedTextContrast = 6.0;

// `text` drawn dimmed on `backdrop`: halfway towards it and half as
// saturated, but reading at kDimmedTextContrast, or as well as `text` itself
// where that reads less (never below kShadedTextContrast).
QColor DimmedShade(const QColor& text, const QColor& backdrop);

}  // namespace ui
