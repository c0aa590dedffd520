#pragma once
// Dismisses every modal message box that opens, as a person would (a click
// on its OK button), and records what it showed. A box that nobody expected
// shows up in the record instead of hanging the test.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// "<icon> <title>: <text>", e.g. "warning 경고: 요금제를 정확히 선택하세요".
inline QString Describe(QMessageBox::Icon icon, const QString& title, const QString& text) {
  const char* kind = icon == QMessageBox::Warning    ? "warning"
                     : icon == QMessageBox::Critical ? "error"
                                                     : "other";
  return QString::fromLatin1(kind) + u' ' + title + QStringLiteral(": ") + text;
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

 private:
  void DismissOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    shown_ << Describe(box->icon(), box->windowTitle(), box->text());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr || box->buttons().size() != 1) {
      shown_.back() += QStringLiteral(" [not a single OK button]");
      box->reject();
      return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
  }

  QTimer timer_;
  QStringList shown_;
};

inline QString Utf8(const char* text) { return QString::fromUtf8(text); }

inline QStringList Warning(const char* title, const char* text) {
  return {Describe(QMessageBox::Warning, Utf8(title), Utf8(text))};
}
