#include "ui/comparison/estimate_printing.h"

#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <climits>
#include <optional>

#include "engine/filled_text.h"
#include "engine/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/comparison/print_queue.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

QString Filled(std::string_view pattern, const QString& value) {
  return FromUtf8(engine::Filled(pattern, {value.toStdString()}));
}

// Whether a temporary file named after `target` fits beside it. QSaveFile
// adds ".XXXXXX" to the name; past the file system's limit that fails only
// at the end, as if the disk were full.
bool RoomForTemporaryName(const QFileInfo& target) {
  constexpr qsizetype kTemporarySuffixBytes = 7;
  const long longest = pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
  return QFile::encodeName(target.fileName()).size() + kTemporarySuffixBytes <=
         (longest > 0 ? longest : NAME_MAX);
}

// The estimate as a PDF into `device`; false when it cannot be drawn.
bool WriteEstimate(QIODevice& device, const EstimateEntries& entries) {
  QPdfWriter writer(&device);
  writer.setTitle(FromUtf8(kEstimateTitle));
  writer.setCreator(FromUtf8(engine::Filled(kEstimateFooter, {kProgramName, PDAFEE_VERSION})));
  return DrawEstimate(writer, entries);
}

// Why the estimate could not be written to `path`, or nothing once it is there.
std::optional<QString> WritePdf(const QString& path, const EstimateEntries& entries) {
  const QFileInfo target(path);
  if (target.isDir()) return FromUtf8(kPathIsFolderReason);
  if (!target.absoluteDir().exists()) return FromUtf8(kNoFolderReason);
  if (!RoomForTemporaryName(target)) return FromUtf8(kNameTooLongReason);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Filled(kFolderNotWritableReason, file.errorString());
  }
  if (!WriteEstimate(file, entries)) return Filled(kWriteFailedReason, QString());
  // An unfinished write leaves the temporary file removed and the target as it was.
  if (!file.commit()) return Filled(kWriteFailedReason, file.errorString());
  return std::nullopt;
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

// A printer set to the queue chosen last time if it is still among `queues`.
DialogPrinter* NewPrinter(const QString& lastQueue, const std::vector<std::string>& queues) {
  auto* made = new DialogPrinter;
  if (!lastQueue.isEmpty() &&
      std::find(queues.begin(), queues.end(), lastQueue.toStdString()) != queues.end()) {
    made->printer.setPrinterName(lastQueue);
  }
  made->printer.setDocName(FromUtf8(kEstimateTitle));
  return made;
}

}  // namespace

EstimatePrinting::EstimatePrinting(QWidget& window) : window_(window) {
  patience_.setSingleShot(true);
  patience_.setInterval(kPrintSystemPatienceMs);
  QObject::connect(&patience_, &QTimer::timeout, [this] { NoAnswer(); });
}

EstimatePrinting::~EstimatePrinting() {
  if (waiting_) QApplication::restoreOverrideCursor();
}

void EstimatePrinting::Preview(const EstimateEntries& entries) {
  AskForPrinters(Then::Preview, entries);
}

void EstimatePrinting::Print(const EstimateEntries& entries) {
  AskForPrinters(Then::PrintDialog, entries);
}

// Making a QPrinter, a print dialog or a preview asks the print system on
// the GUI thread, for as long as it takes: they are made once it has just
// answered. While it is asked, a second request waits for the same answer.
void EstimatePrinting::AskForPrinters(Then then, const EstimateEntries& entries) {
  if (waiting_) return;
  waiting_ = Waiting{then, entries};
  QApplication::setOverrideCursor(Qt::BusyCursor);
  patience_.start();
  if (answered_ && !*answered_) return;  // still asked since an earlier request
  answered_ = offThread_.Run([] { return PrintQueues(); },
                             [this](std::vector<std::string> queues) { PrintersAnswered(queues); });
}

void EstimatePrinting::PrintersAnswered(const std::vector<std::string>& queues) {
  if (!waiting_) return;  // given up on; asked again when next wanted
  const Waiting waiting = *waiting_;
  StopWaiting();
  if (waiting.then == Then::Preview) {
    OpenPreview(queues, waiting.entries);
  } else if (queues.empty()) {
    Warn(engine::kWarningTitle, FromUtf8(kNoPrinterMessage));
  } else {
    OpenPrintDialog(queues, waiting.entries);
  }
}

void EstimatePrinting::NoAnswer() {
  StopWaiting();
  Warn(engine::kWarningTitle, FromUtf8(kPrintSystemSilentMessage));
}

void EstimatePrinting::StopWaiting() {
  waiting_.reset();
  patience_.stop();
  QApplication::restoreOverrideCursor();
}

// The preview draws the page again whenever its settings change: from the
// entries it was opened for. Its own print button draws on the printer
// itself rather than on the preview's pages; that goes the way 인쇄… does.
void EstimatePrinting::OpenPreview(const std::vector<std::string>& queues,
                                   const EstimateEntries& entries) {
  DialogPrinter* printer = NewPrinter(lastQueue_, queues);
  auto* dialog = new QPrintPreviewDialog(&printer->printer, &window_);
  printer->setParent(dialog);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [this, entries](QPrinter* target) {
                     if (target->paintEngine()->type() == QPaintEngine::Picture) {
                       DrawEstimate(*target, entries);  // the preview's pages
                     } else {
                       PrintAsChosen(*target, entries);
                     }
                   });
  dialog->open();
}

void EstimatePrinting::OpenPrintDialog(const std::vector<std::string>& queues,
                                       const EstimateEntries& entries) {
  DialogPrinter* printer = NewPrinter(lastQueue_, queues);
  auto* dialog = new QPrintDialog(&printer->printer, &window_);
  printer->setParent(dialog);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [this, entries, printer] { PrintAsChosen(printer->printer, entries); });
  dialog->open();
}

// The page drawn as a PDF here and handed to the queue on a thread of its
// own: Qt's own print engine drops what the print system says of the job.
void EstimatePrinting::PrintAsChosen(QPrinter& printer, const EstimateEntries& entries) {
  lastQueue_ = printer.printerName();
  if (printer.outputFormat() == QPrinter::PdfFormat) {  // the dialog's print to a file
    SavePdf(entries, printer.outputFileName());
    return;
  }
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  if (!WriteEstimate(pdf, entries)) return;
  PrintJob job{lastQueue_.toStdString(), std::string(kEstimateTitle), JobOptions(printer),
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

// The window that was active gets the activation back when the box
// closes, whatever the window manager does.
void EstimatePrinting::Warn(std::string_view title, const QString& text) {
  QWidget* active = QApplication::activeWindow();
  QMessageBox::warning(&window_, FromUtf8(title), text);
  if (active != nullptr) active->activateWindow();
}

void EstimatePrinting::SavePdfAs(const EstimateEntries& entries) {
  const QString name = Filled(kPdfFileName, QDate::currentDate().toString(Qt::ISODate));
  const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  auto* dialog = new QFileDialog(&window_, FromUtf8(kSavePdfTitle), documents.filePath(name),
                                 FromUtf8(kPdfFilter));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("pdf"));  // for a name typed without it
  // Once the dialog has closed, so that a box saying why the save failed stands alone.
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [this, entries, dialog] { SavePdf(entries, dialog->selectedFiles().value(0)); });
  dialog->open();
}

bool EstimatePrinting::SavePdf(const EstimateEntries& entries, const QString& path) {
  const std::optional<QString> failure = WritePdf(path, entries);
  if (!failure) return true;
  Warn(engine::kErrorTitle,
       FromUtf8(engine::Filled(kSaveFailedMessage, {QDir::toNativeSeparators(path).toStdString(),
                                                    failure->toStdString()})));
  return false;
}

}  // namespace ui
