// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the main window: entry texts and unit choice to read, and a
// log of every label write and warning, in order.
#include <map>
#include <string>
#include <vector>

#include "engine/fee/fee.h"
#include "engine/fee/window_seams.h"
#include "expected_texts.h"

class RecordingWindow : public engine::WarningService, public engine::MainWindowFields {
 public:
  std::map<engine::Entry, std::string> entries{{engine::Entry::Edit1, "0"},
                                               {engine::Entry::Edit2, "00"},
                                               {engine::Entry::Edit3, "00"},
                                               {engine::Entry::Edit4, "0"}};
  bool packetsChecked = true;
  bool kilobytesChecked = false;
  engine::Separators separators;
  // "label=text" for a write, "warning title: text" for a warning.
  std::vector<std::string> log;

  engine::WindowSeams Seams() { return {*this, *this, separators}; }

  // Types the four entries and checks the button of `unit`.
  void Enter(std::string hours, std::string minutes, std::string seconds, std::string amount,
             engine::DataUnit unit = engine::DataUnit::Packets) {
    entries = {{engine::Entry::Edit1, std::move(hours)},
               {engine::Entry::Edit2, std::move(minutes)},
               {engine::Entry::Edit3, std::move(seconds)},
               {engine::Entry::Edit4, std::move(amount)}};
    packetsChecked = unit == engine::DataUnit::Packets;
    kilobytesChecked = unit == engine::DataUnit::Kilobytes;
  }

  void ShowWarning(std::string_view text, std::string_view title) override {
    log.push_back("warning " + std::string(title) + ": " + std::string(text));
  }
  std::string EntryText(engine::Entry entry) const override { return entries.at(entry); }
  bool IsChecked(engine::UnitButton button) const override {
    return button == engine::UnitButton::RadioButton1 ? packetsChecked : kilobytesChecked;
  }
  void SetLabelText(engine::ValueLabel label, std::string_view text) override {
    log.push_back(std::string(engine::ControlName(label)) + "=" + std::string(text));
  }
};

// How the stand-in logs one of the calculator's warnings.
inline std::string LoggedWarning(const expected::Warning& warning) {
  return "warning " + std::string(warning.title) + ": " + std::string(warning.text);
}
