#include "ui/comparison/estimate_printing.h"

#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <climits>
#include <optional>

#include "engine/filled_text.h"
#include "engine/texts.h"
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

// Why the estimate could not be written to `path`, or nothing once it is there.
std::optional<QString> WritePdf(const QString& path, const EstimateEntries& entries) {
  const QFileInfo target(path);
  if (target.isDir()) return FromUtf8(engine::kPathIsFolderReason);
  if (!target.absoluteDir().exists()) return FromUtf8(engine::kNoFolderReason);
  if (!RoomForTemporaryName(target)) return FromUtf8(engine::kNameTooLongReason);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Filled(engine::kFolderNotWritableReason, file.errorString());
  }
  {
    QPdfWriter writer(&file);
    writer.setTitle(FromUtf8(engine::kEstimateTitle));
    writer.setCreator(
        FromUtf8(engine::Filled(engine::kEstimateFooter, {engine::kProgramName, PDAFEE_VERSION})));
    if (!DrawEstimate(writer, entries)) return Filled(engine::kWriteFailedReason, QString());
  }
  // An unfinished write leaves the temporary file removed and the target as it was.
  if (!file.commit()) return Filled(engine::kWriteFailedReason, file.errorString());
  return std::nullopt;
}

}  // namespace

EstimatePrinting::EstimatePrinting(QWidget& window) : window_(window) {}

EstimatePrinting::~EstimatePrinting() = default;

QPrinter& EstimatePrinting::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

// The preview draws the page again whenever its settings change: from the
// entries it was opened for.
void EstimatePrinting::Preview(const EstimateEntries& entries) {
  auto* dialog = new QPrintPreviewDialog(&Printer(), &window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                   [entries](QPrinter* printer) { DrawEstimate(*printer, entries); });
  dialog->open();
}

void EstimatePrinting::Print(const EstimateEntries& entries) {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    QMessageBox::warning(&window_, FromUtf8(engine::kWarningTitle),
                         FromUtf8(engine::kNoPrinterMessage));
    return;
  }
  QPrintDialog dialog(&Printer(), &window_);
  if (dialog.exec() == QDialog::Accepted) DrawEstimate(Printer(), entries);
}

void EstimatePrinting::SavePdfAs(const EstimateEntries& entries) {
  const QString name = Filled(engine::kPdfFileName, QDate::currentDate().toString(Qt::ISODate));
  const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  auto* dialog = new QFileDialog(&window_, FromUtf8(engine::kSavePdfTitle),
                                 documents.filePath(name), FromUtf8(engine::kPdfFilter));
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
  QMessageBox::warning(&window_, FromUtf8(engine::kErrorTitle),
                       FromUtf8(engine::Filled(engine::kSaveFailedMessage,
                                               {QDir::toNativeSeparators(path).toStdString(),
                                                failure->toStdString()})));
  return false;
}

}  // namespace ui
