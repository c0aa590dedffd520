// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words/filled_text.h"

namespace engine {

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  auto value = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // At the last character substr yields just one, so a lone closing "{" is copied as text.
    if (pattern.substr(i, 2) == "{}" && value != values.end()) {
      text += *value++;
      // Together with the loop's own step this passes both braces. Inserted values are not scanned
      // again, so a "{}" inside a value stays.
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string Joined(const std::vector<std::string>& items, std::string_view joiner) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += joiner;
    text += item;
  }
  return text;
}

std::string NonEmptyLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    // Skipping here keeps blank lines out: "a", "", "b" gives "a\nb".
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace engine
