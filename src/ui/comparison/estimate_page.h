#pragma once
// The estimate on one A4 page, portrait: the chosen plan, the usage, the fee
// detail with each figure's working, the six plans compared, the cheapest
// plan by range of the data amount, their chart and the VAT statement, for
// the entries as they are now. The same figures and texts as the windows.
#include <QPagedPaintDevice>

#include "engine/plan_comparison.h"
#include "engine/vat.h"

namespace ui {

// What the estimate is made from: what the main window holds, and whether
// the figures are shown with VAT.
struct EstimateEntries {
  engine::EntriesRead input;
  engine::Vat vat = engine::Vat::Excluded;
};

// Sets `device` to A4 portrait and draws the estimate on its one page, text
// as text and the chart as lines. False when the device cannot be painted on.
bool DrawEstimate(QPagedPaintDevice& device, const EstimateEntries& entries);

}  // namespace ui
