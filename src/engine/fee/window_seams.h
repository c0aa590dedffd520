// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine needs of the windows, passed in so that it can run and be
// tested without them.
#include <string>
#include <string_view>

#include "engine/number/number_format.h"

namespace engine {

// The warning box: modal, warning icon, one OK button. Returns when dismissed.
class WarningService {
 public:
  virtual ~WarningService() = default;
  virtual void ShowWarning(std::string_view text, std::string_view title) = 0;
};

enum class Entry { Edit1, Edit2, Edit3, Edit4 };       // hours, minutes, seconds, data amount
enum class UnitButton { RadioButton1, RadioButton2 };  // packets, KB
enum class ValueLabel {
  basiclabel,
  packetlabel,
  voicelabel,
  freelabel,
  dbasiclabel,
  ddosulabel,
  dvoicelabel,
  dpacketlabel,
  ddatalabel,
  Label12,
  dtotallabel,
};

// The control's name in the main window.
std::string_view ControlName(Entry entry);
std::string_view ControlName(ValueLabel label);

// The main window's controls the engine reads and writes.
class MainWindowFields {
 public:
  virtual ~MainWindowFields() = default;
  virtual std::string EntryText(Entry entry) const = 0;
  virtual bool IsChecked(UnitButton button) const = 0;
  virtual void SetLabelText(ValueLabel label, std::string_view text) = 0;
};

// Everything an engine operation reaches outside itself.
struct WindowSeams {
  WarningService& warnings;
  MainWindowFields& fields;
  const Separators& separators;
};

}  // namespace engine
