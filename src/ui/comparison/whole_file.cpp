#include "ui/comparison/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "engine/filled_text.h"
#include "engine/texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

QString Filled(std::string_view pattern, const QString& value) {
  return FromUtf8(engine::Filled(pattern, {value.toStdString()}));
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  if (target.isDir()) return FromUtf8(engine::kPathIsFolderReason);
  if (!target.absoluteDir().exists()) return FromUtf8(engine::kNoFolderReason);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Filled(engine::kFolderNotWritableReason, file.errorString());
  }
  // commit() renames a file whose last buffered bytes failed to reach the
  // disk: they are written out first, and a short write stops it here.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    return Filled(engine::kWriteFailedReason, file.errorString());
  }
  // An unfinished write leaves the temporary file removed and the target as it was.
  if (!file.commit()) return Filled(engine::kWriteFailedReason, file.errorString());
  return std::nullopt;
}

}  // namespace ui
