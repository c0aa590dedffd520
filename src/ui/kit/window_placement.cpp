#include "ui/kit/window_placement.h"

#include <QScreen>
#include <algorithm>

namespace ui {

void CenterOnDesktop(QWidget& window) {
  const QRect desktop = window.screen()->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
              desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
}

}  // namespace ui
