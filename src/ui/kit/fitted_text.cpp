// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/fitted_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {
namespace {

// Where a line may start: after a space, after a mark between two digits
// (a group or decimal separator), or at a letter after a digit (a unit or
// an exponent).
QList<qsizetype> BreakPoints(const QString& text) {
  QList<qsizetype> breaks;
  for (qsizetype at = 1; at < text.size(); ++at) {
    const QChar before = text[at - 1];
    const QChar next = text[at];
    const bool separator = at >= 2 && text[at - 2].isDigit() && !before.isLetterOrNumber() &&
                           !before.isSpace() && next.isDigit();
    if (before.isSpace() || separator || (before.isDigit() && next.isLetter())) breaks << at;
  }
  return breaks;
}

QStringList BrokenAt(const QString& text, const QList<qsizetype>& breaks) {
  QStringList lines;
  qsizetype from = 0;
  for (qsizetype to : breaks) {
    lines << text.sliced(from, to - from).trimmed();
    from = to;
  }
  lines << text.sliced(from).trimmed();
  return lines;
}

qreal Widest(const QStringList& lines, const QFontMetricsF& metrics) {
  qreal widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Of the ways to break `text` into `count` lines at `breaks` (from `next` on,
// after those `chosen`), the one whose widest line is narrowest.
void Narrowest(const QString& text, const QList<qsizetype>& breaks, qsizetype next, int count,
               QList<qsizetype>& chosen, const QFontMetricsF& metrics,
               std::optional<std::pair<qreal, QStringList>>& best) {
  if (chosen.size() + 1 == count) {
    QStringList lines = BrokenAt(text, chosen);
    const qreal widest = Widest(lines, metrics);
    if (!best || widest < best->first) best.emplace(widest, std::move(lines));
    return;
  }
  for (qsizetype at = next; at < breaks.size(); ++at) {
    chosen << breaks[at];
    Narrowest(text, breaks, at + 1, count, chosen, metrics, best);
    chosen.removeLast();
  }
}

// `font` at the widest stretch, down to kLeastStretch, at which `lines` keep
// within `width`.
std::optional<QFont> Condensed(QFont font, const QStringList& lines, int width) {
  font.setStretch(100);
  const qreal full = Widest(lines, QFontMetricsF(font));
  if (std::ceil(full) <= width) return font;
  for (int stretch = std::min(99, static_cast<int>(100 * width / full)); stretch >= kLeastStretch;
       --stretch) {
    font.setStretch(stretch);
    if (std::ceil(Widest(lines, QFontMetricsF(font))) <= width) return font;
  }
  return std::nullopt;
}

int Width(const QStringList& lines, const QFont& font) {
  return static_cast<int>(std::ceil(Widest(lines, QFontMetricsF(font))));
}

FittedText OneLine(const QFont& font, const QString& line, int lineHeight) {
  const QFontMetricsF metrics(font);
  const qreal baseline = (lineHeight - metrics.height()) / 2 + metrics.ascent();
  return {font, {line}, baseline, lineHeight, {Width({line}, font), lineHeight}};
}

// Lines an em apart, as tight as the glyphs of a figure allow: the box
// holds the ink of the first line's tallest glyph down to the last line's
// lowest, and no more.
FittedText Stacked(const QFont& font, QStringList lines) {
  const QFontMetricsF metrics(font);
  qreal top = 0;
  qreal bottom = 0;
  for (const QString& line : lines) {
    const QRectF ink = metrics.tightBoundingRect(line);
    top = std::min(top, ink.top());
    bottom = std::max(bottom, ink.bottom());
  }
  const int pitch = font.pixelSize();
  const int inkHeight = static_cast<int>(std::ceil(bottom) - std::floor(top));
  const int height = pitch * static_cast<int>(lines.size() - 1) + inkHeight;
  const int width = Width(lines, font);
  return {font, std::move(lines), -std::floor(top), pitch, {width, height}};
}

// As many lines as the width needs, each as long as fits, broken anywhere
// but inside a character.
QStringList FilledLines(const QString& text, const QFontMetricsF& metrics, int width) {
  QStringList lines{QString()};
  for (qsizetype at = 0; at < text.size(); ++at) {
    const bool inside = text[at].isLowSurrogate() || text[at].isMark();
    if (!inside && !lines.last().isEmpty() &&
        std::ceil(metrics.horizontalAdvance(lines.last() + text[at])) > width) {
      lines << QString();
    }
    lines.last() += text[at];
  }
  return lines;
}

}  // namespace

FittedText FitText(const QString& text, const QFont& font, QSize room, int lineHeight) {
  const int own = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  const int least = std::min(own, kLeastPixelSize);
  const QList<qsizetype> breaks = BreakPoints(text);
  for (int count = 1; count <= breaks.size() + 1; ++count) {
    bool lowEnough = count == 1;
    for (int size = own; size >= least; --size) {
      QFont sized = font;
      sized.setPixelSize(size);
      QList<qsizetype> chosen;
      std::optional<std::pair<qreal, QStringList>> split;
      Narrowest(text, breaks, 0, count, chosen, QFontMetricsF(sized), split);
      const std::optional<QFont> fitted = Condensed(sized, split->second, room.width());
      if (count == 1) {
        if (fitted) return OneLine(*fitted, text, lineHeight);
        continue;
      }
      const FittedText stacked = Stacked(fitted.value_or(sized), split->second);
      if (stacked.size.height() > room.height()) continue;
      lowEnough = true;
      if (fitted) return stacked;
    }
    if (!lowEnough) break;  // more lines are only taller
  }
  QFont smallest = font;
  smallest.setPixelSize(least);
  smallest.setStretch(kLeastStretch);
  return Stacked(smallest, FilledLines(text, QFontMetricsF(smallest), room.width()));
}

}  // namespace ui
