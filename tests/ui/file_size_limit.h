// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A write that fails part-way, as on a full disk, for a test of what a
// failed save leaves behind.
#include <sys/resource.h>

#include <csignal>

// Sets the largest file the process may write, so that a write beyond it
// fails as it does on a full disk; the old limit comes back on destruction.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};
