// The toolkit's floor: a bare window showing one label in the calculator's
// font, ending at its first paint.
#include <QApplication>
#include <QLabel>

#include "first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QFont font;
  font.setFamilies({QStringLiteral("굴림"), QStringLiteral("Gulim"),
                    QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")});
  font.setPixelSize(12);
  QLabel label(QStringLiteral("WOLU PDA 전용 요금 계산기"));
  label.setFont(font);
  PaintProbe probe(label);
  label.show();
  return application.exec();
}
