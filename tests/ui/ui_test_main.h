#pragma once
// Runs one Qt Test class inside the program's own application object, with
// the windows created as start-up creates them, on Qt's offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include <QTest>

#include "message_box_watcher.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/start_up.h"
#include "window_driver.h"

// The offscreen platform says, for every raise and keyboard grab, that it
// cannot; the notices would drown the test's own output. Call from
// initTestCase, once the test log has taken the messages over.
inline void DropOffscreenPlatformNotices() {
  static QtMessageHandler testLog = nullptr;
  testLog = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QLatin1String("This plugin does not support"))) return;
        testLog(type, context, message);
      });
}

// What every window test does first: quiets the platform's notices, shows
// the main window as the event loop would, and waits until it is active.
inline bool ShowMainWindow() {
  DropOffscreenPlatformNotices();
  ui::Form1->show();
  return QTest::qWaitForWindowActive(ui::Form1);
}

// The base of every window test class: a message box that a test function
// did not take from Boxes() fails that function when it ends.
class WindowTest : public QObject {
  Q_OBJECT

 protected:
  MessageBoxWatcher& Boxes() { return watcher_; }

 private slots:
  void cleanup() {
    const QStringList unexpected = watcher_.Take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected message box: ") +
                                              unexpected.join(QStringLiteral(" | "))));
  }
  void cleanupTestCase() { cleanup(); }

 private:
  MessageBoxWatcher watcher_;
};

#define UI_TEST_MAIN(TestClass)                                                                  \
  int main(int argc, char** argv) {                                                              \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    ui::TApplication application(argc, argv);                                                    \
    ui::StartUp(application);                                                                    \
    TestClass test;                                                                              \
    return QTest::qExec(&test, argc, argv);                                                      \
  }
