// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor: a bare window showing one label in the calculator's
// font, ending at its first paint.
#include <QApplication>
#include <QLabel>

#include "first_paint_probe.h"
#include "ui/kit/korean_font.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("WOLU PDA 전용 요금 계산기"));
  label.setFont(ui::KoreanFont());
  PaintProbe probe(label);
  label.show();
  return application.exec();
}
