// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison window's module: one function the program looks up when the
// window is first asked for.
#include "ui/comparison/month/Unit3.h"

extern "C" Q_DECL_EXPORT ui::ComparisonWindow* pdafee_make_comparison_window(
    ui::ComparisonHost& host) {
  return new ui::TForm3(host);
}

static_assert(std::is_same_v<decltype(&pdafee_make_comparison_window), ui::ComparisonMaker>);
