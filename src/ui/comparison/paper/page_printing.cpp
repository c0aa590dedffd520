// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/paper/page_printing.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <optional>

#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/file_dialog.h"
#include "ui/comparison/paper/print_queue.h"
#include "ui/comparison/whole_file.h"
#include "ui/kit/message_box.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// The page as a PDF into `device`; false when it cannot be drawn.
bool WritePage(QIODevice& device, const PrintablePage& page) {
  QPdfWriter writer(&device);
  writer.setTitle(page.title);
  writer.setCreator(FromUtf8(engine::Filled(kEstimateFooter, {kProgramName, PDAFEE_VERSION})));
  return page.draw(writer);
}

// What a print dialog chose that matters for one page, as CUPS job options.
std::vector<std::pair<std::string, std::string>> JobOptions(const QPrinter& printer) {
  std::vector<std::pair<std::string, std::string>> options;
  if (printer.copyCount() > 1) {
    options.emplace_back("copies", std::to_string(printer.copyCount()));
    if (printer.collateCopies()) options.emplace_back("Collate", "True");
  }
  switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: options.emplace_back("sides", "two-sided-long-edge"); break;
  }
  options.emplace_back("print-color-mode",
                       printer.colorMode() == QPrinter::GrayScale ? "monochrome" : "color");
  return options;
}

// A printer for one dialog, deleted with it once given it as its parent.
class DialogPrinter : public QObject {
 public:
  DialogPrinter() : printer(QPrinter::HighResolution) {}
  QPrinter printer;
};

// A printer set to the queue chosen last time if it is still among `queues`,
// its document named `title`.
DialogPrinter* NewPrinter(const QString& lastQueue, const std::vector<std::string>& queues,
                          const QString& title) {
  auto* made = new DialogPrinter;
  if (!lastQueue.isEmpty() &&
      std::find(queues.begin(), queues.end(), lastQueue.toStdString()) != queues.end()) {
    made->printer.setPrinterName(lastQueue);
  }
  made->printer.setDocName(title);
  return made;
}

}  // namespace

PagePrinting::PagePrinting(QWidget& window) : window_(window) {
  patience_.setSingleShot(true);
  patience_.setInterval(kPrintSystemPatienceMs);
  QObject::connect(&patience_, &QTimer::timeout, [this] { NoAnswer(); });
}

PagePrinting::~PagePrinting() {
  if (waiting_) QApplication::restoreOverrideCursor();
}

void PagePrinting::Preview(const PrintablePage& page) { AskForPrinters(Then::Preview, page); }

void PagePrinting::Print(const PrintablePage& page) { AskForPrinters(Then::PrintDialog, page); }

// Making a QPrinter, a print dialog or a preview asks the print system on
// the GUI thread, for as long as it takes: they are made once it has just
// answered. While it is asked, a second request waits for the same answer.
void PagePrinting::AskForPrinters(Then then, const PrintablePage& page) {
  if (waiting_) return;
  waiting_ = Waiting{then, page};
  QApplication::setOverrideCursor(Qt::BusyCursor);
  patience_.start();
  if (answered_ && !*answered_) return;  // still asked since an earlier request
  answered_ = offThread_.Run([] { return PrintQueues(); },
                             [this](std::vector<std::string> queues) { PrintersAnswered(queues); });
}

void PagePrinting::PrintersAnswered(const std::vector<std::string>& queues) {
  if (!waiting_) return;  // given up on; asked again when next wanted
  const Waiting waiting = *waiting_;
  StopWaiting();
  if (waiting.then == Then::Preview) {
    OpenPreview(queues, waiting.page);
  } else if (queues.empty()) {
    Warn(engine::kWarningTitle, FromUtf8(kNoPrinterMessage));
  } else {
    OpenPrintDialog(queues, waiting.page);
  }
}

void PagePrinting::NoAnswer() {
  StopWaiting();
  Warn(engine::kWarningTitle, FromUtf8(kPrintSystemSilentMessage));
}

void PagePrinting::StopWaiting() {
  waiting_.reset();
  patience_.stop();
  QApplication::restoreOverrideCursor();
}

// The preview draws the page again whenever its settings change: from the
// page it was opened for. Its own print button draws on the printer
// itself rather than on the preview's pages; that goes the way 인쇄… does.
void PagePrinting::OpenPreview(const std::vector<std::string>& queues, const PrintablePage& page) {
  DialogPrinter* printer = NewPrinter(lastQueue_, queues, page.title);
  auto* dialog = new QPrintPreviewDialog(&printer->printer, &window_);
  printer->setParent(dialog);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [this, page](QPrinter* target) {
                     if (target->paintEngine()->type() == QPaintEngine::Picture) {
                       page.draw(*target);  // the preview's pages
                     } else {
                       PrintAsChosen(*target, page);
                     }
                   });
  dialog->open();
}

void PagePrinting::OpenPrintDialog(const std::vector<std::string>& queues,
                                   const PrintablePage& page) {
  DialogPrinter* printer = NewPrinter(lastQueue_, queues, page.title);
  auto* dialog = new QPrintDialog(&printer->printer, &window_);
  printer->setParent(dialog);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [this, page, printer] { PrintAsChosen(printer->printer, page); });
  dialog->open();
}

// The page drawn as a PDF here and handed to the queue on a thread of its
// own: Qt's own print engine drops what the print system says of the job.
void PagePrinting::PrintAsChosen(QPrinter& printer, const PrintablePage& page) {
  lastQueue_ = printer.printerName();
  if (printer.outputFormat() == QPrinter::PdfFormat) {  // the dialog's print to a file
    SavePdf(page, printer.outputFileName());
    return;
  }
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  if (!WritePage(pdf, page)) return;
  PrintJob job{lastQueue_.toStdString(), page.title.toStdString(), JobOptions(printer),
               pdf.data().toStdString()};
  const QString queue = lastQueue_;
  offThread_.Run(
      [job = std::move(job)] { return SubmitJob(job); },
      [this, queue](std::optional<std::string> failure) {
        if (!failure) return;
        Warn(engine::kErrorTitle,
             FromUtf8(engine::Filled(kPrintFailedMessage, {queue.toStdString(), *failure})));
      });
}

// Over the window printing, which is not always the active one when a job fails.
void PagePrinting::Warn(std::string_view title, const QString& text) {
  ShowModalBox(QMessageBox::Warning, FromUtf8(title), text, &window_);
}

void PagePrinting::SavePdfAs(const PrintablePage& page) {
  QFileDialog* dialog = MakeFileDialog(window_, kSavePdfTitle, kPdfFilter, FileDialogFor::Saving,
                                       page.pdfName, QStringLiteral("pdf"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Once the dialog has closed, so that a box saying why the save failed stands alone.
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [this, page, dialog] { SavePdf(page, dialog->selectedFiles().value(0)); });
  dialog->open();
}

bool PagePrinting::SavePdf(const PrintablePage& page, const QString& path) {
  const std::optional<QString> failure =
      WriteWholeFile(path, [&page](QIODevice& file) { return WritePage(file, page); });
  if (!failure) return true;
  Warn(engine::kErrorTitle,
       FromUtf8(engine::Filled(kSaveFailedMessage, {QDir::toNativeSeparators(path).toStdString(),
                                                    failure->toStdString()})));
  return false;
}

}  // namespace ui
