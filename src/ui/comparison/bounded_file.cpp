// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/words/filled_text.h"
#include "ui/comparison/comparison_texts.h"
#include "ui/kit/utf8.h"

namespace ui {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kMegabyte = 1024 * 1024;

// "1 MB", or "512 KB" for a bound of less.
std::string BoundText(std::size_t bound) {
  return bound >= kMegabyte ? std::to_string(bound / kMegabyte) + " MB"
                            : std::to_string(bound / 1024) + " KB";
}

// Why a file of `mode` is not opened, or nothing for a regular file.
std::optional<std::string_view> KindRefused(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISDIR(mode)) return kFolderNotFileReason;
  if (S_ISFIFO(mode)) return kFifoNotFileReason;
  if (S_ISSOCK(mode)) return kSocketNotFileReason;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return kDeviceNotFileReason;
  return kOtherNotFileReason;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

BoundedFile Refused(QString problem) { return {.bytes = {}, .problem = std::move(problem)}; }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

ReadEnd ReadAtMost(int fd, std::size_t bound, std::string& bytes) {
  std::array<char, kChunk> chunk;
  for (;;) {
    const ssize_t got = read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ReadEnd::Failed;
    if (got == 0) return ReadEnd::Whole;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
    if (bytes.size() > bound) return ReadEnd::PastBound;
  }
}

BoundedFile ReadBoundedFile(const QString& path, std::size_t bound) {
  const QByteArray name = QFile::encodeName(path);
  // Named for what it is before it is opened: a socket cannot be, a device
  // should not be.
  struct stat status {};
  if (stat(name.constData(), &status) == 0) {
    if (const auto refused = KindRefused(status.st_mode)) return Refused(FromUtf8(*refused));
  }
  // Without blocking, and judged again once open, as the path may have
  // changed since: a FIFO opens at once instead of waiting for a writer.
  const Descriptor file(open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return Refused(SystemReason(errno));
  if (fstat(file.Get(), &status) != 0) return Refused(SystemReason(errno));
  if (const auto refused = KindRefused(status.st_mode)) return Refused(FromUtf8(*refused));
  const std::string tooLarge = engine::Filled(kFileTooLargeReason, {BoundText(bound)});
  if (static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) > bound) {
    return Refused(FromUtf8(tooLarge));
  }
  BoundedFile read;
  read.bytes.reserve(std::min(static_cast<std::size_t>(status.st_size), bound) + 1);
  switch (ReadAtMost(file.Get(), bound, read.bytes)) {
    case ReadEnd::Whole: return read;
    case ReadEnd::PastBound: return Refused(FromUtf8(tooLarge));
    case ReadEnd::Failed: return Refused(SystemReason(errno));
  }
  return read;
}

}  // namespace ui
