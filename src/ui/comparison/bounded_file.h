// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file the user chose to open, read whole only when it is what it claims:
// a regular file of at most a bound. Nothing else is waited on or read:
// a FIFO, a device, a socket or a folder is refused for what it is before a
// byte of it is read, and reading stops past the bound whatever the file
// system says of the size (a /proc file says 0).
#include <QString>
#include <cstddef>
#include <optional>
#include <string>

namespace ui {

struct BoundedFile {
  std::string bytes;               // the whole file; empty when refused
  std::optional<QString> problem;  // why it was not read, in Korean
};

BoundedFile ReadBoundedFile(const QString& path, std::size_t bound);

// How reading an open descriptor ended.
enum class ReadEnd { Whole, PastBound, Failed };

// Reads `fd` to its end into `bytes`, or stops as soon as it has more than
// `bound` bytes (PastBound), so that no more than bound + one chunk is read
// from a source without end.
ReadEnd ReadAtMost(int fd, std::size_t bound, std::string& bytes);

}  // namespace ui
