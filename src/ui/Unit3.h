#pragma once
// The plan comparison window: the six plans side by side for the usage typed
// in the main window, the cheapest named, and a chart of each plan's total
// against the data amount. It follows the main window's entries while it
// shows, and choosing a row makes that plan current there.
#include <QChartView>
#include <QLabel>
#include <QTableWidget>

#include "engine/plan_comparison.h"
#include "ui/comparison/comparison_host.h"
#include "ui/comparison/estimate_printing.h"
#include "ui/kit/form.h"

namespace ui {

class TForm3 : public TForm, public ComparisonWindow {
 public:
  explicit TForm3(ComparisonHost& host);

  static const FormSpec& Spec();

  // ComparisonWindow
  void Open() override;
  void Follow(const engine::ComparisonInput& input) override;
  QWidget& Window() override { return *this; }
  void PreviewEstimate(const engine::ComparisonInput& input) override;

  // Handlers.
  void TableActivated(int row);
  void CopyTable();
  // PDF로 저장… once the file dialog has given the path.
  bool SaveEstimatePdf(const QString& path);

 private:
  void ShowRows(const std::vector<engine::ComparedPlan>& plans);
  void ShowFigures(const engine::PlanComparison& comparison, const engine::Separators& separators);
  void ShowProblem(const std::string& problem);
  // The estimate of what the window shows.
  EstimateEntries Estimate() const;

  ComparisonHost& host_;
  QTableWidget* Table;
  QLabel* Summary;
  QChartView* Chart;
  engine::ComparisonInput input_;  // as last pushed
  EstimatePrinting printing_;
};

}  // namespace ui
