// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page printed or saved as a PDF (the estimate, the year), through Qt's
// own print preview, print and file dialogs, over the window that asks. The print system is
// asked on threads of their own, so that one that does not answer never
// holds the windows; a job is handed to it there too, so that a queue that
// refuses it is told.
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/comparison/paper/off_thread.h"
#include "ui/comparison/paper/printed_page.h"

class QPrinter;

namespace ui {

class PagePrinting {
 public:
  // Dialogs and boxes open over `window`.
  explicit PagePrinting(QWidget& window);
  ~PagePrinting();

  // The print preview of the page, from which it can be printed, once the
  // print system has said which printers there are. Returns at once.
  void Preview(const PrintablePage& page);
  // Once the print system has answered, the print dialog, then the page on
  // the printer chosen; with no printer to print on, a box that says so.
  // Returns at once.
  void Print(const PrintablePage& page);
  // The file dialog, suggesting the page's PDF name in the documents
  // folder, then SavePdf once a name is chosen. Returns at once.
  void SavePdfAs(const PrintablePage& page);
  // Writes the PDF to `path` through a temporary file beside it, renamed over
  // it when whole. When it cannot, a box naming the path and the reason, and
  // nothing is left behind. True when saved.
  bool SavePdf(const PrintablePage& page, const QString& path);

  // How long the print system has to say which printers there are before a
  // box says it did not answer.
  static constexpr int kPrintSystemPatienceMs = 8000;

 private:
  enum class Then { Preview, PrintDialog };
  struct Waiting {
    Then then;
    PrintablePage page;
  };

  void AskForPrinters(Then then, const PrintablePage& page);
  void PrintersAnswered(const std::vector<std::string>& queues);
  void NoAnswer();
  void StopWaiting();
  void OpenPreview(const std::vector<std::string>& queues, const PrintablePage& page);
  void OpenPrintDialog(const std::vector<std::string>& queues, const PrintablePage& page);
  // The page on `printer` as a print dialog set it up.
  void PrintAsChosen(QPrinter& printer, const PrintablePage& page);
  void Warn(std::string_view title, const QString& text);

  QWidget& window_;
  QString lastQueue_;  // chosen in the last print dialog
  QTimer patience_;
  std::optional<Waiting> waiting_;  // for the print system's answer
  // Whether the last question to the print system has been answered; one
  // not answered stays asked past the patience, and is not asked again.
  std::shared_ptr<const std::atomic<bool>> answered_;
  OffThread offThread_;
};

}  // namespace ui
