#pragma once
// The estimate printed or saved as a PDF, through Qt's own print preview,
// print and file dialogs, over the window that asks.
#include <QPrinter>
#include <QWidget>
#include <memory>

#include "ui/comparison/estimate_page.h"

namespace ui {

class EstimatePrinting {
 public:
  // Dialogs and boxes open over `window`.
  explicit EstimatePrinting(QWidget& window);
  ~EstimatePrinting();

  // The print preview of the page, from which it can be printed. Returns at once.
  void Preview(const EstimateEntries& entries);
  // The print dialog, then the page on the printer chosen; with no printer
  // to print on, a box that says so.
  void Print(const EstimateEntries& entries);
  // The file dialog, suggesting a dated name in the documents folder, then
  // SavePdf once a name is chosen. Returns at once.
  void SavePdfAs(const EstimateEntries& entries);
  // Writes the PDF to `path` through a temporary file beside it, renamed over
  // it when whole. When it cannot, a box naming the path and the reason, and
  // nothing is left behind. True when saved.
  bool SavePdf(const EstimateEntries& entries, const QString& path);

 private:
  QPrinter& Printer();

  QWidget& window_;
  std::unique_ptr<QPrinter> printer_;  // made when first needed: it asks the print system
};

}  // namespace ui
