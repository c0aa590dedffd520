// The calculator's own start-up, ending at its first painted main window.
#include "paint_probe.h"
#include "ui/application.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  ui::StartUp(application);
  PaintProbe probe(*application.MainForm());
  return application.Run();
}
