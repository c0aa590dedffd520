// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/year/year_document.h"

#include <QFile>
#include <QIODevice>

#include "ui/comparison/whole_file.h"
#include "ui/kit/utf8.h"

namespace ui {

void YearDocument::StartFrom(const engine::YearFile& year) {
  months_.Load(year);
  path_.clear();
}

std::optional<QString> YearDocument::Open(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  const QByteArray bytes = file.readAll();
  const engine::CsvReading reading = engine::ReadYearCsv(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
      months_.Separators());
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
    return file.write(writing.text.data(), qint64(writing.text.size())) ==
           qint64(writing.text.size());
  };
  if (std::optional<QString> failure = WriteWholeFile(path, write)) return failure;
  path_ = path;
  months_.MarkSaved();
  return std::nullopt;
}

}  // namespace ui
