// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF read back with poppler's tools (poppler-utils), as a person's
// reader shows it.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a poppler tool prints for `arguments`; "" and a warning if it fails.
inline QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}
