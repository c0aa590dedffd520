// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine and the tables hold UTF-8 text; Qt holds UTF-16.
#include <QString>
#include <string_view>

namespace ui {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
