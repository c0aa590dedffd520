// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/whole_file.h"

#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <climits>

#include "engine/words/filled_text.h"
#include "engine/words/texts.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

QString Filled(std::string_view pattern, const QString& value) {
  return FromUtf8(engine::Filled(pattern, {value.toStdString()}));
}

// Whether a temporary file named after `target` fits beside it. QSaveFile
// adds ".XXXXXX" to the name; past the file system's limit that fails only
// at the end, as if the disk were full.
bool RoomForTemporaryName(const QFileInfo& target) {
  constexpr qsizetype kTemporarySuffixBytes = 7;
  const long longest = pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
  return QFile::encodeName(target.fileName()).size() + kTemporarySuffixBytes <=
         (longest > 0 ? longest : NAME_MAX);
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path,
                                      const std::function<bool(QIODevice&)>& write) {
  const QFileInfo target(path);
  if (target.isDir()) return FromUtf8(kPathIsFolderReason);
  if (!target.absoluteDir().exists()) return FromUtf8(kNoFolderReason);
  if (!RoomForTemporaryName(target)) return FromUtf8(kNameTooLongReason);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Filled(kFolderNotWritableReason, file.errorString());
  }
  // commit() renames a file whose last buffered bytes failed to reach the
  // disk: they are written out first.
  if (!write(file) || !file.flush()) {
    return Filled(kWriteFailedReason, file.errorString());
  }
  // An unfinished write leaves the temporary file removed and the target as it was.
  if (!file.commit()) return Filled(kWriteFailedReason, file.errorString());
  return std::nullopt;
}

}  // namespace ui
