// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/paper/page_printing.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <optional>
#include <utility>

#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/file_dialog.h"
#include "ui/comparison/paper/print_queue.h"
#include "ui/comparison/paper/printer_choice.h"
#include "ui/comparison/whole_file.h"
#include "ui/kit/guard.h"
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

// A printer for the preview, made where the print system may be asked:
// making one asks it for the default printer, and the preview's own page
// setup would ask it again, so it draws as a PDF, on the page a printed
// job's PDF has.
std::shared_ptr<QPrinter> PreviewPrinter() {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  QBuffer nowhere;
  printer->setPageLayout(QPdfWriter(&nowhere).pageLayout());
  return printer;
}

// Qt's own print action, whose print dialog asks the print system on the GUI thread.
QAction* QtPrintAction(const QPrintPreviewDialog& preview) {
  for (QAction* action : preview.findChildren<QAction*>()) {
    if (action->text() == QPrintPreviewDialog::tr("Print")) return action;
  }
  return nullptr;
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

void PagePrinting::Preview(const PrintablePage& page) {
  AskPrintSystem(Then::Preview, page, window_);
}

void PagePrinting::Print(const PrintablePage& page) {
  AskPrintSystem(Then::ChoosePrinter, page, window_);
}

// While the print system is asked, a second request waits for the same answer.
void PagePrinting::AskPrintSystem(Then then, const PrintablePage& page, QWidget& over) {
  if (waiting_) return;
  waiting_ = Waiting{then, page, &over};
  QApplication::setOverrideCursor(Qt::BusyCursor);
  patience_.start();
  if (answered_ && !*answered_) return;  // still asked since an earlier request
  Ask(then);
}

void PagePrinting::Ask(Then then) {
  const auto answered = [this](Answer answer) { Answered(std::move(answer)); };
  if (then == Then::Preview) {
    answered_ = offThread_.Run([] { return Answer(PreviewPrinter()); }, answered);
  } else {
    answered_ = offThread_.Run([] { return Answer(PrintQueues()); }, answered);
  }
}

void PagePrinting::Answered(Answer answer) {
  if (!waiting_) return;  // given up on; asked again when next wanted
  const Then then = waiting_->then;
  // An earlier question's answer: the print system answers again, and is asked this one.
  if ((then == Then::Preview) != std::holds_alternative<std::shared_ptr<QPrinter>>(answer)) {
    Ask(then);
    return;
  }
  const Waiting waiting = *waiting_;
  StopWaiting();
  if (then == Then::Preview) {
    OpenPreview(std::get<std::shared_ptr<QPrinter>>(answer), waiting.page);
    return;
  }
  const auto& queues = std::get<std::vector<std::string>>(answer);
  if (queues.empty()) {
    Warn(engine::kWarningTitle, FromUtf8(kNoPrinterMessage));
  } else if (waiting.over) {
    ChoosePrinter(queues, waiting.page, *waiting.over);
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
// page it was opened for. Its print button chooses the printer as 인쇄…
// does, over the preview, which closes once a printer is chosen.
void PagePrinting::OpenPreview(std::shared_ptr<QPrinter> printer, const PrintablePage& page) {
  auto* dialog = new QPrintPreviewDialog(printer.get(), &window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The connection holds the printer for as long as the dialog lives.
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [page, printer](QPrinter* target) { page.draw(*target); });
  if (QAction* print = QtPrintAction(*dialog)) {
    print->disconnect(dialog);
    QObject::connect(print, &QAction::triggered, dialog, Guarded([this, page, dialog] {
                       AskPrintSystem(Then::ChoosePrinter, page, *dialog);
                     }));
  }
  dialog->open();
}

void PagePrinting::ChoosePrinter(const std::vector<std::string>& queues, const PrintablePage& page,
                                 QWidget& over) {
  auto* choice = new PrinterChoice(queues, lastQueue_, &over);
  choice->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(choice, &QDialog::accepted, choice, Guarded([this, page, choice, &over] {
                     PrintOn(choice->Queue(), choice->Copies(), page);
                     if (&over != &window_) over.close();  // the preview it was chosen from
                   }));
  choice->open();
}

// The page drawn as a PDF here and handed to the queue on a thread of its
// own. A queue that refuses it says why; a print system that does not
// answer in time is said to, and what it says later is dropped.
void PagePrinting::PrintOn(const QString& queue, int copies, const PrintablePage& page) {
  lastQueue_ = queue;
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  if (!WritePage(pdf, page)) return;
  std::vector<std::pair<std::string, std::string>> options;
  if (copies > 1) options = {{"copies", std::to_string(copies)}, {"Collate", "True"}};
  PrintJob job{queue.toStdString(), page.title.toStdString(), std::move(options),
               pdf.data().toStdString()};
  auto told = std::make_shared<bool>(false);
  offThread_.Run(
      [job = std::move(job)] { return SubmitJob(job); },
      [this, queue, told](std::optional<std::string> failure) {
        if (std::exchange(*told, true) || !failure) return;
        Warn(engine::kErrorTitle,
             FromUtf8(engine::Filled(kPrintFailedMessage, {queue.toStdString(), *failure})));
      });
  QTimer::singleShot(kPrintSystemPatienceMs, &patience_, [this, told] {
    if (std::exchange(*told, true)) return;
    Warn(engine::kWarningTitle, FromUtf8(kPrintJobSilentMessage));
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
