// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page printed or saved as a PDF (the estimate, the year), through Qt's
// print preview and file dialog and the program's own printer choice, over
// the window that asks. The print system is asked only on threads of their
// own, so that one that stops answering never holds the windows; a job is
// handed to it there too, so that a queue that refuses it is told.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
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

  // The print preview of the page, once the print system has answered for
  // the printer it draws on. Its print button goes the way Print does.
  // Returns at once.
  void Preview(const PrintablePage& page);
  // Once the print system has said which printers there are, the program's
  // printer choice, then the page on the printer chosen; with no printer to
  // print on, a box that says so. Returns at once.
  void Print(const PrintablePage& page);
  // The file dialog, suggesting the page's PDF name in the documents
  // folder, then SavePdf once a name is chosen. Returns at once.
  void SavePdfAs(const PrintablePage& page);
  // Writes the PDF to `path` through a temporary file beside it, renamed over
  // it when whole. When it cannot, a box naming the path and the reason, and
  // nothing is left behind. True when saved.
  bool SavePdf(const PrintablePage& page, const QString& path);

  // How long the print system has to answer, for the printers or for a job,
  // before a box says it did not.
  static constexpr int kPrintSystemPatienceMs = 8000;

 private:
  enum class Then { Preview, ChoosePrinter };
  struct Waiting {
    Then then;
    PrintablePage page;
    QPointer<QWidget> over;  // where the printer choice opens
  };
  // What the print system was asked: the queues there are, or a printer made for a preview.
  using Answer = std::variant<std::vector<std::string>, std::shared_ptr<QPrinter>>;

  void AskPrintSystem(Then then, const PrintablePage& page, QWidget& over);
  void Ask(Then then);
  void Answered(Answer answer);
  void NoAnswer();
  void StopWaiting();
  void OpenPreview(std::shared_ptr<QPrinter> printer, const PrintablePage& page);
  void ChoosePrinter(const std::vector<std::string>& queues, const PrintablePage& page,
                     QWidget& over);
  // The page as a PDF handed to `queue`, `copies` times.
  void PrintOn(const QString& queue, int copies, const PrintablePage& page);
  void Warn(std::string_view title, const QString& text);

  QWidget& window_;
  QString lastQueue_;  // chosen last time
  QTimer patience_;
  std::optional<Waiting> waiting_;  // for the print system's answer
  // Whether the last question to the print system has been answered; one
  // not answered stays asked past the patience, and is not asked again.
  std::shared_ptr<const std::atomic<bool>> answered_;
  OffThread offThread_;
};

}  // namespace ui
