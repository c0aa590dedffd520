#pragma once
#include <QWidget>

namespace ui {

// Centres a window on its screen by its outer size: the remainder dropped,
// neither coordinate below zero.
void CenterOnDesktop(QWidget& window);

}  // namespace ui
