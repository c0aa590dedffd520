// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year on one A4 page, portrait, as the year's window shows it: the
// twelve months with each one's cheapest plan, each plan's total over the
// months filled, the sentence, the chart of each month and the VAT
// statement; or, where the months do not read, what stops the figures.
#include <QPagedPaintDevice>

#include "engine/year/year_comparison.h"
#include "ui/comparison/paper/printed_page.h"

namespace ui {

// What the page is made from: the months as typed, and the year worked out
// from them (with VAT or without), as they were when it was asked for.
struct YearEntries {
  engine::YearInput input;
  engine::YearComparison year;
};

// Sets `device` to A4 portrait and draws the year on its one page, text as
// text and the chart as lines. False when the device cannot be painted on.
bool DrawYear(QPagedPaintDevice& device, const YearEntries& entries);

// The year to print or save, its PDF named for today ("1년요금비교-2026-12-16.pdf").
PrintablePage YearPage(const YearEntries& entries);

}  // namespace ui
