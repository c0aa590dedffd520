// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/window_parts.h"

#include <QAccessible>
#include <QHeaderView>
#include <QShortcut>
#include <utility>

#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/guard.h"
#include "ui/kit/table_height.h"
#include "ui/kit/utf8.h"

namespace ui {

// Builds the controls the windows share and wires their signals to callbacks each window supplies.
// The widgets belong to the parent passed in. The VAT choice runs in a circle: a tick sets the
// shared VatChoice, which calls Show for its followers, and Show sets the box and runs that
// window's figures callback. Copying and printing ask for their content at the click, not when
// connected.
QPushButton* MakeButton(QWidget* parent, std::string_view caption, const char* name) {
  auto* button = new QPushButton(FromUtf8(caption), parent);
  button->setObjectName(name);
  return button;
}

QTableView* MakePlansTable(QWidget* parent, QAbstractItemModel* model, const char* name,
                           std::string_view accessibleName) {
  auto* table = new QTableView(parent);
  table->setObjectName(name);
  table->setAccessibleName(FromUtf8(accessibleName));
  // Set before the header is configured: column 0 must exist to be given a resize mode.
  table->setModel(model);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setWordWrap(false);
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  MakeRowsOneLine(*table);
  table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  FitHeightToRowsUpTo(*table, kMostPlansShown);
  // Only a model reset fits the height again; rows inserted without one would leave it as it was.
  QObject::connect(model, &QAbstractItemModel::modelReset, table,
                   Guarded([table] { FitHeightToRowsUpTo(*table, kMostPlansShown); }));
  return table;
}

void Announce(QLabel& status, const QString& text) {
  status.setText(text);
  // Sent after setText, so that a reader asking for the name gets the new text.
  QAccessibleEvent changed(&status, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

VatControls::VatControls(QWidget& window, VatChoice& choice,
                         std::function<void(engine::Vat)> figures)
    : Box(new QCheckBox(FromUtf8(kVatBoxCaption), &window)),
      Note(new QLabel(FromUtf8(engine::kVatExcludedNote), &window)),
      figures_(std::move(figures)) {
  Box->setObjectName("VatBox");
  Note->setObjectName("VatNote");
  QObject::connect(Box, &QCheckBox::toggled, &window, Guarded([&choice](bool checked) {
                     choice.Set(checked ? engine::Vat::Included : engine::Vat::Excluded);
                   }));
  // The follower holds `this`, so the object must stay in place while the window is in use. Follow
  // does not report the present value: the window calls Show once itself.
  choice.Follow(window, Guarded([this](engine::Vat vat) { Show(vat); }));
}

void VatControls::Show(engine::Vat vat) {
  const bool included = vat == engine::Vat::Included;
  // If another window made the change, this fires toggled and enters Set again with the value it
  // already holds, which returns at once.
  Box->setChecked(included);
  Note->setVisible(!included);
  figures_(vat);
}

QHBoxLayout* ActionsRow(const VatControls& vat, std::initializer_list<QWidget*> atEnd) {
  auto* row = new QHBoxLayout;
  row->addWidget(vat.Box);
  row->addWidget(vat.Note);
  row->addStretch();
  for (QWidget* action : atEnd) row->addWidget(action);
  return row;
}

void ConnectCopying(QWidget& window, QPushButton& button, const std::function<void()>& copy) {
  QObject::connect(&button, &QPushButton::clicked, &window, Guarded([copy] { copy(); }));
  QObject::connect(new QShortcut(QKeySequence::Copy, &window), &QShortcut::activated, &window,
                   Guarded(copy));
}

// `page` is kept by value but `printing` by reference, so `printing` must last as long as these
// connections.
void ConnectPrinting(QWidget& window, PagePrinting& printing, QPushButton& print,
                     QPushButton& savePdf, const std::function<PrintablePage()>& page) {
  QObject::connect(&print, &QPushButton::clicked, &window,
                   Guarded([&printing, page] { printing.Print(page()); }));
  QObject::connect(&savePdf, &QPushButton::clicked, &window,
                   Guarded([&printing, page] { printing.SavePdfAs(page()); }));
  QObject::connect(new QShortcut(QKeySequence::Print, &window), &QShortcut::activated, &window,
                   Guarded([&printing, page] { printing.Preview(page()); }));
}

// The window keeps its contents for the next show, and hide() sends no close event.
void HideOnEscape(QWidget& window) {
  QObject::connect(new QShortcut(Qt::Key_Escape, &window), &QShortcut::activated, &window,
                   Guarded([&window] { window.hide(); }));
}

}  // namespace ui
