// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends a program once its window has first been painted, printing the
// monotonic clock at that moment in nanoseconds: a clean start-and-quit, and
// the start-up benchmark's stopwatch.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class PaintProbe : public QObject {
 public:
  explicit PaintProbe(QWidget& window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      // The paint itself runs after this filter; report once it is done.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool reported_ = false;
};
