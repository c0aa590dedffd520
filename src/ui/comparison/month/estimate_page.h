// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The estimate on one A4 page, portrait: the chosen plan, the usage, the fee
// detail with each figure's working, the six plans compared, the cheapest
// plan by range of the data amount, their chart and the VAT statement, for
// the entries as they are now. The same figures and texts as the windows.
#include <QPagedPaintDevice>

#include "engine/comparison/plan_comparison.h"
#include "engine/fee/vat.h"
#include "ui/comparison/paper/printed_page.h"

namespace ui {

// What the estimate is made from: what the main window holds, and the
// comparison the window shows for it (with VAT or without), as it was when
// the estimate was asked for.
struct EstimateEntries {
  engine::EntriesRead input;
  engine::PlanComparison comparison;
};

// Sets `device` to A4 portrait and draws the estimate on its one page, text
// as text and the chart as lines. False when the device cannot be painted on.
bool DrawEstimate(QPagedPaintDevice& device, const EstimateEntries& entries);

// The estimate to print or save, its PDF named for today ("요금견적-2026-12-16.pdf").
PrintablePage EstimatePage(const EstimateEntries& entries);

}  // namespace ui
