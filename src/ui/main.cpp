// SPDX-License-Identifier: GPL-3.0-or-later
// The application object, start-up, a plan file given as the argument, then
// the event loop until the main window closes.
#include "ui/application.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  ui::StartUp(application);
  ui::OpenArgumentFile(application);
  return application.Run();
}
