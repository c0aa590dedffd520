#pragma once
// The comparison's chart: each plan's total (won) against the data amount in
// the chosen unit, one line per plan, a marker at the amount typed and a
// point where the cheapest plan changes, with a legend that hides lines. It
// zooms, tells what is under the pointer, and takes its colours from the
// scheme in force.
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QWidget>
#include <string_view>
#include <vector>

#include "engine/number/number_format.h"
#include "engine/plan_comparison.h"
#include "ui/comparison/chart_look.h"
#include "ui/comparison/plan_legend.h"
#include "ui/comparison/zoomable_chart_view.h"

namespace ui {

inline constexpr std::string_view kChartName = "요금제별 총 사용료 그래프";
inline constexpr std::string_view kTotalAxisTitle = "총 사용료 (원)";
inline constexpr std::string_view kAmountAxisTitle = "데이터 사용량";

class ComparisonChart : public QWidget {
 public:
  explicit ComparisonChart(QWidget* parent);

  // Draws the comparison on the axes fitted to it, labels in the user's separators.
  void Show(const engine::PlanComparison& comparison, const engine::Separators& separators);
  // The calculator's message in place of the lines.
  void ShowProblem(const QString& message);
  // Back to the fitted axes after zooming.
  void FitAll();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Clear();
  void AddSeries(QAbstractSeries* series);
  void MakeAxesAndLines();
  void AddPlanLines();
  void AddTypedAmountMarker();
  bool ShowCrossingMarks();
  void ShowTicksOfRanges();
  void KeepEdgeLabelsWhole();
  void ApplyLook();

  QChart* chart_;
  ZoomableChartView* view_;
  PlanLegend* legend_;
  engine::PlanComparison comparison_;
  engine::Separators separators_;
  QCategoryAxis* amounts_ = nullptr;
  QCategoryAxis* totals_ = nullptr;
  std::vector<QLineSeries*> planLines_;
  QLineSeries* marker_ = nullptr;
  std::vector<QScatterSeries*> crossingMarks_;
  bool fitting_ = false;  // the axes are being set to the fitted ranges
};

}  // namespace ui
