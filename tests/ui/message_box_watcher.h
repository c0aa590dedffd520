// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dismisses every modal message box that opens, as a person would: once the
// box has the focus, a click on its OK button. It records what each box
// showed, so that a test can say which boxes it expected; a box that never
// becomes active is dismissed after a second all the same, so that nothing
// hangs.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string_view>

#include "window_driver.h"

// "<icon> <title>: <text>", e.g. "warning 경고: 요금제를 정확히 선택하세요".
inline QString Describe(QMessageBox::Icon icon, const QString& title, const QString& text) {
  const char* kind = icon == QMessageBox::Warning    ? "warning"
                     : icon == QMessageBox::Critical ? "error"
                                                     : "other";
  return QString::fromLatin1(kind) + u' ' + title + QStringLiteral(": ") + text;
}

// How a box of the calculator's warnings, or of the general error box, reads.
inline QString WarningBox(const expected::Warning& warning) {
  return Describe(QMessageBox::Warning, Utf8(warning.title), Utf8(warning.text));
}
inline QString ErrorBox(const expected::Warning& error) {
  return Describe(QMessageBox::Critical, Utf8(error.title), Utf8(error.text));
}

class MessageBoxWatcher {
 public:
  MessageBoxWatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { DismissOpenBox(); });
    timer_.start();
  }
  // The boxes shown so far, emptied.
  QStringList Take() { return std::exchange(shown_, {}); }
  // The same, for a box that comes later: once one has been shown, or
  // `timeoutMs` has passed.
  QStringList TakeOnceShown(int timeoutMs = 5000) {
    QStringList shown;
    (void)QTest::qWaitFor(
        [&] {
          shown += Take();
          return !shown.isEmpty();
        },
        timeoutMs);
    return shown;
  }
  // Runs `inspect` on every box that opens from now on, before dismissing
  // it; `inspect` may answer the box itself, with any of its buttons.
  void InspectEachBox(std::function<void(QMessageBox&)> inspect) { inspect_ = std::move(inspect); }

 private:
  void DismissOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (box != seen_) {
      seen_ = box;
      open_.start();
    }
    if (QApplication::activeWindow() != box && open_.elapsed() < 1000) return;
    if (inspect_) inspect_(*box);
    shown_ << Describe(box->icon(), box->windowTitle(), box->text());
    if (!box->isVisible()) return;  // the inspection answered it
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr || box->buttons().size() != 1) {
      shown_.back() += QStringLiteral(" [not a single OK button]");
      box->reject();
      return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
  }

  QTimer timer_;
  QPointer<QMessageBox> seen_;
  QElapsedTimer open_;
  QStringList shown_;
  std::function<void(QMessageBox&)> inspect_;
};
