// Start-up: the application object, its title, the main window, the about
// window (hidden), then the event loop until the main window closes.
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  application.SetTitle(QStringLiteral("pdafee.example.com"));
  application.CreateForm(ui::Form1);
  application.CreateForm(ui::Form2);
  return application.Run();
}
