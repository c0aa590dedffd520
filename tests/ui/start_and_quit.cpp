// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's own start-up, ending at its first painted main window
// with a normal return from the event loop.
#include "first_paint_probe.h"
#include "ui/application.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  ui::StartUp(application);
  PaintProbe probe(*application.MainForm());
  return application.Run();
}
