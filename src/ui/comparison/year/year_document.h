// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year as a document: the months the year model holds and the user's
// own CSV file they were last opened from or saved to. It reads and writes
// that file, and tells whether the months changed since.
#include <QString>
#include <optional>

#include "engine/year/year_csv.h"
#include "ui/comparison/year/year_model.h"

namespace ui {

class YearDocument {
 public:
  explicit YearDocument(YearModel& months) : months_(months) {}

  // The file the months are in, or "" before they are opened or saved.
  const QString& Path() const { return path_; }
  // Whether the months or their unit changed since they were last
  // started, opened or saved.
  bool Modified() const { return months_.Edited(); }

  // Every month as `year`, in no file: nothing to save.
  void StartFrom(const engine::YearFile& year);
  // The months read from the CSV at `path`, which they are in from then on.
  // Why not, in Korean: a file refused leaves the months and the path as
  // they were.
  std::optional<QString> Open(const QString& path);
  // The months written whole to `path`, which they are in from then on.
  // Why not, in Korean: a save refused leaves any file there as it was.
  std::optional<QString> SaveAs(const QString& path);

 private:
  YearModel& months_;
  QString path_;
};

}  // namespace ui
