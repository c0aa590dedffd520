#pragma once
#include <QApplication>
#include <QFont>

namespace ui {

// Makes `font` the application font and keeps it so: a platform theme sets
// its own once the application object exists, and again whenever its
// settings change, but the windows' fixed pixel layout is drawn for this
// one. To make the windows larger a user sets the scale factor instead.
void HoldApplicationFont(QApplication& application, const QFont& font);

}  // namespace ui
