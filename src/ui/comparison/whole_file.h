// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written whole or not at all: the PDF of a page, the year's CSV.
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

namespace ui {

// Writes to `path` through a temporary file beside it, which `write` fills
// (false when it cannot) and which is renamed over `path` once whole, so
// that a failure leaves any earlier file as it was and nothing beside it.
// Why it could not, in Korean, or nothing once written.
std::optional<QString> WriteWholeFile(const QString& path,
                                      const std::function<bool(QIODevice&)>& write);

}  // namespace ui
