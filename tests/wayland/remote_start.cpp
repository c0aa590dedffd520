// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's own start-up, driven line by line from standard input, so
// that a test outside the process can look at its windows on a compositor:
//   about   clicks the main window's "제작자 소개" button
//   close   closes the main window as its title-bar close button does
// The end of the input closes it too. Once a window has been painted it saves
// what it drew as NAME-drawn.png in the working folder and prints
// "shown NAME buttons=..." with the title-bar buttons its window asks for.
// A message box is never expected here: it ends the program with exit code 3.
#include <unistd.h>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <utility>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/start_up.h"

namespace {

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// "minimize,maximize,close", of those three the flags ask for.
QString Buttons(Qt::WindowFlags flags) {
  QStringList buttons;
  if (flags & Qt::WindowMinimizeButtonHint) buttons << QStringLiteral("minimize");
  if (flags & Qt::WindowMaximizeButtonHint) buttons << QStringLiteral("maximize");
  if (flags & Qt::WindowCloseButtonHint) buttons << QStringLiteral("close");
  return buttons.join(u',');
}

// Reports a window once, after its first paint has been handed to the
// compositor.
class ShownReport : public QObject {
 public:
  ShownReport(QWidget& window, QString name) : window_(window), name_(std::move(name)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // The paint and the buffer's commit run after this filter.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return false;
  }

 private:
  void Report() {
    window_.grab().save(name_ + QStringLiteral("-drawn.png"));
    Say(QStringLiteral("shown %1 buttons=%2").arg(name_, Buttons(window_.windowHandle()->flags())));
  }

  QWidget& window_;
  const QString name_;
  bool reported_ = false;
};

class Remote : public QObject {
 public:
  Remote() : input_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&input_, &QSocketNotifier::activated, this, [this] { ReadInput(); });
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        Say(QStringLiteral("unexpected message box: ") + box->text());
        QCoreApplication::exit(3);
      }
    }
    return false;
  }

 private:
  void ReadInput() {
    char chunk[256];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count <= 0) {
      input_.setEnabled(false);
      CloseMainWindow();
      return;
    }
    pending_.append(chunk, count);
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
      const QByteArray command = pending_.left(end).trimmed();
      pending_.remove(0, end + 1);
      Run(command);
    }
  }

  void Run(const QByteArray& command) {
    if (command == "about") {
      QTest::mouseClick(ui::Form1->Find<QPushButton>("Button1"), Qt::LeftButton);
    } else if (command == "close") {
      CloseMainWindow();
    } else {
      Say(QStringLiteral("unknown command: ") + QString::fromUtf8(command));
    }
  }

  // Through the platform window, the way the title bar's close button goes.
  static void CloseMainWindow() { ui::Form1->windowHandle()->close(); }

  QSocketNotifier input_;
  QByteArray pending_;
};

}  // namespace

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  ui::StartUp(application);
  ShownReport mainShown(*ui::Form1, QStringLiteral("main"));
  ShownReport aboutShown(*ui::Form2, QStringLiteral("about"));
  Remote remote;
  return application.Run();
}
