// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/control_table.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "ui/kit/auto_size_label.h"
#include "ui/kit/ok_glyph.h"
#include "ui/kit/radio_group.h"
#include "ui/kit/readable_colours.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

Qt::Alignment AlignmentOf(TextAlign align) {
  return (align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QWidget* MakeControl(const ControlSpec& row, QWidget* parent) {
  switch (row.kind) {
    case ControlKind::Label: {
      auto* label = new AutoSizeLabel(parent);
      label->setAlignment(AlignmentOf(row.align));
      label->setGeometry(row.place);
      if (!row.room.isEmpty()) label->SetRoom(row.room);
      return label;
    }
    case ControlKind::Panel: {
      auto* panel = new QLabel(FromUtf8(row.text), parent);
      panel->setAlignment(Qt::AlignCenter);
      if (row.raised) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
      }
      return panel;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(FromUtf8(row.text), parent);
      // Qt's own default would cut a longer text at 32767 characters.
      edit->setMaxLength(row.maxLength > 0 ? row.maxLength : std::numeric_limits<int>::max());
      edit->setAttribute(Qt::WA_InputMethodEnabled);
      return edit;
    }
    case ControlKind::ComboBox: {
      auto* list = new QComboBox(parent);
      list->setAttribute(Qt::WA_InputMethodEnabled);
      return list;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(FromUtf8(row.text), parent);
      radio->setChecked(row.checked);
      return radio;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(FromUtf8(row.text), parent);
      button->setAutoDefault(true);  // Enter presses the button that has the focus
      return button;
    }
    case ControlKind::BitBtn: {
      auto* button = new QPushButton(OkGlyph(), FromUtf8(row.text), parent);
      button->setAutoDefault(true);
      button->setDefault(true);
      return button;
    }
    case ControlKind::Bevel: return new Bevel(row.bevelEdge, parent);
  }
  throw std::logic_error(std::string(row.name) + ": unknown control kind");
}

// A radio button's mark, the gap after it and its caption. Its size hint adds
// room for a focus frame round the caption, which would reach into the
// neighbour the table puts right after it.
int DrawnWidth(const QRadioButton& radio) {
  QStyleOptionButton option;
  option.initFrom(&radio);
  const QRect caption =
      radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio);
  return caption.left() + radio.fontMetrics().horizontalAdvance(radio.text());
}

void SetBoldWhereAsked(const ControlSpec& row, QWidget& control) {
  // Controls inherit the program's font; only bold captions get one of their
  // own, since a font change makes the drop-down list build its popup ahead
  // of time.
  if (row.bold) {
    QFont bold = control.font();
    bold.setBold(true);
    control.setFont(bold);
  }
}

// What a describing label says: its caption without the closing colon.
QString Description(const ControlMap& built, const ControlSpec& row) {
  QString caption = Control<QLabel>(built, row.describedBy)->text();
  if (caption.endsWith(u':')) caption.chop(1);
  return caption;
}

// An input is called what its label says; a value label speaks its figure
// as its name, and what the figure is as its description.
void ApplyAccessibleText(const ControlMap& built, const ControlSpec& row, QWidget& control) {
  if (!row.accessibleName.empty()) control.setAccessibleName(FromUtf8(row.accessibleName));
  if (row.describedBy.empty()) return;
  if (row.kind == ControlKind::Label) {
    control.setAccessibleDescription(Description(built, row));
  } else {
    control.setAccessibleName(Description(built, row));
  }
}

// Radio buttons with one parent form one group.
void GroupRadioButtons(std::span<const ControlSpec> rows, const ControlMap& built) {
  std::map<QWidget*, std::vector<QRadioButton*>> groups;
  for (const ControlSpec& row : rows) {
    if (row.kind != ControlKind::RadioButton) continue;
    auto* radio = Control<QRadioButton>(built, row.name);
    groups[radio->parentWidget()].push_back(radio);
  }
  for (const auto& [parent, group] : groups) MakeOneTabStop(group);
}

}  // namespace

void ThrowNoSuchControl(std::string_view name) {
  throw std::logic_error("no control named " + std::string(name) + " of that kind");
}

ControlMap BuildControls(QWidget& window, std::span<const ControlSpec> rows) {
  ControlMap controls;
  for (const ControlSpec& row : rows) {
    QWidget* parent = &window;
    if (!row.parent.empty()) {
      const auto found = controls.find(row.parent);
      if (found == controls.end()) {
        throw std::logic_error(std::string(row.name) + ": parent " + std::string(row.parent) +
                               " is not built before it");
      }
      parent = found->second;
    }
    QWidget* control = MakeControl(row, parent);
    control->setObjectName(FromUtf8(row.name));
    SetBoldWhereAsked(row, *control);
    if (row.kind == ControlKind::Label) {
      static_cast<AutoSizeLabel*>(control)->SetCaption(FromUtf8(row.text));
    } else if (row.kind == ControlKind::RadioButton) {
      // Fonts other than the one the table was drawn with may need more room.
      QRect place = row.place;
      place.setWidth(std::max(place.width(), DrawnWidth(*static_cast<QRadioButton*>(control))));
      control->setGeometry(place);
    } else {
      control->setGeometry(row.place);
    }
    ApplyAccessibleText(controls, row, *control);
    controls.emplace(row.name, control);
  }
  GroupRadioButtons(rows, controls);
  new ReadableColours(window, rows, controls);
  return controls;
}

}  // namespace ui
