// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator closed by its user while 인쇄… still waits for a print
// system that never answers (CUPS_SERVER, set by the caller): it opens the
// comparison, presses 인쇄…, prints "asking" once the wait has begun, and
// once the caller answers with a line (the question has reached the
// server), closes the main window and returns from main as the program does.
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "comparison/linked_comparison.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::TApplication application(argc, argv);
  ui::StartUp(application);
  LinkTheComparisonWindowIn();
  QTimer::singleShot(0, [] {
    QTest::mouseClick(ui::Form1->Find<QPushButton>("Button2"), Qt::LeftButton);
    QTest::mouseClick(Comparison()->findChild<QPushButton*>(QStringLiteral("PrintButton")),
                      Qt::LeftButton);
    // The busy cursor says the answer is awaited.
    if (QTest::qWaitFor([] { return QGuiApplication::overrideCursor() != nullptr; }, 2000)) {
      std::puts("asking");
      std::fflush(stdout);
      std::getchar();
    }
    ui::Form1->close();
  });
  return application.Run();
}
