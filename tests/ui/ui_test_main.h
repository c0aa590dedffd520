// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one Qt Test class inside the program's own application object, with
// the windows created as start-up creates them, on Qt's offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include <QClipboard>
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

// The windows as start-up leaves them, whatever earlier test functions did:
// what they left posted delivered (a scheme set back reaches the windows
// only then), the main window showing (a test may have closed it) and reset,
// no other window showing, the clipboard empty.
inline void ResetWindows() {
  QCoreApplication::processEvents();
  ui::Form1->show();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != ui::Form1) window->hide();
  }
  QApplication::clipboard()->clear();
  ResetMainWindow();
}

// A main window and an about window made anew, as start-up makes them, for
// what happens only once in a program (the first 계산, a window's first
// showing, the comparison made when first asked for). The windows in use so
// far are hidden and stay with the application, which owns them. The new
// main window shows and is active.
inline bool MakeTheWindowsAnew() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  calculator::CurrentPlan = {};
  ui::Application->CreateForm(ui::Form1);
  ui::Application->CreateForm(ui::Form2);
  ui::Form1->show();
  return QTest::qWaitForWindowActive(ui::Form1);
}

// The base of test classes that drive the main window: it shows, and each
// test function starts from the windows as start-up leaves them, so that any
// one can run alone or after any other. A class with more to set up calls
// this init() first.
class MainWindowTest : public WindowTest {
  Q_OBJECT

 protected slots:
  void initTestCase() { QVERIFY(ShowMainWindow()); }
  void init() { ResetWindows(); }
};

#define UI_TEST_MAIN(TestClass)                                                                  \
  int main(int argc, char** argv) {                                                              \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    ui::TApplication application(argc, argv);                                                    \
    ui::StartUp(application);                                                                    \
    TestClass test;                                                                              \
    return QTest::qExec(&test, argc, argv);                                                      \
  }
