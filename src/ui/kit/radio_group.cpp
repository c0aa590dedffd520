// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/radio_group.h"

namespace ui {
namespace {

// Only the checked button takes the focus by Tab; the others still take it
// by mouse and by the arrow keys. With none checked, each is a stop.
void KeepTabStopOnChecked(const std::vector<QRadioButton*>& group) {
  bool anyChecked = false;
  for (const QRadioButton* radio : group) anyChecked = anyChecked || radio->isChecked();
  for (QRadioButton* radio : group) {
    radio->setFocusPolicy(!anyChecked || radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace

void MakeOneTabStop(const std::vector<QRadioButton*>& group) {
  KeepTabStopOnChecked(group);
  for (QRadioButton* radio : group) {
    QObject::connect(radio, &QAbstractButton::toggled, radio,
                     [group] { KeepTabStopOnChecked(group); });
  }
}

}  // namespace ui
