// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: owns the windows, runs the event loop and shows
// the engine's warnings. Errors escaping a handler are caught by the kit's
// Guard, whose box it gives the application's title.
#include <QApplication>
#include <QString>
#include <memory>
#include <vector>

#include "engine/fee/window_seams.h"
#include "engine/number/number_format.h"

namespace ui {

class TApplication : public QApplication, public engine::WarningService {
 public:
  // Also reads the locale's number separators.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The title of the general error box.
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

  void ShowWarning(std::string_view text, std::string_view title) override;

 private:
  engine::Separators separators_;
  std::vector<std::unique_ptr<QWidget>> forms_;
};

// The one application object.
extern TApplication* Application;

}  // namespace ui
