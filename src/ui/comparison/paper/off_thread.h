// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work done on threads of their own, whose results come back to the GUI
// thread. The threads are detached, never joined: one stuck on a print
// server that never answers holds only itself, not the windows, nor the
// program's exit.
#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace ui {

class OffThread {
 public:
  OffThread() : link_(std::make_shared<Link>()) { link_->receiver = &receiver_; }
  // Results that come later are dropped.
  ~OffThread() {
    const std::lock_guard lock(link_->mutex);
    link_->receiver = nullptr;
  }
  OffThread(const OffThread&) = delete;
  OffThread& operator=(const OffThread&) = delete;

  // Runs `work()` on a new thread, then `done(result)` on the thread this
  // object lives on, unless the object is gone by then. The flag returned
  // turns true once `work` has returned.
  template <typename Work, typename Done>
  std::shared_ptr<const std::atomic<bool>> Run(Work work, Done done) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread([link = link_, ended, work = std::move(work), done = std::move(done)]() mutable {
      auto result = work();
      ended->store(true);
      // Held while posting, so that the receiver cannot go in between; once
      // posted, the receiver's end drops what it has not yet taken.
      const std::lock_guard lock(link->mutex);
      if (link->receiver == nullptr) return;
      QMetaObject::invokeMethod(
          link->receiver,
          [done = std::move(done), result = std::move(result)]() mutable {
            done(std::move(result));
          },
          Qt::QueuedConnection);
    }).detach();
    return ended;
  }

 private:
  struct Link {
    std::mutex mutex;
    QObject* receiver = nullptr;
  };

  QObject receiver_;
  std::shared_ptr<Link> link_;
};

}  // namespace ui
