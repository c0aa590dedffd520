// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/korean_font.h"

#include <QStringList>

namespace ui {

QFont KoreanFont() {
  QFont font;
  font.setFamilies({QStringLiteral("굴림"), QStringLiteral("Gulim"), QStringLiteral("NanumGothic"),
                    QStringLiteral("Noto Sans CJK KR")});
  font.setPixelSize(12);
  // Hinting each glyph of the window's captions was a sixth of the start-up
  // work; at this size the Korean fonts draw the same without it.
  font.setHintingPreference(QFont::PreferNoHinting);
  // Hangul syllables, digits and Latin need no OpenType shaping (the windows
  // draw pixel for pixel the same); scripts that do need it are still shaped.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

void UseProgramFont(QWidget& ownWindow) { ownWindow.setFont(KoreanFont()); }

}  // namespace ui
