#pragma once
#include <QWidget>

namespace ui {

// Centres a window on its screen by its outer size: the remainder dropped,
// neither coordinate below zero. Wayland gives a client no say in where its
// windows go: there the compositor places them and the move has no effect.
void CenterOnDesktop(QWidget& window);

}  // namespace ui
