// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the module's windows are built of alike: their buttons, the table of
// the plans, the status line a screen reader hears, the VAT choice, and the
// keys and buttons of copying, printing and closing.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/fee/vat.h"
#include "ui/comparison/paper/page_printing.h"
#include "ui/comparison/vat_choice.h"

namespace ui {

QPushButton* MakeButton(QWidget* parent, std::string_view caption, const char* name);

// Every row of the six and of a small plan file shows in a table of the
// plans; a longer file scrolls, so that the rest of the window stays in view.
inline constexpr int kMostPlansShown = 12;

// One row per plan, read only and chosen a row at a time; Tab leaves it, the
// plan's name takes what the figures leave, and every row shows up to
// kMostPlansShown, past which it scrolls.
QTableView* MakePlansTable(QWidget* parent, QAbstractItemModel* model, const char* name,
                           std::string_view accessibleName);

// Shows `text` in `status` and tells a screen reader, which reads the
// label's text as its name.
void Announce(QLabel& status, const QString& text);

// The VAT box and its note in one of the module's windows, both showing the
// module's one choice.
class VatControls {
 public:
  // Made in `window`, in Tab's order box then note. Ticking the box sets
  // `choice`; each change of it, from any window, ticks the box and passes
  // the VAT to `figures`.
  VatControls(QWidget& window, VatChoice& choice, std::function<void(engine::Vat)> figures);

  // The box, the note and the figures as `vat` says.
  void Show(engine::Vat vat);

  QCheckBox* Box;
  QLabel* Note;  // said once while the figures exclude VAT

 private:
  std::function<void(engine::Vat)> figures_;
};

// The row of actions under a window's table: `vat`'s box and note at its
// start, `atEnd` at its end, in Tab's order.
QHBoxLayout* ActionsRow(const VatControls& vat, std::initializer_list<QWidget*> atEnd);

// Ctrl+C anywhere in `window` and `button` both run `copy`.
void ConnectCopying(QWidget& window, QPushButton& button, const std::function<void()>& copy);

// 인쇄…, PDF로 저장… and Ctrl+P (the preview) of `page`, as `window`'s `printing` does them.
void ConnectPrinting(QWidget& window, PagePrinting& printing, QPushButton& print,
                     QPushButton& savePdf, const std::function<PrintablePage()>& page);

// Escape hides `window`: the module's windows are closed, not ended.
void HideOnEscape(QWidget& window);

}  // namespace ui
