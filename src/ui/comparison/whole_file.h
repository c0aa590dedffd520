#pragma once
// A file written whole or not at all.
#include <QByteArray>
#include <QString>
#include <optional>

namespace ui {

// Writes `bytes` to `path` through a temporary file beside it, renamed over
// it once written, so that a failure leaves any earlier file as it was and
// nothing beside it. Why it could not, in Korean, or nothing once written.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace ui
