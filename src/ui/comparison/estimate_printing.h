#pragma once
// The estimate printed or saved as a PDF, through Qt's own print preview,
// print and file dialogs, over the window that asks.
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/comparison/estimate_page.h"

namespace ui {

class EstimatePrinting {
 public:
  // `entries` gives the main window's entries as they stand each time it is
  // called; dialogs and boxes open over `window`.
  EstimatePrinting(QWidget& window, std::function<EstimateEntries()> entries);
  ~EstimatePrinting();

  // The print preview of the page, from which it can be printed. Returns at once.
  void Preview();
  // The print dialog, then the page on the printer chosen; with no printer
  // to print on, a box that says so.
  void Print();
  // The file dialog, suggesting a dated name in the documents folder, then SavePdf.
  void SavePdfAs();
  // Writes the PDF to `path` through a temporary file beside it, renamed over
  // it when whole. When it cannot, a box naming the path and the reason, and
  // nothing is left behind. True when saved.
  bool SavePdf(const QString& path);

 private:
  QPrinter& Printer();

  QWidget& window_;
  std::function<EstimateEntries()> entries_;
  std::unique_ptr<QPrinter> printer_;  // made when first needed: it asks the print system
};

}  // namespace ui
