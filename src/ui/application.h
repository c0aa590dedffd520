#pragma once
// The application object: owns the windows, runs the event loop, shows the
// engine's warnings, and is the one place where an error escaping a handler
// is caught and shown: every handler runs through Guard.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/number/number_format.h"
#include "engine/window_seams.h"

namespace ui {

class TApplication : public QApplication, public engine::WarningService {
 public:
  // Also reads the locale's number separators.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  void SetTitle(const QString& title);
  const engine::Separators& Separators() const { return separators_; }

  // Creates a window into `reference`; the first one created is the main window.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }
  QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Shows the main window and processes events until it closes.
  int Run();
  // Ends the event loop: the main window was closed.
  void Terminate();

  // Runs a handler; an error escaping it goes to the general error box.
  void Guard(const std::function<void()>& handler);

  void ShowWarning(std::string_view text, std::string_view title) override;

 private:
  void ShowException(const std::exception& error);

  QString title_;
  engine::Separators separators_;
  std::vector<std::unique_ptr<QWidget>> forms_;
};

// The general error box's text: the message, with a full stop appended when
// its last character sorts after the full stop.
QString ErrorBoxText(const QString& message);

// The one application object.
extern TApplication* Application;

// A slot that runs `handler` through the application's Guard.
template <typename Handler>
auto Guarded(Handler handler) {
  return [handler] { Application->Guard(handler); };
}

}  // namespace ui
