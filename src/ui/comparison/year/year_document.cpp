// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_document.h"

#include <QIODevice>
#include <cstddef>

#include "ui/comparison/bounded_file.h"
#include "ui/comparison/whole_file.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

// A year is a few hundred bytes; far more is no year, and is not read.
constexpr std::size_t kLargestYearFile = 1024 * 1024;

}  // namespace

void YearDocument::StartFrom(const engine::YearFile& year) {
  // Load also clears the model's edited mark, so Modified() is false from here.
  months_.Load(year);
  path_.clear();
}

std::optional<QString> YearDocument::Open(const QString& path) {
  const BoundedFile file = ReadBoundedFile(path, kLargestYearFile);
  if (file.problem) return file.problem;
  // The file is read into a result of its own; months_ and path_ change only once both checks have
  // passed.
  const engine::CsvReading reading = engine::ReadYearCsv(file.bytes, months_.Separators());
  if (!reading.year) return FromUtf8(reading.problem);
  months_.Load(*reading.year);
  path_ = path;
  return std::nullopt;
}

std::optional<QString> YearDocument::SaveAs(const QString& path) {
  const engine::YearInput& input = months_.Input();
  const engine::CsvWriting writing =
      engine::WriteYearCsv(input.cells, input.unit, months_.Separators());
  if (!writing.problem.empty()) return FromUtf8(writing.problem);
  const auto write = [&writing](QIODevice& file) {
    // QIODevice::write returns the count of bytes taken, or -1, so a short write counts as a
    // failure too.
    return file.write(writing.text.data(), qint64(writing.text.size())) ==
           qint64(writing.text.size());
  };
  if (std::optional<QString> failure = WriteWholeFile(path, write)) return failure;
  // Reached only after a whole write: a failed save keeps the old path and leaves Modified() true
  // if it was.
  path_ = path;
  months_.MarkSaved();
  return std::nullopt;
}

}  // namespace ui
