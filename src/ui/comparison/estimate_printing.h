#pragma once
// The estimate printed or saved as a PDF, through Qt's own print preview,
// print and file dialogs, over the window that asks. The print system is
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

#include "ui/comparison/estimate_page.h"
#include "ui/comparison/off_thread.h"

class QPrinter;

namespace ui {

class EstimatePrinting {
 public:
  // Dialogs and boxes open over `window`.
  explicit EstimatePrinting(QWidget& window);
  ~EstimatePrinting();

  // The print preview of the page, from which it can be printed, once the
  // print system has said which printers there are. Returns at once.
  void Preview(const EstimateEntries& entries);
  // Once the print system has answered, the print dialog, then the page on
  // the printer chosen; with no printer to print on, a box that says so.
  // Returns at once.
  void Print(const EstimateEntries& entries);
  // The file dialog, suggesting a dated name in the documents folder, then
  // SavePdf once a name is chosen. Returns at once.
  void SavePdfAs(const EstimateEntries& entries);
  // Writes the PDF to `path` through a temporary file beside it, renamed over
  // it when whole. When it cannot, a box naming the path and the reason, and
  // nothing is left behind. True when saved.
  bool SavePdf(const EstimateEntries& entries, const QString& path);

  // How long the print system has to say which printers there are before a
  // box says it did not answer.
  static constexpr int kPrintSystemPatienceMs = 8000;

 private:
  enum class Then { Preview, PrintDialog };
  struct Waiting {
    Then then;
    EstimateEntries entries;
  };

  void AskForPrinters(Then then, const EstimateEntries& entries);
  void PrintersAnswered(const std::vector<std::string>& queues);
  void NoAnswer();
  void StopWaiting();
  void OpenPreview(const std::vector<std::string>& queues, const EstimateEntries& entries);
  void OpenPrintDialog(const std::vector<std::string>& queues, const EstimateEntries& entries);
  // The page on `printer` as a print dialog set it up.
  void PrintAsChosen(QPrinter& printer, const EstimateEntries& entries);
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
