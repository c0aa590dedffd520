// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <stdexcept>

namespace ui {
namespace {

ComparisonMaker given = nullptr;

// Where the module lies relative to the program: the installed layout, then
// the build folder, where both lie side by side.
QStringList ModuleCandidates() {
  const QDir programDir(QCoreApplication::applicationDirPath());
  const QString file = QStringLiteral(PDAFEE_COMPARISON_MODULE_FILE);
  return {programDir.filePath(QStringLiteral(PDAFEE_COMPARISON_MODULE_DIR) + u'/' + file),
          programDir.filePath(file)};
}

}  // namespace

void UseComparisonMaker(ComparisonMaker maker) { given = maker; }

ComparisonMaker LoadComparisonMaker() {
  if (given != nullptr) return given;
  QString errors;
  for (const QString& path : ModuleCandidates()) {
    QLibrary module(path);  // stays loaded: the window's code lives in it
    if (auto maker = reinterpret_cast<ComparisonMaker>(module.resolve(kComparisonMakerName))) {
      return given = maker;
    }
    errors += u'\n' + module.errorString();
  }
  throw std::runtime_error(
      (QStringLiteral("요금제 비교를 열 수 없습니다:") + errors).toStdString());
}

}  // namespace ui
